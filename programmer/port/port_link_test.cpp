/*
 * Checks PortLink access by access. Each test puts a RecordingPortIo between the link and a
 * FixedInputs port, runs one operation and compares the recorded accesses, order included, with
 * values written out by hand. Waits pass on a VirtualClock, so a test reads the time waited from
 * the clock instead of spending it.
 */
#include "programmer/port/port_link.h"

#include <cstdio>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock/clock.h"
#include "platform/portio/recording_port_io.h"
#include "programmer/port/lines.h"

namespace platform {
// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// PortAccess. A failed comparison then shows a write of 0xCF to the control register as "out 2
// cf".
void PrintTo(const PortAccess& a, std::ostream* os) {
  char text[24];
  std::snprintf(text, sizeof text, "%s %d %02x", a.write ? "out" : "in", static_cast<int>(a.reg), a.value);
  *os << text;
}
}  // namespace platform

namespace winkelvor {
namespace {

using platform::PortAccess;
using enum platform::PortRegister;

// Answers reads of the status and control registers with fixed values.
class FixedInputs final : public platform::PortIo {
 public:
  std::uint8_t status = 0;
  std::uint8_t control = 0;
  // A read of any register other than Control gets the status value.
  std::uint8_t in(platform::PortRegister reg) override { return reg == Control ? control : status; }
  void out(platform::PortRegister, std::uint8_t) override {}
};

std::vector<std::uint8_t> writtenLines(const std::vector<PortAccess>& accesses) {
  std::vector<std::uint8_t> lines;
  for (const PortAccess& a : accesses)
    if (a.write) lines.push_back(a.value);
  return lines;
}

TEST(PortLink, InitPortSwitchesToStandardModeAndClearsControlBits4And5) {
  // 0xFF becoming 0xCF shows that the other six bits are kept; 0x30 becoming 0x00 shows that both
  // bits are cleared when they alone are set.
  for (auto [control, written] : {std::pair{0xFF, 0xCF}, std::pair{0x30, 0x00}}) {
    FixedInputs port;
    port.control = static_cast<std::uint8_t>(control);
    platform::RecordingPortIo recorder(port);
    platform::VirtualClock clock;
    PortLink link(recorder, clock);
    link.InitPort();
    const std::vector<PortAccess> expected{{true, ExtendedControl, 0x00},
                                           {false, Control, static_cast<std::uint8_t>(control)},
                                           {true, Control, static_cast<std::uint8_t>(written)},
                                           {true, Data, LINES_OFF}};
    EXPECT_EQ(recorder.accesses(), expected);
    EXPECT_EQ(clock.nowUs(), 30'000);
  }
}

TEST(PortLink, SendByteWritesSeventeenLinePatterns) {
  FixedInputs port;
  platform::RecordingPortIo recorder(port);
  platform::VirtualClock clock;
  PortLink link(recorder, clock);
  link.SendByte(0xA5);
  // Two patterns per bit, highest bit first: bit 1 carries the data while bit 0 goes low, then
  // high. 0xA5 is 10100101, so it starts 1A 1B for the 1 and 18 19 for the 0. The seventeenth
  // pattern takes bit 0 low again.
  const std::vector<std::uint8_t> expected{0x1A, 0x1B, 0x18, 0x19, 0x1A, 0x1B, 0x18, 0x19, 0x18,
                                           0x19, 0x1A, 0x1B, 0x18, 0x19, 0x1A, 0x1B, 0x18};
  EXPECT_EQ(writtenLines(recorder.accesses()), expected);
  for (const PortAccess& a : recorder.accesses()) EXPECT_EQ(a.reg, Data);
}

TEST(PortLink, ReceiveByteSamplesInvertedBit6BeforeEachRisingEdge) {
  // 0x40 sets bit 6 alone and reads as zeros; 0xBF sets all the others and still reads as ones, so
  // those have no influence.
  for (auto [status, byte] : {std::pair{0x00, 0xFF}, std::pair{0x40, 0x00}, std::pair{0xBF, 0xFF}}) {
    FixedInputs port;
    port.status = static_cast<std::uint8_t>(status);
    platform::RecordingPortIo recorder(port);
    platform::VirtualClock clock;
    PortLink link(recorder, clock);
    EXPECT_EQ(link.ReceiveByte(), byte);
    std::vector<PortAccess> expected;
    for (int i = 0; i < 8; ++i) {
      // The status read stands between the low and the high pattern; a sample taken after the edge
      // would fail the comparison by its order.
      expected.push_back({true, Data, 0x18});
      expected.push_back({false, Status, static_cast<std::uint8_t>(status)});
      expected.push_back({true, Data, 0x19});
    }
    expected.push_back({true, Data, 0x18});
    EXPECT_EQ(recorder.accesses(), expected);
  }
}

TEST(PortLink, PowerLinesAndThePowerOnWait) {
  const struct {
    const char* name;
    void (*step)(PortLink&);
    std::uint8_t lines;
    std::int64_t waitedUs;
  } cases[] = {
      {"power on", [](PortLink& l) { l.PowerOn(); }, 0x1F, 30'000},
      {"power off", [](PortLink& l) { l.PowerOff(false); }, 0x00, 0},
      {"power off in FPGA mode", [](PortLink& l) { l.PowerOff(true); }, 0x3C, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixedInputs port;
    platform::RecordingPortIo recorder(port);
    platform::VirtualClock clock;
    PortLink link(recorder, clock);
    c.step(link);
    // Comparing the whole list also proves that a step makes one write and no reads.
    EXPECT_EQ(recorder.accesses(), (std::vector<PortAccess>{{true, Data, c.lines}}));
    EXPECT_EQ(clock.nowUs(), c.waitedUs);
  }
}

}  // namespace
}  // namespace winkelvor
