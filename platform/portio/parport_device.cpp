/*
 * Wraps the ppdev ioctl calls on an open descriptor and turns their outcome into 0 or an error
 * number. openParportDevice hands the descriptor to the object, which closes it when destroyed.
 */
#include "platform/portio/parport_device.h"

#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {
namespace {

class LinuxParportDevice final : public ParportDevice {
 public:
  explicit LinuxParportDevice(int fd) : fd_(fd) {}
  ~LinuxParportDevice() override { ::close(fd_); }
  // A copy would close the same descriptor twice.
  LinuxParportDevice(const LinuxParportDevice&) = delete;
  LinuxParportDevice& operator=(const LinuxParportDevice&) = delete;

  int claimExclusively() override {
    // Exclusive, so that no printer driver can take the port in the middle of a transfer.
    if (int error = call(PPEXCL); error != 0) return error;
    return call(PPCLAIM);
  }
  int release() override { return call(PPRELEASE); }
  int setCompatibilityMode() override {
    int mode = IEEE1284_MODE_COMPAT;
    return call(PPSETMODE, &mode);
  }
  int setDataReverse(bool reverse) override {
    int direction = reverse ? 1 : 0;
    return call(PPDATADIR, &direction);
  }
  int writeData(std::uint8_t value) override { return call(PPWDATA, &value); }
  int readStatus(std::uint8_t& value) override { return call(PPRSTATUS, &value); }
  int readControl(std::uint8_t& value) override { return call(PPRCONTROL, &value); }
  int writeControl(std::uint8_t value) override { return call(PPWCONTROL, &value); }

 private:
  // The argument is optional because PPEXCL, PPCLAIM and PPRELEASE take none; the others pass a
  // pointer.
  template <typename... Argument>
  int call(unsigned long request, Argument... argument) {
    return ::ioctl(fd_, request, argument...) == 0 ? 0 : errno;
  }

  int fd_;
};

}  // namespace

std::unique_ptr<ParportDevice> openParportDevice(const std::string& path, int& error) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  // error is written only on failure.
  if (fd < 0) {
    error = errno;
    return nullptr;
  }
  return std::make_unique<LinuxParportDevice>(fd);
}

std::string firstParportDevice() {
  for (int number = 0; number < 8; ++number) {
    const std::string path = "/dev/parport" + std::to_string(number);
    // With an error code exists() does not throw, and a path that cannot be checked counts as
    // absent.
    std::error_code error;
    if (std::filesystem::exists(path, error)) return path;
  }
  return {};
}

}  // namespace platform
