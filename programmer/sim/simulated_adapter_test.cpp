/*
 * Runs PortLink's byte transfers and plain register accesses against the adapter on a virtual
 * clock, with a chip in the socket and without one.
 */
#include "programmer/sim/simulated_adapter.h"

#include <tuple>

#include <gtest/gtest.h>

#include "platform/clock/clock.h"
#include "programmer/port/lines.h"
#include "programmer/port/port_link.h"

namespace winkelvor {
namespace {

TEST(PortLink, TalksToTheSimulatedChipAndAnEmptySocket) {
  platform::VirtualClock clock;
  auto chip = std::make_unique<SpiFlashModel>(0x14, clock);
  chip->memory()[0x12345] = 0x3C;
  SimulatedAdapter adapter(clock, std::move(chip));
  SimulatedAdapter empty(clock, nullptr);
  for (auto [port, signature, data] : {std::tuple{&adapter, 0x14, 0x3C}, std::tuple{&empty, 0xFF, 0xFF}}) {
    PortLink link(*port, clock);
    link.InitPort();
    link.PowerOn();
    link.WriteLines(LINES_SELECT);
    for (std::uint8_t b : {0xAB, 0x00, 0x00, 0x00}) link.SendByte(b);
    EXPECT_EQ(link.ReceiveByte(), signature);
    link.WriteLines(LINES_IDLE);
    link.WriteLines(LINES_SELECT);
    // READ with address 0x012345, high byte first, finds the byte preset above. Without the idle
    // and select writes before it, 0x03 would be one more byte of the signature command instead of
    // a new opcode.
    for (std::uint8_t b : {0x03, 0x01, 0x23, 0x45}) link.SendByte(b);
    EXPECT_EQ(link.ReceiveByte(), data);
    link.WriteLines(LINES_IDLE);
  }
}

TEST(SimulatedAdapter, EmptySocketAnswersAllOnes) {
  platform::VirtualClock clock;
  SimulatedAdapter adapter(clock, nullptr);
  adapter.out(platform::PortRegister::Data, 0x18);
  EXPECT_EQ(adapter.in(platform::PortRegister::Status) & 0x40, 0);  // data line high reads as 0
  // One write and one read, at kAccessUs each.
  EXPECT_EQ(clock.nowUs(), 2);
}

}  // namespace
}  // namespace winkelvor
