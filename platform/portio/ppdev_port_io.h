#pragma once

#include <memory>
#include <string>

#include "platform/portio/parport_device.h"
#include "platform/portio/port_io.h"

namespace platform {

// Why the parallel-port device could not be used: the error number of its opening, or of its claim.
struct PpdevRefusal {
  bool claiming = false;
  int error = 0;
};

// Port I/O through the kernel's parallel-port device, for users of the group lp and for ports at
// any address. Data writes and status reads become the device's data and status calls, the
// control register its control and data-direction calls, and the extended control register's
// write (standard mode) the compatibility mode. The port is claimed for as long as the object lives.
class PpdevPortIo final : public PortIo {
 public:
  // Null when the device cannot be used; refusal then says why.
  static std::unique_ptr<PpdevPortIo> open(const std::string& path, PpdevRefusal& refusal);
  // The same with the device already open, or null with the error number of its opening.
  static std::unique_ptr<PpdevPortIo> attach(std::unique_ptr<ParportDevice> device, int openError,
                                             PpdevRefusal& refusal);
  ~PpdevPortIo() override;
  PpdevPortIo(const PpdevPortIo&) = delete;
  PpdevPortIo& operator=(const PpdevPortIo&) = delete;

  std::uint8_t in(PortRegister reg) override;
  void out(PortRegister reg, std::uint8_t value) override;

  // 0 while every call worked; otherwise the error number of the first that failed (a port that
  // went away, say), since the accesses themselves report nothing.
  int failure() const { return failure_; }

 private:
  explicit PpdevPortIo(std::unique_ptr<ParportDevice> device) : device_(std::move(device)) {}
  void check(int error);

  std::unique_ptr<ParportDevice> device_;
  int failure_ = 0;
};

}  // namespace platform
