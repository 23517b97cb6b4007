#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/portio/port_io.h"

namespace platform {

// Real port I/O with inb/outb, allowed by ioperm for exactly the given addresses.
class DirectPortIo final : public PortIo {
 public:
  // Null when the addresses cannot be opened; error then holds one plain line saying why.
  static std::unique_ptr<DirectPortIo> open(std::span<const std::uint16_t> addresses, std::string& error);

  std::uint8_t in(std::uint16_t address) override;
  void out(std::uint16_t address, std::uint8_t value) override;

 private:
  DirectPortIo() = default;
};

}  // namespace platform
