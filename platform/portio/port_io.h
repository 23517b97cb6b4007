#pragma once

#include <cstdint>

namespace platform {

// The registers of a parallel port by their role; each backend knows where they are.
enum class PortRegister : std::uint8_t { Data, Status, Control, ExtendedControl };

// Byte reads and writes of the parallel port's registers.
class PortIo {
 public:
  virtual ~PortIo() = default;
  virtual std::uint8_t in(PortRegister reg) = 0;
  virtual void out(PortRegister reg, std::uint8_t value) = 0;
};

}  // namespace platform
