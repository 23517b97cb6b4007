// Writes from the command line: what they may touch, what they refuse, and how they fail.
#include "programmer/app/command_operation.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programmer/app/testing/script_run.h"
#include "programmer/port/lines.h"
#include "programmer/sim/testing/image_faults.h"

namespace winkelvor {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = OperationKind;
using testing::kChipSize;
using testing::pattern;
using testing::ScriptRun;

// How often a text stands in another.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A write that cannot put the whole file into the chip fails, and is refused before anything
// is written unless truncation is allowed.
TEST(CommandOperation, WritesThatLeaveOutPartOfTheFileFail) {
  const struct {
    const char* name;
    std::size_t fileSize;
    int address;
    bool allowTruncation;
    std::size_t written;  // bytes of the file found in the chip afterwards
    const char* error;
  } cases[] = {
      {"larger than the chip", kChipSize + 16, 0, false, 0,
       "The file holds 131088 bytes, only 131072 fit from address 00000000: nothing written (--allow-truncation "
       "writes what fits).\n"},
      {"at the chip's size", 16, kChipSize, false, 0,
       "The file holds 16 bytes, only 0 fit from address 00020000: nothing written (--allow-truncation writes what "
       "fits).\n"},
      {"one byte too long", 0x101, kChipSize - 0x100, false, 0,
       "The file holds 257 bytes, only 256 fit from address 0001ff00: nothing written (--allow-truncation writes "
       "what fits).\n"},
      {"empty", 0, 0, false, 0, "The file is empty: nothing to write.\n"},
      {"cut where allowed", 0x300, kChipSize - 0x100, true, 0x100,
       "512 bytes of the file did not fit and were not written.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run;
    const Bytes data = pattern(c.fileSize);
    run.writeFile("in.bin", data);
    EXPECT_EQ(run({.kind = Kind::Write, .file = run.file("in.bin"), .address = c.address,
                   .allowTruncation = c.allowTruncation}),
              EXIT_OPERATION_FAILED);
    EXPECT_EQ(run.err.text(), c.error);
    // The chip holds the part written and is erased everywhere else.
    Bytes expected(kChipSize, 0xFF);
    std::copy_n(data.begin(), c.written, expected.begin() + std::min(c.address, kChipSize));
    EXPECT_EQ(run.chip().memory(), expected);
  }
}

// A 32 MB chip takes writes, reads and compares beyond 16 MB, and says where in eight digits.
TEST(CommandOperation, AChipOverSixteenMegabytesIsWrittenAndReadToItsEnd) {
  ScriptRun run(*FindChipById({0xEF, 0x40, 0x19}));
  constexpr int kEnd = 32 * 1024 * 1024;
  const Bytes data = pattern(0x300);
  run.writeFile("in.bin", data);
  run.chip().memory()[kEnd - 0x1000] = 0x00;
  EXPECT_EQ(run({.kind = Kind::Write, .file = run.file("in.bin"), .address = kEnd - 0x300, .erase = true, .verify = true}),
            EXIT_OPERATION_OK)
      << run.err.text();
  EXPECT_TRUE(std::equal(data.begin(), data.end(), run.chip().memory().end() - 0x300));
  EXPECT_EQ(run.chip().memory()[kEnd - 0x1000], 0x00) << "kept beside the file";
  EXPECT_EQ(run({.kind = Kind::Read, .file = run.file("back.bin"), .address = kEnd - 0x300}), EXIT_OPERATION_OK);
  EXPECT_EQ(run.readFile("back.bin"), data);
  run.chip().memory()[kEnd - 1] = 0x00;
  EXPECT_EQ(run({.kind = Kind::Compare, .file = run.file("in.bin"), .address = kEnd - 0x300}), EXIT_OPERATION_FAILED);
  EXPECT_NE(run.err.text().find("Contents differ ! Address 01ffffff Is 00"), std::string::npos) << run.err.text();
}

// Reads and blank checks reach the chip's last byte and the first byte of every block they read.
TEST(CommandOperation, RangesReachTheirFirstAndLastBytes) {
  ScriptRun run;
  const Bytes image = pattern(kChipSize);
  run.chip().memory() = image;
  const Bytes lastPage(image.end() - 0x100, image.end());
  EXPECT_EQ(run({.kind = Kind::Read, .file = run.file("rest.bin"), .address = kChipSize - 0x100}), EXIT_OPERATION_OK);
  EXPECT_EQ(run.readFile("rest.bin"), lastPage) << "without a length the read runs to the chip's end";
  EXPECT_EQ(run({.kind = Kind::Read, .file = run.file("exact.bin"), .address = kChipSize - 0x100, .length = 0x100}),
            EXIT_OPERATION_OK);
  EXPECT_EQ(run.readFile("exact.bin"), lastPage);
  EXPECT_EQ(run.out.text().find("Warning size adjusted"), std::string::npos)
      << "a length that fills the rest of the chip exactly fits";

  const struct {
    int address;  // the one byte that is not blank
    const char* error;
  } cases[] = {
      {0x10100, "Range is NOT BLANK ! Address 00010100 = 00\n"},  // first byte of a block
      {kChipSize - 1, "Range is NOT BLANK ! Address 0001ffff = 00\n"},
      {0, "Range is NOT BLANK ! Address 00000000 = 00\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    ScriptRun blank;
    blank.chip().memory().assign(kChipSize, 0xFF);
    blank.chip().memory()[static_cast<std::size_t>(c.address)] = 0x00;
    EXPECT_EQ(blank({.kind = Kind::BlankCheck}), EXIT_OPERATION_FAILED);
    EXPECT_EQ(blank.err.text(), c.error);
  }
}

TEST(CommandOperation, AFailureOverBytesThatWereNotErasedNamesErase) {
  ScriptRun run;
  run.chip().memory().assign(kChipSize, 0x00);
  run.writeFile("in.bin", Bytes(0x100, 0x5A));
  EXPECT_EQ(run({.kind = Kind::Write, .file = run.file("in.bin")}), EXIT_OPERATION_FAILED);
  EXPECT_EQ(run.err.text(),
            "Program failure at address 00000000, should be 5a but is 00\n"
            "The chip was not erased there (programming cannot turn a 0 into a 1): write with --erase.\n");
}

// A protected chip ignores programs and erases; the failure names why, and a status write that
// the chip takes lifts the protection.
TEST(CommandOperation, ProtectionIsNamedOnFailuresAndLiftedByAStatusWrite) {
  ScriptRun run;
  run.chip().protectAll();
  run.writeFile("in.bin", Bytes(0x10, 0x76));
  const std::string named =
      "Block protection is on (status 0e: BP1[1]BP0[1]): the guarded sectors take no program or erase until "
      "the status register is written.\n";
  EXPECT_EQ(run({.kind = Kind::EraseChip}), EXIT_OPERATION_FAILED);
  EXPECT_EQ(run.err.text(), "Failure: bulk erase at address 00000000 never started (chip never busy)\n" + named);
  EXPECT_EQ(run({.kind = Kind::Write, .file = run.file("in.bin")}), EXIT_OPERATION_FAILED);
  EXPECT_NE(run.err.text().find("Program failure at address 00000000, should be 76 but is ff\n" + named),
            std::string::npos) << run.err.text();
  EXPECT_EQ(run({.kind = Kind::WriteStatus, .statusValue = 0}), EXIT_OPERATION_OK);
  EXPECT_EQ(run({.kind = Kind::Write, .file = run.file("in.bin")}), EXIT_OPERATION_OK);
  EXPECT_EQ(run.chip().memory()[0], 0x76);
}

// With CMP set (status register 2) BP 0 guards the whole chip: the status shows CMP, a failure
// names it, and writing the status to 0 unlocks the chip by clearing CMP as well.
TEST(CommandOperation, CmpIsShownNamedAndClearedWhenTheChipIsUnlocked) {
  ScriptRun run(*FindChipById({0xEF, 0x40, 0x17}));
  run.chip().setComplement();
  EXPECT_EQ(run({.kind = Kind::Status}), EXIT_OPERATION_OK);
  EXPECT_NE(run.out.text().find("Status register READ : SRWD [0],SEC[0]TB[0]BP2[0]BP1[0]BP0[0],WEL[0],WIP[0],CMP[1]\n"),
            std::string::npos)
      << run.out.text();
  EXPECT_EQ(run({.kind = Kind::EraseSector, .address = 0x10000}), EXIT_OPERATION_FAILED);
  EXPECT_NE(run.err.text().find("CMP [1] in status register 2: the rest of the chip is guarded, with BP 0 all of it.\n"),
            std::string::npos)
      << run.err.text();
  EXPECT_EQ(run({.kind = Kind::WriteStatus, .statusValue = 0x04}), EXIT_OPERATION_OK) << "protecting keeps CMP";
  EXPECT_NE(run.out.text().find(",CMP[1]\n"), std::string::npos) << run.out.text();
  EXPECT_EQ(run({.kind = Kind::WriteStatus, .statusValue = 0}), EXIT_OPERATION_OK) << run.err.text();
  EXPECT_NE(run.out.text().find("Status register WRITE : SRWD [0],SEC[0]TB[0]BP2[0]BP1[0]BP0[0],WEL[0],WIP[0],CMP[0]\n"),
            std::string::npos)
      << run.out.text();
  EXPECT_EQ(run({.kind = Kind::EraseSector, .address = 0x10000}), EXIT_OPERATION_OK) << run.err.text();
}

TEST(CommandOperation, AStatusWriteTheChipRefusesFailsAndNamesThePin) {
  ScriptRun run;
  run.chip().setFaults({.writeProtectPin = true});
  EXPECT_EQ(run({.kind = Kind::WriteStatus, .statusValue = 0x9C}), EXIT_OPERATION_OK);
  EXPECT_EQ(run({.kind = Kind::WriteStatus, .statusValue = 0x00}), EXIT_OPERATION_FAILED);
  EXPECT_EQ(run.err.text(), "Status register REFUSED : SRWD [1],X,X,X,BP1[1]BP0[1],WEL[1],WIP[0]\n");
  EXPECT_EQ(run({.kind = Kind::EraseSector, .address = 0}), EXIT_OPERATION_FAILED);
  EXPECT_NE(run.err.text().find("SRWD [1]: while the write-protect pin is held low the status register cannot be "
                                "written either.\n"),
            std::string::npos);
}

// A write of only what changed takes --verify for a compare of the whole range; a page that does
// not verify fails the run without sending the user to --erase, which it would not need.
TEST(CommandOperation, AChangedOnlyWriteVerifiesAndReportsAFailedPage) {
  ScriptRun run;
  const Bytes image = pattern(0x3000);
  std::copy(image.begin(), image.end(), run.chip().memory().begin() + 0x1000);
  Bytes changed = image;
  changed[0x10] = 0x00;
  changed[0x2345] = 0xFF;
  run.writeFile("in.bin", changed);
  const OperationOptions write{
      .kind = Kind::Write, .file = run.file("in.bin"), .address = 0x1000, .verify = true, .changedOnly = true};
  EXPECT_EQ(run(write), EXIT_OPERATION_OK);
  EXPECT_TRUE(std::equal(changed.begin(), changed.end(), run.chip().memory().begin() + 0x1000));
  const std::string out = run.out.text();
  EXPECT_NE(out.find("Program OK\nChanged only: programmed "), std::string::npos) << out;
  EXPECT_NE(out.find("EEPROM matches file, all OK\n"), std::string::npos) << out;

  run.chip().setFaults({.stuckAddress = 0x1234, .stuckBits = 0x01});
  run.chip().memory()[0x1234] = 0xFF;
  changed[0x234] = 0x00;
  run.writeFile("in.bin", changed);
  EXPECT_EQ(run(write), EXIT_OPERATION_FAILED);
  EXPECT_EQ(run.err.text(), "Program failure at address 00001234, should be 00 but is 01\n");
}

// The simulated chip's image is its memory: a write the file no longer takes fails at the page
// where it happens, after the reason, and never shows "Program OK".
TEST(CommandOperation, AWriteTheChipImageDoesNotTakeFailsWhereItHappens) {
  ScriptRun run;
  run.writeFile("chip.img", Bytes(kChipSize, 0x00));
  std::string error;
  ASSERT_TRUE(run.chip().attachImage(run.file("chip.img"), error)) << error;
  run.chip().tellImageFailures([&run](const std::string& reason) { run.output.Report(reason, Severity::Failure); });
  testing::refuseImageWrites(run.file("chip.img"));
  run.writeFile("in.bin", Bytes(0x10, 0x5A));
  EXPECT_EQ(run({.kind = Kind::Write, .file = run.file("in.bin"), .erase = true}), EXIT_OPERATION_FAILED);
  const std::string err = run.err.text();
  EXPECT_EQ(err.rfind("cannot save the chip image " + run.file("chip.img") + ": ", 0), 0u) << err;
  // The erase did not happen either, and a write with --erase is not sent to --erase.
  EXPECT_NE(err.find("\nProgram failure at address 00000000, should be 5a but is 00\n"), std::string::npos) << err;
  EXPECT_EQ(err.find("--erase"), std::string::npos) << err;
  EXPECT_EQ(run.out.text().find("Program OK"), std::string::npos);
}

// A write with --erase at an address off a sector boundary once wiped the rest of its sectors; it
// erases with the chip's smallest erase, so a chip with a 4 KB erase reads back the least.
TEST(CommandOperation, AnErasingWriteChangesNoByteOutsideItsRange) {
  const struct {
    const char* name;
    std::optional<JedecId> listed;  // empty: the default simulated chip, without a 4 KB erase
    const char* kept;
    const char* erased;
  } cases[] = {
      {"32 KB blocks", std::nullopt, "Keeping 00007f00 bytes of the sectors 00018000 - 0001ffff outside the file\n",
       "Erasing sector 00018000 - 0001ffff"},
      {"4 KB sectors", JedecId{0xEF, 0x40, 0x14},
       "Keeping 00001000 bytes of the sectors 0001f000 - 00020fff outside the file\n",
       "Erasing sector 0001f000 - 0001ffff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = c.listed ? ScriptRun(*FindChipById(*c.listed)) : ScriptRun();
    Bytes before(run.chip().size());
    for (std::size_t i = 0; i < before.size(); ++i) before[i] = static_cast<std::uint8_t>(i * 7 + 3);
    run.chip().memory() = before;
    const Bytes data = pattern(c.listed ? 0x1000 : 0x100);
    run.writeFile("in.bin", data);
    EXPECT_EQ(run({.kind = Kind::Write, .file = run.file("in.bin"), .address = 0x1F0F5, .erase = true, .verify = true}),
              EXIT_OPERATION_OK);
    Bytes expected = before;
    std::copy(data.begin(), data.end(), expected.begin() + 0x1F0F5);
    EXPECT_EQ(run.chip().memory(), expected);
    const std::string out = run.out.text();
    EXPECT_NE(out.find(c.kept), std::string::npos) << out;
    EXPECT_EQ(occurrences(out, c.erased), 1u) << out;
    EXPECT_EQ(occurrences(out, "Erasing sector"), c.listed ? 2u : 1u) << out;
    EXPECT_EQ(run.err.text(), "");
  }
}

}  // namespace
}  // namespace winkelvor
