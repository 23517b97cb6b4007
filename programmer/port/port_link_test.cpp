#include "programmer/port/port_link.h"

#include <cstdio>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock/clock.h"
#include "platform/portio/recording_port_io.h"
#include "platform/portio/simulated_adapter.h"
#include "programmer/port/lines.h"

namespace platform {
void PrintTo(const PortAccess& a, std::ostream* os) {
  char text[24];
  std::snprintf(text, sizeof text, "%s %03x %02x", a.write ? "out" : "in", a.address, a.value);
  *os << text;
}
}  // namespace platform

namespace winkelvor {
namespace {

using platform::PortAccess;

// Answers reads of the status and control registers with fixed values.
class FixedInputs final : public platform::PortIo {
 public:
  std::uint8_t status = 0;
  std::uint8_t control = 0;
  std::uint16_t base = 0x378;
  std::uint8_t in(std::uint16_t address) override { return address == base + 2 ? control : status; }
  void out(std::uint16_t, std::uint8_t) override {}
};

std::vector<std::uint8_t> writtenLines(const std::vector<PortAccess>& accesses) {
  std::vector<std::uint8_t> lines;
  for (const PortAccess& a : accesses)
    if (a.write) lines.push_back(a.value);
  return lines;
}

TEST(PortLink, InitPortSwitchesToStandardModeAndClearsControlBits4And5) {
  for (auto [control, written] : {std::pair{0xFF, 0xCF}, std::pair{0x30, 0x00}}) {
    FixedInputs port;
    port.base = 0x278;
    port.control = static_cast<std::uint8_t>(control);
    platform::RecordingPortIo recorder(port);
    platform::VirtualClock clock;
    PortLink link(recorder, clock, 0x278);
    link.InitPort();
    const std::vector<PortAccess> expected{{true, 0x67A, 0x00},
                                           {false, 0x27A, static_cast<std::uint8_t>(control)},
                                           {true, 0x27A, static_cast<std::uint8_t>(written)},
                                           {true, 0x278, LINES_OFF}};
    EXPECT_EQ(recorder.accesses(), expected);
    EXPECT_EQ(clock.nowUs(), 30'000);
  }
}

TEST(PortLink, RegistersFollowThePortBase) {
  const PortRegisters r = portRegisters(0x278);
  EXPECT_EQ(r.PortBase, 0x278);
  EXPECT_EQ(r.StatusPort, 0x279);
  EXPECT_EQ(r.ControlPort, 0x27A);
  EXPECT_EQ(r.EcrPort, 0x67A);  // the ECP extended control register sits at base + 0x402
}

TEST(PortLink, SendByteWritesSeventeenLinePatterns) {
  FixedInputs port;
  platform::RecordingPortIo recorder(port);
  platform::VirtualClock clock;
  PortLink link(recorder, clock, 0x378);
  link.SendByte(0xA5);
  const std::vector<std::uint8_t> expected{0x1A, 0x1B, 0x18, 0x19, 0x1A, 0x1B, 0x18, 0x19, 0x18,
                                           0x19, 0x1A, 0x1B, 0x18, 0x19, 0x1A, 0x1B, 0x18};
  EXPECT_EQ(writtenLines(recorder.accesses()), expected);
  for (const PortAccess& a : recorder.accesses()) EXPECT_EQ(a.address, 0x378);
}

TEST(PortLink, ReceiveByteSamplesInvertedBit6BeforeEachRisingEdge) {
  for (auto [status, byte] : {std::pair{0x00, 0xFF}, std::pair{0x40, 0x00}, std::pair{0xBF, 0xFF}}) {
    FixedInputs port;
    port.status = static_cast<std::uint8_t>(status);
    platform::RecordingPortIo recorder(port);
    platform::VirtualClock clock;
    PortLink link(recorder, clock, 0x378);
    EXPECT_EQ(link.ReceiveByte(), byte);
    std::vector<PortAccess> expected;
    for (int i = 0; i < 8; ++i) {
      expected.push_back({true, 0x378, 0x18});
      expected.push_back({false, 0x379, static_cast<std::uint8_t>(status)});
      expected.push_back({true, 0x378, 0x19});
    }
    expected.push_back({true, 0x378, 0x18});
    EXPECT_EQ(recorder.accesses(), expected);
  }
}

TEST(PortLink, TalksToTheSimulatedChipAndAnEmptySocket) {
  platform::VirtualClock clock;
  auto chip = std::make_unique<platform::SpiFlashModel>(0x14, clock);
  chip->memory()[0x12345] = 0x3C;
  platform::SimulatedAdapter adapter(0x378, clock, std::move(chip));
  platform::SimulatedAdapter empty(0x378, clock, nullptr);
  for (auto [port, signature, data] : {std::tuple{&adapter, 0x14, 0x3C}, std::tuple{&empty, 0xFF, 0xFF}}) {
    PortLink link(*port, clock, 0x378);
    link.InitPort();
    link.PowerOn();
    link.WriteLines(LINES_SELECT);
    for (std::uint8_t b : {0xAB, 0x00, 0x00, 0x00}) link.SendByte(b);
    EXPECT_EQ(link.ReceiveByte(), signature);
    link.WriteLines(LINES_IDLE);
    link.WriteLines(LINES_SELECT);
    for (std::uint8_t b : {0x03, 0x01, 0x23, 0x45}) link.SendByte(b);
    EXPECT_EQ(link.ReceiveByte(), data);
    link.WriteLines(LINES_IDLE);
  }
}

}  // namespace
}  // namespace winkelvor
