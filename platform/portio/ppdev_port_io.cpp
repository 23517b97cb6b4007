/*
 * Maps register reads and writes onto the calls of a claimed parallel-port device. Opening hands
 * its result to the attach step, which builds an object only after the claim succeeded, so the
 * accesses can rely on a device being there. Each device result passes through one check that
 * keeps the first error.
 */
#include "platform/portio/ppdev_port_io.h"

namespace platform {
namespace {

constexpr std::uint8_t kControlReverse = 0x20;
// The device writes only the four output bits of the control register; direction has its own call.
constexpr std::uint8_t kControlOutputs = 0x0F;

}  // namespace

std::unique_ptr<PpdevPortIo> PpdevPortIo::open(const std::string& path, PpdevRefusal& refusal) {
  int openError = 0;
  std::unique_ptr<ParportDevice> device = openParportDevice(path, openError);
  return attach(std::move(device), openError, refusal);
}

std::unique_ptr<PpdevPortIo> PpdevPortIo::attach(std::unique_ptr<ParportDevice> device, int openError,
                                                 PpdevRefusal& refusal) {
  if (!device) {
    refusal = {false, openError};
    return nullptr;
  }
  if (int claimError = device->claimExclusively(); claimError != 0) {
    refusal = {true, claimError};
    return nullptr;
  }
  return std::unique_ptr<PpdevPortIo>(new PpdevPortIo(std::move(device)));
}

// The constructor is private and runs only after a successful claim, so each release here has its
// claim.
PpdevPortIo::~PpdevPortIo() { device_->release(); }

std::uint8_t PpdevPortIo::in(PortRegister reg) {
  // Stays 0xFF for the registers that are not read here, Data and ExtendedControl.
  std::uint8_t value = 0xFF;
  if (reg == PortRegister::Status)
    check(device_->readStatus(value));
  else if (reg == PortRegister::Control)
    check(device_->readControl(value));
  return value;
}

void PpdevPortIo::check(int error) {
  if (error != 0 && failure_ == 0) failure_ = error;
}

void PpdevPortIo::out(PortRegister reg, std::uint8_t value) {
  switch (reg) {
    case PortRegister::Data:
      check(device_->writeData(value));
      break;
    case PortRegister::Control:
      // 0x2C, for example, sets the direction to reverse and then writes 0x0C.
      check(device_->setDataReverse((value & kControlReverse) != 0));
      check(device_->writeControl(value & kControlOutputs));
      break;
    case PortRegister::ExtendedControl:
      check(device_->setCompatibilityMode());
      break;
    case PortRegister::Status:
      break;
  }
}

}  // namespace platform
