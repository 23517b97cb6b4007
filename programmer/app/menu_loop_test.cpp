/*
 * Feeds queued keys and typed replies to the menu loop over a simulated adapter and checks the
 * messages, the adapter lines and the ways out of the program. Tests that only need the menu call
 * RunMenu on a started Programmer; those that leave by LeaveAsked or by a signal call Run, which
 * catches both and still switches the lines off. For signals and aborts a small port is put in
 * front of the rig's port, to raise the signal at a chosen access or to report the lines going
 * off. Those cases run in child processes that check their own state and answer with an exit code
 * or a line on stderr.
 */
#include "programmer/app/programmer.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/signals/termination_signals.h"
#include "programmer/app/crash_switch_off.h"
#include "programmer/app/stopping_port.h"

#include "programmer/flash/testing/flash_rig.h"
#include "programmer/port/lines.h"
#include "programmer/screenstuff/attributes.h"

namespace winkelvor {
namespace {

// Start has reset the state and drawn the screen before a test queues its keys. InitPort is left
// to Run, so under RunMenu the recorded lines come from the operations and the exit alone.
struct Rig : testing::FlashRig {
  Programmer programmer{link, screen, flash};
  Rig() { programmer.Start(); }
  // Values written to the data register, oldest first, so a test can compare the whole sequence
  // and not just the state the lines end in.
  std::vector<std::uint8_t> lines() const {
    std::vector<std::uint8_t> written;
    for (const platform::PortAccess& a : port.accesses())
      if (a.write && a.reg == platform::PortRegister::Data) written.push_back(a.value);
    return written;
  }
};

TEST(MenuLoop, OtherKeysDoNothingAndExitSwitchesThePortOff) {
  Rig rig;
  // The literal is split because a hex escape takes in all hex digits that follow it: written in
  // one piece, the E would become part of the escape instead of a key of its own.
  rig.console.queueKeys("xq\x1b" "E");
  rig.programmer.RunMenu();
  EXPECT_EQ(rig.messages(), std::vector<std::string>{"Chip power OFF"});
  // RunKey ends the loop after Exit and RunMenu then calls SwitchOffAtExit: LINES_OFF is written
  // twice, yet the message is shown once.
  EXPECT_EQ(rig.lines(), (std::vector<std::uint8_t>{LINES_OFF, LINES_OFF}));
  EXPECT_FALSE(rig.console.keyWaiting());
}

TEST(MenuLoop, EndOfInputEndsTheProgramAsExitDoes) {
  // Wherever the program waits when the terminal goes: the menu, the input test, a typed reply.
  const struct {
    const char* keys;
    // Null where no operation ran and there is no earlier message to check.
    const char* messageBeforeExit;
  } cases[] = {
      {"", nullptr},
      {"1", "Chip power ON"},
      {"T", "Test input END."},
      {"13", "Operation aborted."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig;
    rig.console.queueKeys(c.keys);
    // With "13" the 1 identifies the chip and the 3 starts a write, whose prompt meets the end of
    // input and aborts. Back at the menu the end of input is read again, and there it means Exit.
    rig.console.endInput();
    rig.programmer.RunMenu();
    const std::vector<std::string> messages = rig.messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Chip power OFF");
    if (c.messageBeforeExit != nullptr) {
      ASSERT_GE(messages.size(), 2u);
      EXPECT_EQ(messages[messages.size() - 2], c.messageBeforeExit);
    }
    EXPECT_EQ(rig.lines().back(), LINES_OFF);
  }
}

// No chip has been identified here, so the operations that need one refuse at once, before any
// prompt.
TEST(MenuLoop, EveryMenuKeyReachesItsOperation) {
  const struct {
    const char* keys;
    const char* firstMessage;
  } cases[] = {
      {"2", "Unknown chip, please identify chip first."}, {"3", "Unknown chip, please identify chip first."},
      {"4", "Unknown chip, please identify chip first."}, {"5", "Unknown chip, please identify chip first."},
      {"6", "Unknown chip, please identify chip first."}, {"7", "Unknown chip, please identify chip first."},
      {"8", "Unknown chip, please identify chip first."}, {"1", "IdentifyChip() - ID : 14"},
      {"9", "Chip power OFF"},                            {"t\x1b", "Hit ESC to exit."},
      {"T\x1b", "Hit ESC to exit."},                      {"f", "FPGA prg='1' clk='0'"},
      {"F", "FPGA prg='1' clk='0'"},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.console.queueKeys(c.keys);
    rig.console.queueLine("");  // answers the file name of the FPGA bootstrap
    rig.console.queueKeys("e");
    rig.programmer.RunMenu();
    EXPECT_EQ(rig.messages().at(0), c.firstMessage) << c.keys;
  }
}

TEST(MenuLoop, InFpgaModePowerOffKeepsTheFpgaLinesAndExitLeavesThePortOn) {
  Rig rig;
  rig.console.queueKeys("f");
  rig.console.queueLine("");
  rig.console.queueKeys("9e");
  rig.programmer.RunMenu();
  const std::vector<std::string> expected{"FPGA prg='1' clk='0'", "Ensure NO EEPROM is inserted !",
                                          "Filename :", "Operation aborted.", "FPGA prg='1' clk='0'",
                                          "FPGA prg='1' clk='0'"};
  EXPECT_EQ(rig.messages(), expected);
  // The prg='1' clk='0' message comes once each for f, 9 and e. A LINES_OFF in this list would
  // mean that 9 or the exit had cut the power as outside FPGA mode.
  EXPECT_EQ(rig.lines(), (std::vector<std::uint8_t>{LINES_FPGA_IDLE, LINES_FPGA_IDLE, LINES_FPGA_IDLE}));
  EXPECT_TRUE(rig.programmer.state().FpgaMode);
  EXPECT_EQ(rig.console.text(2, 4, 18), "Device ID : 00H - ");
  EXPECT_EQ(rig.console.attribute(75, 4), ATTR_ERROR);
}

TEST(MenuLoop, OnATooSmallScreenOnlyLeavingIsTaken) {
  Rig rig;
  rig.console.resizeTo(60, 20);
  // RunKey drops 1 and t while the screen is too small; the end of input still gets through
  // because its table entry is Exit.
  rig.console.queueKeys("1t");
  rig.console.endInput();
  rig.programmer.RunMenu();
  EXPECT_EQ(rig.lines(), (std::vector<std::uint8_t>{LINES_OFF, LINES_OFF})) << "nothing but the way out";
  rig.console.resizeTo(80, 25);
  EXPECT_EQ(rig.console.text(67, 4, 11), "Power : OFF");
  EXPECT_EQ(rig.messages(), std::vector<std::string>{"Chip power OFF"}) << "shown once there is room";
}

// The too small window says E leaves, and so it does at a prompt: as at the menu, the chip is
// switched off and the program ends.
TEST(MenuLoop, EAtAPromptOnATooSmallWindowLeavesAsAtTheMenu) {
  Rig rig;
  rig.console.queueKeys("13" "E");
  rig.console.queueLine("1", 60, 20, "");
  // Run and not RunMenu: LeaveAsked passes through RunMenu, and Run's handler is what calls Exit
  // and SwitchOffAtExit.
  rig.programmer.Run();
  EXPECT_EQ(rig.adapter.lines(), LINES_OFF);
  EXPECT_FALSE(rig.console.keyWaiting());
  rig.console.resizeTo(80, 25);
  EXPECT_EQ(rig.messages().back(), "Chip power OFF");
}

// The signal arrives while the chip is written; the program leaves as at E with 128 + its number.
// Run in a child process: a caught signal is taken once per process.
void interruptedWrite(int signal) {
  testing::FlashRig rig;
  // Passes accesses on and raises the signal right after the first power-on write, so the chip is
  // already powered when the program has to leave.
  struct RaisingPort final : platform::PortIo {
    platform::PortIo& target;
    int signal;
    bool raised = false;
    RaisingPort(platform::PortIo& t, int s) : target(t), signal(s) {}
    std::uint8_t in(platform::PortRegister a) override { return target.in(a); }
    void out(platform::PortRegister a, std::uint8_t v) override {
      target.out(a, v);
      if (v == LINES_POWER_ON && !raised) std::raise(signal);
      raised = raised || v == LINES_POWER_ON;
    }
  } raising(rig.port, signal);
  // Link and flash are built anew on top of this port, stacked as in the program; the rig's own
  // link does not pass through it.
  StoppingPort stopping(raising);
  PortLink link(stopping, rig.clock);
  FlashChip flash(link, rig.screen, testing::kTestLimits);
  Programmer programmer(link, rig.screen, flash);
  // Without the handlers the raised signal's default action would end the process before anything
  // could be checked.
  platform::catchTerminationSignals();
  rig.console.queueKeys("1");
  programmer.Run();
  const int status = platform::terminationStatus();
  const std::vector<std::string> shown = rig.messages();
  // For SIGINT, number 2, the status must be 130. The single message shows that identifying was
  // cut off before it reported, and that no stopping place was given as no write was under way.
  const bool left = status == 128 + signal && rig.adapter.lines() == LINES_OFF && shown == std::vector<std::string>{"Chip power OFF"};
  if (!left) std::fprintf(stderr, "status %d, lines %02x, %zu messages\n", status, rig.adapter.lines(), shown.size());
  // _exit flushes no stdio and runs no destructors, so the reason for a failure is pushed out
  // first.
  std::fflush(stderr);
  ::_exit(left ? 0 : 1);
}

TEST(MenuLoopDeathTest, ATerminationSignalStopsTheOperationAndLeavesAsExitDoes) {
  // In this style the test program is started afresh for each child, so a signal caught in one
  // round leaves nothing behind for the next.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // SIGPIPE: the reader of the output went away (winkelvor ... | head); SIGQUIT: Ctrl-\\.
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    SCOPED_TRACE(signal);
    EXPECT_EXIT(interruptedWrite(signal), ::testing::ExitedWithCode(0), "");
  }
}

// Ctrl-C while the chip programs a page: the chip finishes the page and its read-back before the
// lines go off, and the message area says how far the file is written. Run in a child process as above.
void interruptedWhileBusy() {
  testing::FlashRig rig;
  struct RaisingPort final : platform::PortIo {
    testing::FlashRig& rig;
    bool raised = false;
    explicit RaisingPort(testing::FlashRig& r) : rig(r) {}
    std::uint8_t in(platform::PortRegister a) override {
      const std::uint8_t value = rig.port.in(a);
      // Bit 0 of the status is set while the chip is busy. The byte at 0x1000 tells a page program
      // from other busy times: the file starts with 00, so it stops being FF once the first page
      // is programmed.
      const bool programming = (rig.chip().status() & 0x01) != 0 && rig.chip().memory()[0x1000] != 0xFF;
      if (programming && !raised) {
        // Set before the raise, so later reads of the busy chip do not send a second signal.
        raised = true;
        std::raise(SIGINT);
      }
      return value;
    }
    bool cutWhileBusy = false;
    void out(platform::PortRegister a, std::uint8_t v) override {
      // Checked before the write is passed on, while the chip still shows whether it is busy.
      cutWhileBusy = cutWhileBusy || (v == LINES_OFF && (rig.chip().status() & 0x01) != 0);
      rig.port.out(a, v);
    }
  } raising(rig);
  const std::string path = "/tmp/winkelvor_busy_" + std::to_string(::getpid()) + ".bin";
  {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // 4096 bytes, 16 pages, with values from 00 to 7f: none is the FF of an erased byte, so an
    // unprogrammed byte cannot pass for a written one.
    for (int i = 0; i < 0x1000; ++i) std::fputc(i & 0x7F, file);
    std::fclose(file);
  }
  StoppingPort stopping(raising);
  PortLink link(stopping, rig.clock);
  FlashChip flash(link, rig.screen, testing::kTestLimits);
  Programmer programmer(link, rig.screen, flash);
  platform::catchTerminationSignals();
  rig.console.queueKeys("13");
  // Address, file, no to the sector erase, no to writing only what changed: a plain write from
  // 0x1000.
  for (const char* reply : {"1000", path.c_str(), "n", "n"}) rig.console.queueLine(reply);
  const std::string stopped = programmer.Run();
  std::remove(path.c_str());
  bool pageWhole = true;
  for (int i = 0; i < 0x100; ++i) pageWhole = pageWhole && rig.chip().memory()[0x1000 + i] == (i & 0x7F);
  // The signal falls in the first page, which is still completed: the write stops at 0x1000 +
  // 0x100 = 0x1100, and its end would be 0x1000 + 0x1000 = 0x2000.
  const std::vector<std::string> shown = rig.messages();
  // The line is also handed back, for the terminal once the screen is gone.
  const bool said = shown.size() >= 2 && shown[shown.size() - 2] == "Stopped at 00001100 of 00002000" &&
                    shown.back() == "Chip power OFF" && stopped == shown[shown.size() - 2];
  const bool left = pageWhole && said && rig.adapter.lines() == LINES_OFF && !raising.cutWhileBusy;
  if (!left)
    std::fprintf(stderr, "page whole %d, said %d, lines %02x, cut while busy %d, last %s\n", pageWhole, said,
                 rig.adapter.lines(), raising.cutWhileBusy, shown.empty() ? "" : shown.back().c_str());
  std::fflush(stderr);
  ::_exit(left ? 0 : 1);
}

TEST(MenuLoopDeathTest, CtrlCWhileTheChipIsBusyLetsItFinishAndSaysWhereItStopped) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(interruptedWhileBusy(), ::testing::ExitedWithCode(0), "");
}

// An abort in the middle of an operation: the lines are off before the program ends.
void abortedWhilePowered() {
  testing::FlashRig rig;
  struct TellingPort final : platform::PortIo {
    testing::FlashRig& rig;
    explicit TellingPort(testing::FlashRig& r) : rig(r) {}
    std::uint8_t in(platform::PortRegister a) override { return rig.port.in(a); }
    void out(platform::PortRegister a, std::uint8_t v) override {
      rig.port.out(a, v);
      // Asks the adapter after the write has gone through, so the line tells of the state reached
      // and not of a value merely sent.
      if (rig.adapter.lines() == LINES_OFF) {
        const char said[] = "lines switched off\n";
        // A bare write instead of stdio, which may be unusable in the middle of an abort; the - 1
        // leaves out the closing zero.
        [[maybe_unused]] const auto written = ::write(2, said, sizeof said - 1);
      }
    }
  } telling(rig);
  SwitchOffOnCrash(telling);
  // This goes through the rig's own link, past the telling port, so the line on stderr can only
  // come from the crash switch-off.
  rig.link.PowerOn();
  std::abort();
}

TEST(MenuLoopDeathTest, AnAbortSwitchesTheLinesOffFirst) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The text is matched against the child's stderr; dying without it is not enough to pass.
  EXPECT_DEATH(abortedWhilePowered(), "lines switched off");
}

}  // namespace
}  // namespace winkelvor
