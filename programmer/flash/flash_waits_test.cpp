// How the flash layer waits on the chip and what it says when a command fails or never ends.
#include "programmer/flash/flash_chip.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "programmer/flash/testing/flash_rig.h"
#include "programmer/port/lines.h"

namespace winkelvor {
namespace {

using testing::FlashRig;
using testing::Transaction;
using Strings = std::vector<std::string>;

using testing::commandsWith;
using testing::pattern;

// A deaf chip never sets its write-enable latch, so only the write enable (06) and status polls
// (05) may appear; the status write itself must stay out of the log. A poll is recorded as 05 00
// because ReceiveByte clocks the reply in with the outgoing data line low.
TEST(FlashChip, WriteStatusSendsNothingWhenWriteEnableFails) {
  FlashRig rig;
  rig.chip().setFaults({.deaf = true});
  EXPECT_EQ(rig.flash.WriteStatus(0x9C), std::nullopt);
  const std::vector<Transaction> commands = rig.commands();
  EXPECT_EQ(commands.at(0), Transaction{0x06});
  for (std::size_t i = 1; i < commands.size(); ++i) EXPECT_EQ(commands[i], (Transaction{0x05, 0}));

  FlashRig working;
  EXPECT_EQ(working.flash.WriteStatus(0x9C), 0x9C);
  EXPECT_EQ(working.flash.ReadStatus(), 0x9C);
  EXPECT_EQ(working.commands().back(), (Transaction{0x05, 0}));
  // A status that reads 0 after a write that took is a value, not a failure.
  EXPECT_EQ(working.flash.WriteStatus(0x00), std::optional<std::uint8_t>(0x00));
}

// Success must be noticed soon after the latch sets, and failure reported once 10 ms have gone. A
// latch due after 12 ms therefore counts as a failure, while one due after 3 ms must be seen by
// 3.1 ms.
TEST(FlashChip, WriteEnableAndDisablePollTheLatchInsteadOfWaiting) {
  const struct {
    const char* name;
    FlashFaults faults;
    bool enabled;
    std::int64_t fromUs, toUs;  // time from the command's close to the result
  } cases[] = {
      {"at once", {}, true, 0, 100},
      {"late", {.latchDelayUs = 3'000}, true, 3'000, 3'100},
      {"too late", {.latchDelayUs = 12'000}, false, 10'000, 10'100},
      {"never", {.deaf = true}, false, 10'000, 10'100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FlashRig rig;
    rig.chip().setFaults(c.faults);
    const std::int64_t start = rig.clock.nowUs();
    const std::int64_t waited = rig.clock.waitedUs();
    EXPECT_EQ(rig.flash.WriteEnable(), c.enabled);
    const std::int64_t took = rig.clock.nowUs() - start;
    EXPECT_GE(took, c.fromUs);
    EXPECT_LE(took, c.toUs);
    // waitedUs may not move while nowUs does: the time has to pass in polling, not in a wait on
    // the clock.
    EXPECT_EQ(rig.clock.waitedUs(), waited);
    const std::vector<Transaction> commands = rig.commands();
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[0], Transaction{0x06});
    for (std::size_t i = 1; i < commands.size(); ++i) EXPECT_EQ(commands[i].at(0), 0x05);
  }

  FlashRig rig;
  rig.chip().setFaults({.latchDelayUs = 3'000});
  const auto data = pattern(300);
  // 300 bytes from F0 touch three pages: 16 bytes up to FF, 256 from 100 and 28 from 200. A page
  // program needs the latch set anew, so the 3 ms delay is met more than once in this run.
  rig.flash.BulkProgram(0xF0, data.data(), 300, 3, false);
  EXPECT_EQ(rig.messages().back(), "Program OK");
  EXPECT_TRUE(std::equal(data.begin(), data.end(), rig.chip().memory().begin() + 0xF0));
  rig.chip().setFaults({.deaf = true});
  rig.flash.BulkProgram(0xF0, data.data(), 300, 3, false);
  EXPECT_EQ(rig.messages().back(), "BulkP WREN failure !");

  // A busy chip ignores the write disable, so the latch stays set for the whole 20 ms.
  FlashRig stuck;
  stuck.chip().setFaults({.stuckBusy = true});
  EXPECT_FALSE(stuck.flash.SectorErase(0));  // the erase begins and the chip never leaves it
  const std::int64_t start = stuck.clock.nowUs();
  EXPECT_FALSE(stuck.flash.WriteDisable());
  EXPECT_GE(stuck.clock.nowUs() - start, 20'000);
  EXPECT_LE(stuck.clock.nowUs() - start, 20'100);
  // The same chip and flash object go on once the fault is gone, which shows that a failed disable
  // does not spoil the next one.
  stuck.chip().setFaults({});
  const std::int64_t again = stuck.clock.nowUs();
  EXPECT_TRUE(stuck.flash.WriteDisable());
  EXPECT_LE(stuck.clock.nowUs() - again, 100);
}

// Only the page that failed may be sent again. Restarting the whole run would also leave the right
// data in memory, so it is the command list, with page 0 twice and page 100 once, that tells the
// two apart.
TEST(FlashChip, APageThatFailsItsFirstVerifyIsProgrammedAgain) {
  FlashRig rig;
  rig.chip().setFaults({.flakyFirstProgram = true});
  const auto data = pattern(300);
  EXPECT_EQ(rig.flash.BulkProgram(0, data.data(), 300, 3, false), ProgramResult::Programmed);
  // The sizes count the opcode and three address bytes ahead of the data; 300 bytes split into 256
  // and 44.
  EXPECT_EQ(commandsWith(rig.commands(), 0x02),
            (std::vector<std::pair<int, std::size_t>>{{0, 4 + 256}, {0, 4 + 256}, {0x100, 4 + 44}}));
  EXPECT_TRUE(std::equal(data.begin(), data.end(), rig.chip().memory().begin()));
  EXPECT_EQ(rig.messages().back(), "Program OK");
}

// Passes every access on and then lets a test change the simulated chip.
struct HookedPort final : platform::PortIo {
  platform::PortIo& target;
  std::function<void()> after;
  HookedPort(platform::PortIo& t, std::function<void()> a) : target(t), after(std::move(a)) {}
  std::uint8_t in(platform::PortRegister a) override { return target.in(a); }
  // The hook runs after writes only, when the chip has already seen the new levels, so a fault it
  // sets takes hold from the next access on.
  void out(platform::PortRegister a, std::uint8_t v) override {
    target.out(a, v);
    after();
  }
};

// The first three cases make the chip go deaf at different points: from the first port write, once
// the erase has turned byte 10 back to FF, and once the first page has changed byte 0 while the
// second still needs its write enable.
TEST(FlashChip, ProgrammingFailuresAreRedLinesAndEndTheOperation) {
  const struct {
    const char* message;
    int signature;
    int count;
    bool autoErase;
    bool (*deafWhen)(SpiFlashModel&);  // null: never
  } cases[] = {
      {"BulkP WREN failure !", 0x14, 8, false, [](SpiFlashModel&) { return true; }},
      {"BulkP WREN 2 failure !", 0x14, 8, true, [](SpiFlashModel& c) { return c.memory()[0x10] == 0xFF; }},
      {"BulkP WREN 3 failure !", 0x14, 300, false, [](SpiFlashModel& c) { return c.memory()[0] != 0xFF; }},
      {"BulkP WRDI failure !", -1, 0, false, nullptr},  // the status of an empty socket reads WEL set
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    FlashRig rig(c.signature);
    // Eight bytes from address 0 stop short of 10, so in the auto-erase case only the erase can
    // turn this zero into FF. The guard also keeps chip() from dereferencing null for the empty
    // socket.
    if (c.signature > 0) rig.chip().memory()[0x10] = 0x00;
    HookedPort port(rig.adapter, [&] {
      if (c.deafWhen != nullptr && c.deafWhen(rig.chip())) rig.chip().setFaults({.deaf = true});
    });
    // The rig's own link goes through its recording port, so a second link and FlashChip are built
    // over the hook. They share rig.screen, which keeps rig.messages() usable.
    PortLink link(port, rig.clock);
    FlashChip flash(link, rig.screen, testing::kTestLimits);
    const auto data = pattern(300);
    EXPECT_EQ(flash.BulkProgram(0, data.data(), c.count, 3, c.autoErase), ProgramResult::Failed);
    const Strings shown = rig.messages();
    EXPECT_EQ(shown.back(), c.message);
    // Row 18 is the bottom row that messages() reads, where the newest line stands; attribute 12
    // is light red on black.
    EXPECT_EQ(rig.console.attribute(1, 18), 12);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Program OK"), 0);
  }
}

// By the first status poll the chip is already idle, so a wait that insisted on seeing it busy
// would turn good programs into failures.
TEST(FlashChip, EraseAndProgramGoOnWhenTheChipFinishedBeforeTheFirstPoll) {
  FlashRig rig;
  // Every command takes 10 ms, longer than a page program or status write.
  testing::SlowPort slow(rig.adapter, rig.clock, 10'000);
  PortLink link(slow, rig.clock);
  FlashChip flash(link, rig.screen, testing::kTestLimits);
  const auto data = pattern(600);
  flash.BulkProgram(0x10, data.data(), 600, 3, false);
  EXPECT_EQ(rig.messages().back(), "Program OK");
  EXPECT_TRUE(std::equal(data.begin(), data.end(), rig.chip().memory().begin() + 0x10));
}

TEST(FlashChip, BoundedWaitsEndInATimeoutMessage) {
  // In microseconds; the second, third and fourth values show up below as the 10 ms page, 50 ms
  // sector and 100 ms whole-chip timeouts.
  constexpr FlashWaitLimits kShort{1'000, 10'000, 50'000, 100'000};
  const auto data = pattern(8);
  {
    FlashRig stuck(0x14, kShort);
    stuck.chip().setFaults({.stuckBusy = true});
    stuck.flash.BulkErase();
    EXPECT_EQ(stuck.messages(), (Strings{"Erasing ENTIERE chip ...", "Erasing : 0 s of about 768 s",
                                         "Timeout: bulk erase at address 00000000 still busy after 100 ms"}));
    EXPECT_EQ(stuck.console.attribute(1, 18), 12);
  }
  {
    FlashRig stuck(0x14, kShort);
    stuck.chip().setFaults({.stuckBusy = true});
    EXPECT_EQ(stuck.flash.BulkProgram(0x300, data.data(), 8, 3, false), ProgramResult::Failed);
    EXPECT_EQ(stuck.messages(), Strings{"Timeout: page program at address 00000300 still busy after 10 ms"});
  }
  {
    FlashRig stuck(0x14, kShort);
    stuck.chip().setFaults({.stuckBusy = true});
    // An address inside a sector is reported by the sector's 64 KB start: 12345 becomes 10000.
    EXPECT_FALSE(stuck.flash.SectorErase(0x12345));
    EXPECT_EQ(stuck.messages().back(), "Timeout: sector erase at address 00010000 still busy after 50 ms");
  }
}

// FF also has the latch bit set, so the write enable seems to work and the wait after the command
// is the first to find nobody there.
TEST(FlashChip, AChipThatStopsAnsweringFailsAtOnceInEveryWait) {
  // An empty socket reads status ff, which a chip never gives: bits 6 and 5 are not used.
  const auto data = pattern(8);
  const struct {
    const char* name;
    void (*run)(FlashChip&, const std::vector<std::uint8_t>&);
    const char* message;
  } cases[] = {
      {"bulk erase", [](FlashChip& f, const std::vector<std::uint8_t>&) { f.BulkErase(); },
       "Failure: bulk erase at address 00000000, chip not answering (status ff)"},
      {"sector erase", [](FlashChip& f, const std::vector<std::uint8_t>&) { EXPECT_FALSE(f.SectorErase(0x30010)); },
       "Failure: sector erase at address 00030000, chip not answering (status ff)"},
      {"program", [](FlashChip& f, const std::vector<std::uint8_t>& d) { EXPECT_EQ(f.BulkProgram(0x300, d.data(), 8, 3, false), ProgramResult::Failed); },
       "Failure: page program at address 00000300, chip not answering (status ff)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FlashRig empty(-1);
    c.run(empty.flash, data);
    EXPECT_EQ(empty.messages().back(), c.message);
    EXPECT_EQ(empty.console.attribute(1, 18), 12);
    // The reading includes the rig's 30 ms power-on wait and stays far below the 1 s and 20 s
    // erase bounds. The page bound is only 10 ms, so for the program case it is the message that
    // rules out a timeout.
    EXPECT_LT(empty.clock.nowUs(), 100'000) << "no waiting out the busy bound";
  }
}

// A deaf chip fails at the write enable, so no erase command goes out. A protected one sets the
// latch and receives the command but ignores it: status 06 is the 04 written before plus the latch
// bit 02, still set.
TEST(FlashChip, AnEraseTheChipDidNotTakeIsAFailureNeverOk) {
  const struct {
    const char* name;
    FlashFaults faults;
    std::uint8_t status;  // written before the erase; block-protect bits guard the chip
    bool bulk;
    int address;
    std::vector<std::string> messages;  // the last ones shown, cut to the message area
    std::size_t eraseCommands;
  } cases[] = {
      {"deaf, bulk", {.deaf = true}, 0, true, 0, {"Failure: bulk erase at address 00000000 never started (write enable not set)"}, 0},
      {"deaf, sector", {.deaf = true}, 0, false, 0x30010,
       {"Failure: sector erase at address 00030000 never started (write enable not set)"}, 0},
      // Protection is named, with the status read after the failure (WEL still set).
      {"protected, bulk", {}, 0x04, true, 0,
       {"Failure: bulk erase at address 00000000 never started (chip never busy)",
        "Block protection is on (status 06: BP2[0]BP1[0]BP0[1]): the guarded sectors ta"},
       1},
      {"protected, top sector", {}, 0x04, false, 0x1F1234,
       {"Failure: sector erase at address 001f0000 never started (chip never busy)",
        "Block protection is on (status 06: BP2[0]BP1[0]BP0[1]): the guarded sectors ta"},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FlashRig rig;
    if (c.status != 0) {
      ASSERT_EQ(rig.flash.WriteStatus(c.status), c.status);
    }
    rig.clock.waitMs(100);
    rig.chip().setFaults(c.faults);
    // Zeros stand out from the FF of erased memory, so a sector that was erased after all shows up
    // in the last two checks.
    rig.chip().memory()[0x30000] = 0x00;
    rig.chip().memory()[0x1F0000] = 0x00;
    rig.port.clear();
    if (c.bulk)
      rig.flash.BulkErase();
    else
      EXPECT_FALSE(rig.flash.SectorErase(c.address));
    const std::vector<std::string> shown = rig.messages();
    ASSERT_GE(shown.size(), c.messages.size());
    EXPECT_EQ(std::vector<std::string>(shown.end() - static_cast<std::ptrdiff_t>(c.messages.size()), shown.end()),
              c.messages);
    EXPECT_EQ(rig.console.attribute(1, 18), 12);
    EXPECT_EQ(commandsWith(rig.commands(), c.bulk ? 0xC7 : 0xD8).size(), c.eraseCommands);
    EXPECT_EQ(rig.chip().memory()[0x30000], 0x00);
    EXPECT_EQ(rig.chip().memory()[0x1F0000], 0x00);
  }
  FlashRig unprotected;
  unprotected.chip().memory()[0x1F0000] = 0x00;
  // The same address on an unprotected chip erases the sector at 1F0000, so the failure above
  // comes from the protection bits and not from the address.
  EXPECT_TRUE(unprotected.flash.SectorErase(0x1F1234));
  EXPECT_EQ(unprotected.chip().memory()[0x1F0000], 0xFF);
}

}  // namespace
}  // namespace winkelvor
