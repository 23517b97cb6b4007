#pragma once

#include <cstdint>

#include "platform/clock/clock.h"
#include "platform/portio/port_io.h"

namespace winkelvor {

// The SPI link over the parallel port: whole-byte writes of the output lines, reads of the
// inputs, and the two byte primitives (mode 0, most significant bit first).
class PortLink {
 public:
  PortLink(platform::PortIo& io, platform::Clock& clock);

  void InitPort();
  void WriteLines(std::uint8_t value);
  std::uint8_t ReadInputs();
  void SendByte(std::uint8_t value);
  std::uint8_t ReceiveByte();
  void PowerOn();
  void PowerOff(bool fpgaMode);

  platform::Clock& clock() { return clock_; }

 private:
  platform::PortIo& io_;
  platform::Clock& clock_;
};

}  // namespace winkelvor
