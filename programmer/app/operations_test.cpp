/*
 * Runs the menu's operations against a simulated chip and checks what they show, in which colour,
 * and what they leave in the chip and in files. A rig has already identified its chip when a test
 * gets it; run then takes one menu key with the replies to its prompts and returns the lines that
 * operation showed. Faults and odd contents are set on the chip between runs. Several lines are
 * matched by position, so a prompt or message added to an operation shifts the indexes used here.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "programmer/app/input_file.h"
#include "programmer/app/programmer.h"
#include "programmer/app/testing/menu_rig.h"
#include "programmer/port/lines.h"
#include "programmer/screenstuff/attributes.h"

namespace winkelvor {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;
using testing::kChipSize;
using testing::pattern;
using Rig = testing::MenuRig;

TEST(Operations, IdentifyPowersTheChipAndShowsItsSize) {
  Rig rig;
  EXPECT_EQ(rig.messages(), (Strings{"IdentifyChip() - ID : 14", "JEDEC Command returned 20 20 15",
                                     "Device: Micron M25P16, 2 Mbyte", "Chip power ON"}));
  // Pages are 256 bytes: 8192 * 256 = 2097152, the 2 Mbyte on the status line, and the buffer has
  // room for the whole chip.
  EXPECT_EQ(rig.programmer.state().ChipPages, 8192);
  EXPECT_EQ(rig.programmer.state().ChipBuffer.size(), static_cast<std::size_t>(kChipSize));
  EXPECT_EQ(rig.console.text(20, 4, 11), "2 Mbyte    ");
  EXPECT_EQ(rig.console.text(75, 4, 3), "ON ");
  EXPECT_EQ(rig.adapter.lines(), LINES_IDLE);
}

TEST(Operations, TheStatusLineShowsTheSizeTheChipIsTakenFor) {
  Rig rig;
  // 0x30000 is 196608 bytes, 192 Kbyte, unlike the chip's own 2 Mbyte. The chip is identified once
  // more so that the forced size reaches the state and the screen.
  rig.flash.ForceSize(0x30000);
  rig.programmer.IdentifyAndPowerOn();
  EXPECT_EQ(rig.console.text(20, 4, 11), "192 Kbyte  ");
  EXPECT_EQ(rig.programmer.state().chipSize(), 0x30000);
}

TEST(Operations, AnUnrecognisedChipStaysPoweredButRefusesChipOperations) {
  Rig rig(testing::kUnlistedSignature);
  EXPECT_EQ(rig.console.text(20, 4, 11), "Unknown    ");
  EXPECT_EQ(rig.console.attribute(20, 4), ATTR_ERROR);
  // Identifying again would not help: the line names the chip that answered instead.
  EXPECT_EQ(rig.run('2', {}), Strings{"No known chip in the socket (signature 30)."});
  EXPECT_EQ(rig.adapter.lines(), LINES_IDLE);
  // Switching off also drops what was learned about the chip, so the same key now gets the general
  // answer.
  rig.run('9', {});
  EXPECT_EQ(rig.run('2', {}), Strings{"Unknown chip, please identify chip first."});
}

// At the menu, a key after identifying a refused chip gives the reason again, one line.
TEST(Operations, ARefusedChipIsNamedAgainNotCalledUnknown) {
  Rig rig(*FindChipById({0xBF, 0x25, 0x41}));
  const Strings refusal{"SST25VF016B refused: it programs only by auto address increment."};
  // Both keys would otherwise go on to prompts; a list of just the refusal shows that they stop
  // before asking anything.
  EXPECT_EQ(rig.run('2', {}), refusal);
  EXPECT_EQ(rig.run('8', {}), refusal);
}

TEST(Operations, WriteCompareAndSaveRoundTrip) {
  Rig rig;
  // 0x1234 bytes from 0x1000 end at 0x2233: 18 full pages and a last one of 0x34 bytes, so a
  // partly filled page is covered too.
  const Bytes data = pattern(0x1234);
  rig.writeFile("in.bin", data);
  const Strings written = rig.run('3', {"1000", rig.file("in.bin"), "y"});
  // The sector erase reaches beyond the file: the menu says so before it starts.
  EXPECT_EQ(written.at(3), "Sectors 00000000 - 0000ffff are erased whole, bytes beside the file included.");
  EXPECT_EQ(rig.messages().back(), "Program OK");
  EXPECT_EQ(rig.run('5', {"1000", rig.file("in.bin")}),
            (Strings{"Address Hex (D)[00000000H] : 1000", "Filename : " + rig.file("in.bin"), "Comparing : 100.0%",
                     "EEPROM matches file, all OK"}));
  rig.run('4', {"1000", "1234", rig.file("out.bin")});
  EXPECT_EQ(rig.messages().back(), "Write OK");
  EXPECT_EQ(rig.readFile("out.bin"), data);
}

// The menu keeps the sector erase of 64 KB even where the chip has a 4 KB erase, and says so.
TEST(Operations, TheMenusAutoEraseTakesTheSectorEraseOnAChipWithFourKilobyteSectors) {
  Rig rig(*FindChipById({0xEF, 0x40, 0x14}));
  // This byte lies far from the 16 file bytes at 0x11000 but in the same 64 KB sector. A 4 KB
  // erase would stop at 0x11fff and leave it 00; its return to FF proves the large erase.
  rig.chip().memory()[0x1FFFF] = 0x00;
  rig.writeFile("in.bin", pattern(0x10));
  const Strings written = rig.run('3', {"11000", rig.file("in.bin"), "y"});
  EXPECT_EQ(written.at(3), "Sectors 00010000 - 0001ffff are erased whole, bytes beside the file included.");
  EXPECT_NE(std::find(written.begin(), written.end(), "Erasing sector 00010000 - 0001ffff"), written.end());
  EXPECT_EQ(rig.chip().memory()[0x1FFFF], 0xFF);
  EXPECT_EQ(rig.messages().back(), "Program OK");
}

// Declining the erase of every sector brings the question of writing only what changed.
TEST(Operations, TheMenusWriteOfOnlyWhatChangedProgramsTheOnePageThatDiffers) {
  Rig rig;
  Bytes data = pattern(0x1234);
  std::copy(data.begin(), data.end(), rig.chip().memory().begin() + 0x1000);
  // The chip keeps the old byte, so only address 0x1345 differs. Going to 00 merely clears bits,
  // which flash can do without an erase: hence one page programmed and no sector erased.
  data[0x345] = 0x00;
  rig.writeFile("in.bin", data);
  const Strings written = rig.run('3', {"1000", rig.file("in.bin"), "", "y"});
  EXPECT_EQ(written.at(3), "Write only what changed [n] (Y/N) : y");
  // 256 is the number of pages in the one 64 KB sector touched, not the 19 pages the file spans.
  EXPECT_EQ(written.back(), "Changed only: programmed 1 of 256 pages, erased 0 of 1 sectors (64 KB each)");
  EXPECT_TRUE(std::equal(data.begin(), data.end(), rig.chip().memory().begin() + 0x1000));
}

TEST(Operations, CompareReportsTheFirstDifference) {
  Rig rig;
  Bytes data(0x300, 0xFF);
  // The other bytes are FF like the blank chip, so the first difference is at 0x10 + 0x280 =
  // 0x290.
  data[0x280] = 0x12;
  rig.writeFile("in.bin", data);
  EXPECT_EQ(rig.run('5', {"10", rig.file("in.bin")}).back(), "Contents differ ! Address 00000290 Is ff should be 12");
  EXPECT_EQ(rig.console.attribute(1, 18), ATTR_ERROR);
}

TEST(Operations, AddressAtTheChipsEndIsAcceptedAndTruncatesToNothing) {
  Rig rig;
  rig.writeFile("in.bin", pattern(16));
  // 0x200000 is one past the last byte: a valid address with no room behind it. All 16 bytes are
  // cut off and the write of nothing succeeds, while 0x200001 below is refused.
  const Strings written = rig.run('3', {"200000", rig.file("in.bin"), "", ""});
  EXPECT_EQ(written.at(4), "Warning file will be truncated to fit.");
  EXPECT_EQ(written.back(), "Program OK");
  const Strings saved = rig.run('4', {"200000", "", rig.file("empty.bin")});
  EXPECT_EQ(saved.at(2), "Warning size adjusted to fit within EEPROM address boundaries.");
  EXPECT_EQ(saved.back(), "Write OK");
  EXPECT_TRUE(rig.readFile("empty.bin").empty());
  EXPECT_EQ(rig.run('2', {"200001"}).back(), "Address is not valid.");
}

TEST(Operations, NegativeOrTooLargeAddressesAreRefused) {
  // A plain reply is read as hexadecimal and one starting with D as decimal; a minus sign is
  // refused in both.
  for (const char* reply : {"-1", "D-16", "200001"}) {
    Rig rig;
    EXPECT_EQ(rig.run('6', {reply}).back(), "Address is not valid.") << reply;
  }
}

// 2OOOO (letters O) once checked from address 2; now the reply is refused and asked again.
TEST(Operations, ARepliedNumberWithJunkAfterItIsAskedAgain) {
  Rig rig;
  // The byte sits 0x80 = 128 past 0x1fff00, just outside a range of D128. Were that size read as
  // hexadecimal, the range would reach it and not be blank.
  rig.chip().memory()[0x1FFF80] = 0x00;
  const Strings shown = rig.run('6', {"2OOOO", "1fff00", "10k", "D128"});
  EXPECT_EQ(shown, (Strings{"Address Hex (D)[00000000H] : 2OOOO",
                            "Not a number: hexadecimal digits, or D and decimal digits. Again please.",
                            "Address Hex (D)[00000000H] : 1fff00", "Size Hex (D)[00200000H] : 10k",
                            "Not a number: hexadecimal digits, or D and decimal digits. Again please.",
                            "Size Hex (D)[00200000H] : D128", "Blank checking : 100.0%", "Range is totally blank"}));
}

TEST(Operations, SizePromptsEnterWithANonZeroAddressUsesTheRestOfTheChip) {
  Rig rig;
  rig.chip().memory()[kChipSize - 1] = 0x5A;
  // Enter takes the offered size, the whole chip, which is then cut to 0x200000 - 0x1fff00 = 0x100
  // bytes.
  const Strings shown = rig.run('4', {"1fff00", "", rig.file("tail.bin")});
  EXPECT_EQ(shown.at(1), "Size Hex (D)[00200000H] :");
  EXPECT_EQ(shown.at(2), "Warning size adjusted to fit within EEPROM address boundaries.");
  EXPECT_EQ(shown.at(4), "Reading 00000100 bytes from EEPROM ..");
  const Bytes tail = rig.readFile("tail.bin");
  ASSERT_EQ(tail.size(), 0x100u);
  EXPECT_EQ(tail.back(), 0x5A);
}

TEST(Operations, BlankCheckReportsTheHighestNonBlankByteOfABlock) {
  Rig rig;
  EXPECT_EQ(rig.run('6', {"", "D1024"}).back(), "Range is totally blank");
  EXPECT_EQ(rig.messages().at(rig.messages().size() - 2), "Blank checking : 100.0%");
  rig.chip().memory()[0x210] = 0x00;
  // With two bytes programmed, the report names 0x220 and not 0x210, although the lower one comes
  // first in the range.
  rig.chip().memory()[0x220] = 0x00;
  EXPECT_EQ(rig.run('6', {"100", ""}).back(), "Range is NOT BLANK ! Address 00000220 = 00");
  EXPECT_EQ(rig.console.attribute(1, 18), ATTR_ERROR);
}

TEST(Operations, HexDumpReadsPastTheChipsEnd) {
  Rig rig;
  // The chip wraps round at its end, so the dump shows address 0 again under 00200000, four lines
  // of 16 bytes after 0x1fffc0. 0x41 is A in the text column.
  rig.chip().memory()[0] = 0x41;
  const Strings shown = rig.run('2', {"1fffc0"});
  EXPECT_EQ(shown.at(shown.size() - 4), " 00200000  41 ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff   A...............");
}

TEST(Operations, StatusRegisterReadInGreenAndWriteInYellow) {
  Rig rig;
  // 9c is 80 + 10 + 8 + 4: SRWD, BP2, BP1 and BP0 all set. The empty reply further down only
  // reads, and finds the same bits.
  EXPECT_EQ(rig.run('8', {"9c"}).back(), "Status register WRITE : SRWD [1],X,X,BP2[1]BP1[1]BP0[1],WEL[0],WIP[0]");
  EXPECT_EQ(rig.console.attribute(1, 18), ATTR_WARNING);
  EXPECT_EQ(rig.run('8', {""}).back(), "Status register READ : SRWD [1],X,X,BP2[1]BP1[1]BP0[1],WEL[0],WIP[0]");
  EXPECT_EQ(rig.console.attribute(1, 18), ATTR_GOOD);
}

TEST(Operations, AStatusWriteTheChipRefusedIsShownAsNotTaken) {
  // What decides is whether the chip afterwards holds the value asked for. The last case asks a
  // deaf chip for the 90 it already has, and that counts as written.
  const struct {
    const char* name;
    std::uint8_t before;
    FlashFaults faults;
    const char* asked;
    const char* shown;
    bool refused;
  } cases[] = {
      {"deaf", 0x00, {.deaf = true}, "9c",
       "Status register REFUSED : SRWD [0],X,X,BP2[0]BP1[0]BP0[0],WEL[0],WIP[0]", true},
      {"SRWD and write-protect pin", 0x90, {.writeProtectPin = true}, "0",
       "Status register REFUSED : SRWD [1],X,X,BP2[1]BP1[0]BP0[0],WEL[1],WIP[0]", true},
      {"only SRWD asked off, write-protect pin held", 0x90, {.writeProtectPin = true}, "10",
       "Status register REFUSED : SRWD [1],X,X,BP2[1]BP1[0]BP0[0],WEL[1],WIP[0]", true},
      {"deaf, asked what it holds", 0x90, {.deaf = true}, "90",
       "Status register WRITE : SRWD [1],X,X,BP2[1]BP1[0]BP0[0],WEL[0],WIP[0]", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    // The starting value is written before the faults are set, as the chip might not take it
    // afterwards.
    ASSERT_EQ(rig.flash.WriteStatus(c.before), c.before);
    rig.chip().setFaults(c.faults);
    EXPECT_EQ(rig.run('8', {c.asked}).back(), c.shown);
    EXPECT_EQ(rig.console.attribute(1, 18), c.refused ? ATTR_ERROR : ATTR_WARNING);
  }
}

// A refused status write leaves the write-enable latch set in the chip; it is dropped again, so
// the next look at the register shows no write pending.
TEST(Operations, AStatusWriteLeavesTheWriteEnableLatchOff) {
  Rig rig;
  ASSERT_EQ(rig.flash.WriteStatus(0x90), 0x90);
  rig.chip().setFaults({.writeProtectPin = true});
  rig.run('8', {"10"});
  // The refused write itself showed WEL[1]; a read after it must show WEL[0], with the protection
  // bits still as they were.
  EXPECT_EQ(rig.run('8', {""}).back(), "Status register READ : SRWD [1],X,X,BP2[1]BP1[0]BP0[0],WEL[0],WIP[0]");
}

TEST(Operations, AStatusThatNoChipGivesIsShownAsNotAnswering) {
  Rig rig(-1);
  // As if the chip had gone after it was identified: its data line floats high.
  rig.programmer.state().ChipPages = 512;
  // A faked size of 512 pages gets past the check for an unknown chip, so the status operation
  // really runs with nothing in the socket.
  rig.programmer.state().ChipBuffer.assign(512 * 256, 0);
  for (const char* reply : {"", "0"}) {
    SCOPED_TRACE(reply);
    // The first 16 characters, "Status register ", are cut off. Enter only reads and 0 writes, and
    // both must notice that ff is no chip's answer.
    EXPECT_EQ(rig.run('8', {reply}).back().substr(16), std::string(*reply ? "WRITE" : "READ") + " : chip not answering (status ff)");
    EXPECT_EQ(rig.console.attribute(1, 18), ATTR_ERROR);
  }
}

TEST(Operations, BulkEraseClearsTheChip) {
  Rig rig;
  // A programmed byte gives the erase something to clear. Key 7 gets no replies: it starts without
  // a prompt.
  rig.chip().memory()[0x12345] = 0;
  // The time taken, against the chip's worst case, stays on the line the erase updated.
  EXPECT_EQ(rig.run('7', {}), (Strings{"Erasing ENTIERE chip ...", "Erasing : 12 s of about 40 s", "Erase OK"}));
  EXPECT_EQ(rig.chip().memory()[0x12345], 0xFF);
}

}  // namespace
}  // namespace winkelvor
