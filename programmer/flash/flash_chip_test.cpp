/*
 * Runs FlashChip against a simulated chip and compares up to three things afterwards: the
 * transactions sent, the chip's memory and the messages shown. Each rig starts fresh, so a test
 * first puts the memory or the faults in place and then makes its calls. A transaction lists the
 * opcode and the bytes after it, and a byte clocked in for an answer stands there as 0.
 */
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

TEST(FlashChip, IdentifyLooksTheSignatureUp) {
  const struct {
    // A negative value makes the signature read come back as 0xFF, as the check of signature below
    // expects.
    int signature;
    int pages;
    const char* message;
  } cases[] = {{0x10, 512, "IdentifyChip() - ID : 10"},
               {0x14, 8192, "IdentifyChip() - ID : 14"},
               {testing::kUnlistedSignature, 0, "IdentifyChip() - ID : 30"},
               {-1, 0, "IdentifyChip() - ID : ff"}};
  for (const auto& c : cases) {
    FlashRig rig(c.signature);
    std::uint8_t signature = 0;
    EXPECT_EQ(rig.flash.IdentifyChip(&signature), c.pages) << c.message;
    EXPECT_EQ(signature, c.signature < 0 ? 0xFF : c.signature);
    // Comes second, so at(0) below still picks the message and the command of the signature read.
    rig.flash.ReadJedecId();
    EXPECT_EQ(rig.messages().at(0), c.message);
    // The opcode, three dummy bytes and the place of the one answered byte.
    EXPECT_EQ(rig.commands().at(0), (Transaction{0xAB, 0, 0, 0, 0}));
  }
  FlashRig rig;
  rig.flash.ReadJedecId();
  EXPECT_EQ(rig.messages(), Strings{"JEDEC Command returned 20 20 15"});
}

TEST(FlashChip, ReadFlashStreamsOneCommandAndShowsProgress) {
  FlashRig rig;
  // The last byte of a page, so the read crosses into the next page right after its first byte.
  rig.chip().memory()[0x1FF] = 0x42;
  std::vector<std::uint8_t> buffer(1000);
  rig.flash.ReadFlash(0x1FF, 1000, buffer.data(), true);
  EXPECT_EQ(buffer[0], 0x42);
  EXPECT_EQ(rig.commands().size(), 1u);
  EXPECT_EQ(rig.messages(), Strings{"Progress : 100.0%"});
  // One access selects the chip, the opcode and three address bytes take 17 each, the 1000 bytes
  // received take 25 each, and one access releases it: 1 + 68 + 25000 + 1 = 25070.
  EXPECT_EQ(rig.port.accesses().size(), 1u + 4 * 17 + 1000 * 25 + 1);
}

TEST(FlashChip, ProgramSplitsAtPageBoundariesAndVerifiesEachPage) {
  FlashRig rig;
  const auto data = pattern(300);
  rig.flash.BulkProgram(0xF0, data.data(), 300, 3, false);
  const auto commands = rig.commands();
  // The first page has 0x100 - 0xF0 = 16 bytes left, the next takes 256, and 28 of the 300 remain.
  // Each length includes the opcode and three address bytes.
  EXPECT_EQ(commandsWith(commands, 0x02),
            (std::vector<std::pair<int, std::size_t>>{{0xF0, 4 + 16}, {0x100, 4 + 256}, {0x200, 4 + 28}}));
  // One read-back per page, since each page verifies at the first attempt.
  EXPECT_EQ(commandsWith(commands, 0x03).size(), 3u);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), rig.chip().memory().begin() + 0xF0));
  EXPECT_EQ(commands.front(), (Transaction{0x06}));
  EXPECT_EQ(rig.messages(), (Strings{"Programming : 100.0%", "Program OK"}));
  EXPECT_EQ(rig.console.attribute(1, 18), 10);
}

