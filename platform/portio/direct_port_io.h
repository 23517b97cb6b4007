#pragma once

#include <cstdint>
#include <memory>

#include "platform/portio/port_io.h"

namespace platform {

// Why direct port I/O could not be had.
struct DirectPortRefusal {
  bool noPortIo = false;     // the machine has no x86 port I/O at all
  std::uint16_t address = 0; // otherwise the first address the kernel refused
};

// Real port I/O with inb/outb, allowed by ioperm for exactly the port's four registers: data at
// the base, status and control after it, the extended control register 0x402 above it.
class DirectPortIo final : public PortIo {
 public:
  static std::uint16_t address(std::uint16_t portBase, PortRegister reg);
  // Null when the registers cannot be opened; refusal then says why.
  static std::unique_ptr<DirectPortIo> open(std::uint16_t portBase, DirectPortRefusal& refusal);

  std::uint8_t in(PortRegister reg) override;
  void out(PortRegister reg, std::uint8_t value) override;

 private:
  explicit DirectPortIo(std::uint16_t portBase) : portBase_(portBase) {}
  std::uint16_t portBase_;
};

}  // namespace platform
