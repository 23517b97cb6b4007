#pragma once

#include <memory>
#include <string>

#include "platform/portio/parport_device.h"
#include "platform/portio/port_io.h"

namespace platform {

// Port I/O through the kernel's parallel-port device, for users of the group lp and for ports at
// any address. The four registers are known by their place after portBase: data writes and
// status reads become the device's data and status calls, the control register its control and
// data-direction calls, and the extended control register's write (standard mode) the
// compatibility mode. The port is claimed for as long as the object lives.
class PpdevPortIo final : public PortIo {
 public:
  // Null when the device cannot be used; error then holds one plain line saying why.
  static std::unique_ptr<PpdevPortIo> open(const std::string& path, std::uint16_t portBase, std::string& error);
  // The same with the device already open, or null with the error number of its opening.
  static std::unique_ptr<PpdevPortIo> attach(std::unique_ptr<ParportDevice> device, int openError,
                                             const std::string& path, std::uint16_t portBase, std::string& error);
  ~PpdevPortIo() override;
  PpdevPortIo(const PpdevPortIo&) = delete;
  PpdevPortIo& operator=(const PpdevPortIo&) = delete;

  std::uint8_t in(std::uint16_t address) override;
  void out(std::uint16_t address, std::uint8_t value) override;

  // Empty while every call worked; otherwise one plain line naming the first that failed (a
  // port that went away, say), since the accesses themselves report nothing.
  const std::string& failure() const { return failure_; }

 private:
  PpdevPortIo(std::unique_ptr<ParportDevice> device, std::string path, std::uint16_t portBase)
      : device_(std::move(device)), path_(std::move(path)), portBase_(portBase) {}
  void check(int error);

  std::unique_ptr<ParportDevice> device_;
  std::string path_;
  std::uint16_t portBase_;
  std::string failure_;
};

}  // namespace platform
