#include "programmer/port/port_link.h"

#include "programmer/port/lines.h"

namespace winkelvor {
namespace {

constexpr std::uint8_t kEcrStandardMode = 0x00;
// Clears the acknowledge interrupt and the data-direction bit, so the data lines drive.
constexpr std::uint8_t kControlKeep = 0xCF;
constexpr int kInitWaitMs = 30;
constexpr int kPowerOnWaitMs = 30;

}  // namespace

PortRegisters portRegisters(std::uint16_t portBase) {
  return {portBase, static_cast<std::uint16_t>(portBase + 1), static_cast<std::uint16_t>(portBase + 2),
          static_cast<std::uint16_t>(portBase + 0x402)};
}

PortLink::PortLink(platform::PortIo& io, platform::Clock& clock, std::uint16_t portBase)
    : io_(io), clock_(clock), registers_(portRegisters(portBase)) {}

void PortLink::InitPort() {
  io_.out(registers_.EcrPort, kEcrStandardMode);
  io_.out(registers_.ControlPort, io_.in(registers_.ControlPort) & kControlKeep);
  WriteLines(LINES_OFF);
  clock_.waitMs(kInitWaitMs);
}

void PortLink::WriteLines(std::uint8_t value) { io_.out(registers_.PortBase, value); }

std::uint8_t PortLink::ReadInputs() { return io_.in(registers_.StatusPort); }

void PortLink::SendByte(std::uint8_t value) {
  std::uint8_t lines = LINES_SELECT;
  for (int bit = 7; bit >= 0; --bit) {
    if ((value >> bit) & 1)
      lines |= LINE_DATA;
    else
      lines &= static_cast<std::uint8_t>(~LINE_DATA);
    WriteLines(lines);
    WriteLines(lines | LINE_CLOCK);  // the chip samples on this rising edge
  }
  WriteLines(LINES_SELECT);
}

std::uint8_t PortLink::ReceiveByte() {
  std::uint8_t received = 0;
  for (int bit = 0; bit < 8; ++bit) {
    WriteLines(LINES_SELECT);
    const bool dataHigh = (ReadInputs() & INPUT_DATA_LOW) == 0;
    WriteLines(LINES_SELECT | LINE_CLOCK);
    received = static_cast<std::uint8_t>(received << 1 | (dataHigh ? 1 : 0));
  }
  WriteLines(LINES_SELECT);
  return received;
}

void PortLink::PowerOn() {
  WriteLines(LINES_POWER_ON);
  clock_.waitMs(kPowerOnWaitMs);
}

void PortLink::PowerOff(bool fpgaMode) { WriteLines(fpgaMode ? LINES_FPGA_IDLE : LINES_OFF); }

}  // namespace winkelvor
