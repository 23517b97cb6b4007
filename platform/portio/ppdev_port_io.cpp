#include "platform/portio/ppdev_port_io.h"

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

constexpr std::uint16_t kStatusOffset = 1;
constexpr std::uint16_t kControlOffset = 2;
constexpr std::uint16_t kEcrOffset = 0x402;
constexpr std::uint8_t kControlReverse = 0x20;
// The device writes only the four output bits of the control register; direction has its own call.
constexpr std::uint8_t kControlOutputs = 0x0F;

std::string openFailure(const std::string& path, int error) {
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return "winkelvor: no parallel port at " + path + " (is the parport_pc module loaded?)";
    case EACCES:
    case EPERM:
      return "winkelvor: no permission to use " + path +
             ": it belongs to the group lp; join it (sudo adduser $USER lp) and log in again";
    default:
      return "winkelvor: cannot open " + path + ": " + std::strerror(error);
  }
}

std::string claimFailure(const std::string& path, int error) {
  if (error == ENXIO || error == EBUSY)
    return "winkelvor: " + path + " is held by another driver or program (a printer driver: sudo modprobe -r lp)";
  return "winkelvor: cannot claim " + path + ": " + std::strerror(error);
}

}  // namespace

std::unique_ptr<PpdevPortIo> PpdevPortIo::open(const std::string& path, std::uint16_t portBase, std::string& error) {
  int openError = 0;
  std::unique_ptr<ParportDevice> device = openParportDevice(path, openError);
  return attach(std::move(device), openError, path, portBase, error);
}

std::unique_ptr<PpdevPortIo> PpdevPortIo::attach(std::unique_ptr<ParportDevice> device, int openError,
                                                 const std::string& path, std::uint16_t portBase, std::string& error) {
  if (!device) {
    error = openFailure(path, openError);
    return nullptr;
  }
  if (int claimError = device->claimExclusively(); claimError != 0) {
    error = claimFailure(path, claimError);
    return nullptr;
  }
  return std::unique_ptr<PpdevPortIo>(new PpdevPortIo(std::move(device), path, portBase));
}

PpdevPortIo::~PpdevPortIo() { device_->release(); }

std::uint8_t PpdevPortIo::in(std::uint16_t address) {
  std::uint8_t value = 0xFF;
  if (address == static_cast<std::uint16_t>(portBase_ + kStatusOffset))
    check(device_->readStatus(value));
  else if (address == static_cast<std::uint16_t>(portBase_ + kControlOffset))
    check(device_->readControl(value));
  return value;
}

void PpdevPortIo::check(int error) {
  if (error != 0 && failure_.empty()) failure_ = "winkelvor: " + path_ + " stopped working: " + std::strerror(error);
}

void PpdevPortIo::out(std::uint16_t address, std::uint8_t value) {
  if (address == portBase_) {
    check(device_->writeData(value));
  } else if (address == static_cast<std::uint16_t>(portBase_ + kControlOffset)) {
    check(device_->setDataReverse((value & kControlReverse) != 0));
    check(device_->writeControl(value & kControlOutputs));
  } else if (address == static_cast<std::uint16_t>(portBase_ + kEcrOffset)) {
    check(device_->setCompatibilityMode());
  }
}

}  // namespace platform
