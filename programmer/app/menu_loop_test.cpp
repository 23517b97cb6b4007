#include "programmer/app/programmer.h"

#include <gtest/gtest.h>

#include "platform/clock/clock.h"
#include "platform/console/memory_console.h"
#include "platform/portio/recording_port_io.h"
#include "platform/portio/simulated_adapter.h"
#include "programmer/port/lines.h"
#include "programmer/screenstuff/attributes.h"

namespace winkelvor {
namespace {

struct Rig {
  platform::VirtualClock clock;
  platform::SimulatedAdapter adapter{0x378, clock, std::make_unique<platform::SpiFlashModel>(0x14, clock)};
  platform::RecordingPortIo port{adapter};
  platform::MemoryConsole console{80, 25};
  Screen screen{console, 0x378};
  PortLink link{port, clock, 0x378};
  Programmer programmer{link, screen};

  Rig() { programmer.Start(); }
  std::vector<std::uint8_t> lines() const {
    std::vector<std::uint8_t> written;
    for (const platform::PortAccess& a : port.accesses())
      if (a.write && a.address == 0x378) written.push_back(a.value);
    return written;
  }
};

TEST(MenuLoop, OtherKeysDoNothingAndExitSwitchesThePortOff) {
  Rig rig;
  rig.console.queueKeys("xq\x1b" "E");
  rig.programmer.RunMenu();
  EXPECT_EQ(rig.console.text(1, 18, 14), "Chip power OFF");
  EXPECT_EQ(rig.console.text(1, 17, 3), "   ") << "only one message";
  EXPECT_EQ(rig.lines(), (std::vector<std::uint8_t>{LINES_OFF, LINES_OFF}));
  EXPECT_FALSE(rig.console.keyWaiting());
}

TEST(MenuLoop, InFpgaModePowerOffKeepsTheFpgaLinesAndExitLeavesThePortOn) {
  Rig rig;
  rig.programmer.state().FpgaMode = true;
  rig.programmer.state().ChipPages = 8192;
  rig.console.queueKeys("9e");
  rig.programmer.RunMenu();
  EXPECT_EQ(rig.console.text(1, 17, 20), "FPGA prg='1' clk='0'");
  EXPECT_EQ(rig.console.text(1, 18, 20), "FPGA prg='1' clk='0'");
  EXPECT_EQ(rig.lines(), (std::vector<std::uint8_t>{LINES_FPGA_IDLE, LINES_FPGA_IDLE}));
  EXPECT_EQ(rig.programmer.state().ChipPages, 0);
  EXPECT_EQ(rig.console.text(2, 4, 18), "Device ID : 00H - ");
  EXPECT_EQ(rig.console.attribute(75, 4), ATTR_ERROR);
}

}  // namespace
}  // namespace winkelvor
