// The ppdev backend seen from the SPI link: the same operations drive the same lines and read the
// same inputs as through direct port I/O.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock/clock.h"
#include "platform/portio/ppdev_port_io.h"
#include "programmer/port/lines.h"
#include "programmer/port/port_link.h"

namespace winkelvor {
namespace {

// Status answers that change with every read, so that each read is seen in its place.
std::uint8_t statusAnswer(int read) { return static_cast<std::uint8_t>((read * 0x47) & 0xF8); }

// Port I/O as the direct backend sees it: every data write and status read in its register.
class DirectStandIn final : public platform::PortIo {
 public:
  std::vector<std::uint8_t> lines;
  std::vector<std::string> other;
  std::uint8_t in(platform::PortRegister reg) override {
    if (reg == platform::PortRegister::Status) return statusAnswer(reads_++);
    other.push_back("in " + std::to_string(static_cast<int>(reg)));
    return 0xFF;
  }
  void out(platform::PortRegister reg, std::uint8_t value) override {
    if (reg == platform::PortRegister::Data)
      lines.push_back(value);
    else
      other.push_back("out " + std::to_string(static_cast<int>(reg)) + " " + std::to_string(value));
  }

 private:
  int reads_ = 0;
};

// The device calls, with the same answers.
class DeviceStandIn final : public platform::ParportDevice {
 public:
  std::vector<std::uint8_t>& lines;
  std::vector<std::string>& calls;
  DeviceStandIn(std::vector<std::uint8_t>& l, std::vector<std::string>& c) : lines(l), calls(c) {}
  int claimExclusively() override { return log("claim"); }
  int release() override { return log("release"); }
  int setCompatibilityMode() override { return log("compatibility mode"); }
  int setDataReverse(bool reverse) override { return log(reverse ? "data reverse" : "data forward"); }
  int writeData(std::uint8_t value) override {
    lines.push_back(value);
    return 0;
  }
  int readStatus(std::uint8_t& value) override {
    value = statusAnswer(reads_++);
    return 0;
  }
  int readControl(std::uint8_t& value) override {
    value = 0xFF;
    return log("read control");
  }
  int writeControl(std::uint8_t value) override { return log("write control " + std::to_string(value)); }

 private:
  int log(const std::string& call) {
    calls.push_back(call);
    return 0;
  }
  int reads_ = 0;
};

// A session of the link: start-up, power, a command out and a reply in, power off.
std::vector<std::uint8_t> session(PortLink& link) {
  link.InitPort();
  link.PowerOn();
  link.WriteLines(LINES_SELECT);
  link.SendByte(0xA5);
  std::vector<std::uint8_t> inputs = {link.ReceiveByte(), link.ReceiveByte(), link.ReadInputs()};
  link.WriteLines(LINES_IDLE);
  link.PowerOff(false);
  return inputs;
}

TEST(PpdevLink, SameLinesAndInputsAsDirectPortIo) {
  platform::VirtualClock clock;
  DirectStandIn direct;
  PortLink directLink(direct, clock);
  const std::vector<std::uint8_t> directInputs = session(directLink);
  // The extended control register (3), then the control register (2).
  EXPECT_EQ(direct.other, (std::vector<std::string>{"out 3 0", "in 2", "out 2 207"}));

  std::vector<std::uint8_t> lines;
  std::vector<std::string> calls;
  platform::PpdevRefusal refusal;
  {
    auto ppdev = platform::PpdevPortIo::attach(std::make_unique<DeviceStandIn>(lines, calls), 0, refusal);
    ASSERT_TRUE(ppdev) << refusal.error;
    PortLink link(*ppdev, clock);
    EXPECT_EQ(session(link), directInputs);
  }
  EXPECT_EQ(lines, direct.lines);
  EXPECT_EQ(calls, (std::vector<std::string>{"claim", "compatibility mode", "read control", "data forward",
                                             "write control 15", "release"}));
}

}  // namespace
}  // namespace winkelvor
