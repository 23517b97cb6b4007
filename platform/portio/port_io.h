#pragma once

#include <cstdint>

namespace platform {

// Byte reads and writes on 16-bit I/O addresses.
class PortIo {
 public:
  virtual ~PortIo() = default;
  virtual std::uint8_t in(std::uint16_t address) = 0;
  virtual void out(std::uint16_t address, std::uint8_t value) = 0;
};

}  // namespace platform