TEST(FlashChip, AutoEraseErasesEachSectorBeforeItIsFirstWritten) {
  FlashRig rig;
  // The first byte lies inside the range to be written, the second at the far end of the next
  // sector, outside the data. Only an erase of that whole sector brings the second back to 0xFF.
  rig.chip().memory()[0x1FFF9] = 0x00;
  rig.chip().memory()[0x2FFFF] = 0x00;
  const auto data = pattern(16);
  // The 16 bytes straddle 0x20000, eight on each side, so both sectors need an erase.
  rig.flash.BulkProgram(0x1FFF8, data.data(), 16, 3, true);
  std::vector<int> order;  // sector erases and page programs in the order sent
  for (const Transaction& t : rig.commands())
    if (t[0] == 0xD8 || t[0] == 0x02) order.push_back(t[0] << 24 | t[1] << 16 | t[2] << 8 | t[3]);
  // Each number is the opcode in the top byte and the address below it. The erase addresses are
  // the sector starts, 0x1FFF8 rounded down to 0x10000; the program addresses are the places
  // written.
  EXPECT_EQ(order, (std::vector<int>{static_cast<int>(0xD8010000), 0x0201FFF8, static_cast<int>(0xD8020000), 0x02020000}));
  EXPECT_TRUE(std::equal(data.begin(), data.end(), rig.chip().memory().begin() + 0x1FFF8));
  EXPECT_EQ(rig.chip().memory()[0x2FFFF], 0xFF);
  // The first update shows the small starting value on the line opened after the erase; each erase
  // shows its time against the 64 KB erase's worst case.
  const Strings expected{"Erasing sector 00010000 - 0001ffff", "Erasing : 0 s of about 3 s", "Programming : 0.3%",
                         "Erasing sector 00020000 - 0002ffff", "Erasing : 0 s of about 3 s", "Programming : 100.0%",
                         "Program OK"};
  EXPECT_EQ(rig.messages(), expected);
  EXPECT_EQ(rig.console.attribute(1, 12), 14);
}

TEST(FlashChip, APageThatNeverVerifiesEndsWithTheFailureLineAfterThreeAttempts) {
  FlashRig rig;
  rig.chip().memory()[0x100] = 0x54;  // not erased: the low bit cannot come back
  std::vector<std::uint8_t> data(0x20, 0x55);
  rig.flash.BulkProgram(0xF0, data.data(), 0x20, 3, false);
  const auto commands = rig.commands();
  // The 16 bytes up to 0x100 take one program; the page at 0x100 is sent three times before the
  // run gives up.
  EXPECT_EQ(commandsWith(commands, 0x02).size(), 1u + 3u);
  EXPECT_EQ(commandsWith(commands, 0x04).size(), 0u) << "no write disable after a failure";
  EXPECT_EQ(rig.messages().back(), "Program failure at address 00000100, should be 55 but is 54");
  EXPECT_EQ(rig.console.attribute(1, 18), 12);
}

TEST(FlashChip, AStuckBitFailsLikewise) {
  FlashRig rig;
  // The stuck bit makes the byte read 0x80 where 0x00 is wanted. No bit has to go from 0 to 1 for
  // that, so the result is Failed and not NotErased.
  rig.chip().setFaults({.stuckBusy = false, .stuckAddress = 0x1234, .stuckBits = 0x80});
  std::vector<std::uint8_t> data(4, 0x00);
  EXPECT_EQ(rig.flash.BulkProgram(0x1232, data.data(), 4, 3, false), ProgramResult::Failed);
  EXPECT_EQ(rig.messages().back(), "Program failure at address 00001234, should be 00 but is 80");
}

// A bit that would have to go from 0 to 1 tells that the chip was not erased, not that it is faulty.
TEST(FlashChip, AFailureOverBytesNotErasedIsToldApart) {
  FlashRig rig;
  // Programming 0x0F over 0xF0 leaves the bits both have in common, which is 0x00. The four low
  // bits wanted as 1 are then 0, and that makes the result NotErased.
  rig.chip().memory()[0x1233] = 0xF0;
  std::vector<std::uint8_t> data(4, 0x0F);
  EXPECT_EQ(rig.flash.BulkProgram(0x1232, data.data(), 4, 3, false), ProgramResult::NotErased);
  EXPECT_EQ(rig.messages().back(), "Program failure at address 00001233, should be 0f but is 00");
}

TEST(FlashChip, ProgrammingNothingEnablesAndDisablesOnly) {
  FlashRig rig;
  // With a count of 0 the data pointer is never read, so null is allowed.
  rig.flash.BulkProgram(0x100, nullptr, 0, 3, false);
  // Each latch change is followed by a single status read, because the first poll already shows
  // the wanted state.
  EXPECT_EQ(rig.commands(), (std::vector<Transaction>{{0x06}, {0x05, 0}, {0x04}, {0x05, 0}}));
  // 100 is written after the label's width on the newest line, which holds no label here.
  EXPECT_EQ(rig.messages(), (Strings{"              100.0%", "Program OK"}));
}

}  // namespace
}  // namespace winkelvor
