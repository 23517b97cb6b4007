/*
 * Carries SPI bytes over the parallel port by writing the data register for each line change and
 * reading replies from the status register. The byte methods leave the chip selected and the clock
 * low, so successive bytes join into one command until the caller raises the select line with
 * WriteLines.
 */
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

using platform::PortRegister;

PortLink::PortLink(platform::PortIo& io, platform::Clock& clock) : io_(io), clock_(clock) {}

void PortLink::InitPort() {
  io_.out(PortRegister::ExtendedControl, kEcrStandardMode);
  io_.out(PortRegister::Control, io_.in(PortRegister::Control) & kControlKeep);
  WriteLines(LINES_OFF);
  clock_.waitMs(kInitWaitMs);
}

void PortLink::WriteLines(std::uint8_t value) { io_.out(PortRegister::Data, value); }

std::uint8_t PortLink::ReadInputs() { return io_.in(PortRegister::Status); }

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
    // The input is inverted, so a clear bit means high. It is read while the clock is low, before
    // the rising edge below.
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

// In FPGA mode the lines go to 3C, where power bits 3 and 4 stay set; only 00 clears them.
void PortLink::PowerOff(bool fpgaMode) { WriteLines(fpgaMode ? LINES_FPGA_IDLE : LINES_OFF); }

}  // namespace winkelvor
