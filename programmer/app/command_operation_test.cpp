/*
 * Runs whole operations against a simulated adapter and checks what a script would see: the exit
 * status, the text on both outputs, the files, and also the chip's memory and the port lines. Each
 * test builds a ScriptRun, prepares memory or files through it and calls it with OperationOptions;
 * the call returns the exit status. Text gathers in run.out and run.err over all calls on one
 * ScriptRun, so a test with several calls compares their joined output or searches it for a part.
 * Many messages are compared word for word, so a changed wording has to be changed here as well.
 */
#include "programmer/app/command_operation.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programmer/app/testing/script_run.h"
#include "programmer/port/lines.h"

namespace winkelvor {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = OperationKind;
using testing::kChipSize;
using testing::pattern;
using testing::ScriptRun;

// The image fills the chip from the first byte to the last, so the erase, the programming and the
// compare all have to cover the full range.
TEST(CommandOperation, WriteAndVerifyGivesTheImageAndStatusZero) {
  ScriptRun run;
  run.chip().memory().assign(kChipSize, 0x00);  // only an erase makes room for the image
  const Bytes image = pattern(kChipSize);
  run.writeFile("image.bin", image);
  EXPECT_EQ(run({.kind = Kind::Write, .file = run.file("image.bin"), .erase = true, .verify = true}), EXIT_OPERATION_OK);
  EXPECT_EQ(run.chip().memory(), image);
  const std::string out = run.out.text();
  EXPECT_NE(out.find("Program OK\nEEPROM matches file, all OK\n"), std::string::npos) << out;
  EXPECT_EQ(run.err.text(), "");
  // RunOperation switches the port off after the operation, as leaving the menu would.
  EXPECT_EQ(run.adapter.lines(), LINES_OFF);

  // Reading it back goes through the same checks and writes the file whole.
  EXPECT_EQ(run({.kind = Kind::Read, .file = run.file("back.bin"), .address = 0x100, .length = 0x200}), EXIT_OPERATION_OK);
  // The range starts at 0x100 and is 0x200 long, so it ends before 0x300.
  EXPECT_EQ(run.readFile("back.bin"), Bytes(image.begin() + 0x100, image.begin() + 0x300));
}

// The simulated chip holds bit 0 of address 0x1234 at 1, so a programmed 00 reads back as 01. The
// read-back during programming finds it, and writeFile returns before the compare asked for by
// verify, which would otherwise report the same byte again.
TEST(CommandOperation, AStuckBitIsOnePlainFailureLineAndStatusOne) {
  ScriptRun run;
  run.chip().setFaults({.stuckAddress = 0x1234, .stuckBits = 0x01});
  run.writeFile("zeros.bin", Bytes(0x2000, 0x00));
  EXPECT_EQ(run({.kind = Kind::Write, .file = run.file("zeros.bin"), .verify = true}), EXIT_OPERATION_FAILED);
  EXPECT_EQ(run.err.text(), "Program failure at address 00001234, should be 00 but is 01\n");
  EXPECT_EQ(run.out.text().find("Program OK"), std::string::npos);
  // Without a terminal no colour codes may reach the output, since a script would have to strip
  // them.
  EXPECT_EQ(run.out.text().find('\033'), std::string::npos);
}

TEST(CommandOperation, OutcomesAndExitStatus) {
  const struct {
    const char* name;
    // -1 leaves the socket empty, which reads as signature ff; 0x10 is the 128 KB chip.
    int signature;
    OperationOptions options;
    int status;
    // An empty text demands that nothing at all was written to the error output.
    const char* error;  // the whole error output
  } cases[] = {
      {"address past the chip", 0x10, {.kind = Kind::Compare, .file = "x", .address = kChipSize + 1}, EXIT_BAD_USAGE,
       "Address is not valid.\n"},
      {"sector at the chip's end", 0x10, {.kind = Kind::EraseSector, .address = kChipSize}, EXIT_BAD_USAGE,
       "Address is not valid.\n"},
      {"negative address", 0x10, {.kind = Kind::BlankCheck, .address = -1}, EXIT_BAD_USAGE, "Address is not valid.\n"},
      {"empty socket", -1, {.kind = Kind::Identify}, EXIT_OPERATION_FAILED,
       "No known chip in the socket (signature ff).\n"},
      {"unknown chip", testing::kUnlistedSignature, {.kind = Kind::Status}, EXIT_OPERATION_FAILED,
       "No known chip in the socket (signature 30).\n"},
      {"missing file", 0x10, {.kind = Kind::Write, .file = "/nonexistent/in.bin"}, EXIT_OPERATION_FAILED,
       "Can not open INPUT file. /nonexistent/in.bin: No such file or directory\n"},
      {"missing FPGA file", -1, {.kind = Kind::Fpga, .file = "/nonexistent/fpga.bit"}, EXIT_OPERATION_FAILED,
       "Can not open INPUT file. /nonexistent/fpga.bit: No such file or directory\n"},
      {"not blank", 0x10, {.kind = Kind::BlankCheck}, EXIT_OPERATION_FAILED, "Range is NOT BLANK ! Address 00010010 = 00\n"},
      {"blank range", 0x10, {.kind = Kind::BlankCheck, .length = 0x10010}, EXIT_OPERATION_OK, ""},
      // As the menu does, a length of 0 is taken as the rest of the chip.
      {"zero length", 0x10, {.kind = Kind::BlankCheck, .length = 0}, EXIT_OPERATION_FAILED,
       "Range is NOT BLANK ! Address 00010010 = 00\n"},
      {"differs", 0x10, {.kind = Kind::Compare, .file = "zeros.bin", .address = 0x10000}, EXIT_OPERATION_FAILED,
       "Contents differ ! Address 00010000 Is ff should be 00\n"},
      {"identify", 0x10, {.kind = Kind::Identify}, EXIT_OPERATION_OK, ""},
      {"status", 0x10, {.kind = Kind::Status}, EXIT_OPERATION_OK, ""},
      {"protected chip", 0x10, {.kind = Kind::EraseChip}, EXIT_OPERATION_FAILED,
       "Failure: bulk erase at address 00000000 never started (chip never busy)\n"
       "Block protection is on (status 0e: BP1[1]BP0[1]): the guarded sectors take no program or erase until "
       "the status register is written.\n"},
  };
  // A new ScriptRun for each row keeps memory and protection from leaking into the next one. The
  // first row's file "x" does not have to exist, because the address is refused before the file is
  // opened. That row needs kChipSize + 1, as a compare may start at the chip's end, while a sector
  // erase is refused at kChipSize already.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run(c.signature);
    if (c.signature == 0x10) {
      // The one byte that is not blank. A check of length 0x10010 ends at 0x1000F, just before it,
      // and succeeds; a check of the whole chip stops at it. The compare at 0x10000 covers 16
      // bytes and ends before it too, so that row sees plain ff.
      run.chip().memory()[0x10010] = 0x00;
      if (std::string(c.name) == "protected chip") run.chip().protectAll();
    }
    run.writeFile("zeros.bin", Bytes(16, 0x00));
    OperationOptions options = c.options;
    // The table is written before the run and its directory exist, so the bare name is replaced by
    // the real path here.
    if (options.file == "zeros.bin") options.file = run.file("zeros.bin");
    EXPECT_EQ(run(options), c.status);
    EXPECT_EQ(run.err.text(), c.error);
  }
}

// A chip the table knows but refuses gets the one line that says why, not a second one calling
// the socket empty of known chips.
TEST(CommandOperation, ARefusedChipIsOneFailureLine) {
  // The pointer is used without a test, so this chip has to stay in the table.
  ScriptRun run(*FindChipById({0xBF, 0x25, 0x41}));
  EXPECT_EQ(run({.kind = Kind::Status}), EXIT_OPERATION_FAILED);
  EXPECT_EQ(run.err.text(), "SST25VF016B refused: it programs only by auto address increment.\n");
  // The lines are switched off even though the run ended at identification, before any operation.
  EXPECT_EQ(run.adapter.lines(), LINES_OFF);
}

// A compare that did not compare the whole file fails and claims no match.
TEST(CommandOperation, ComparesOfAnEmptyFileOrOnePastTheChipsEndFail) {
  const struct {
    const char* name;
    std::size_t fileSize;
    int address;
    const char* error;
  } cases[] = {
      {"empty", 0, 0, "The file is empty: nothing to compare.\n"},
      {"larger than the chip", kChipSize + 16, 0,
       "16 bytes of the file lie beyond the chip's end and were not compared.\n"},
      {"at the chip's size", 16, kChipSize, "16 bytes of the file lie beyond the chip's end and were not compared.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run;
    // The file is all FF like the erased chip, so no byte differs and the failure can come from
    // the length alone.
    run.writeFile("in.bin", Bytes(c.fileSize, 0xFF));
    // An address equal to the chip's size passes the address check, so the compare itself fails
    // with status 1 and not with bad usage.
    EXPECT_EQ(run({.kind = Kind::Compare, .file = run.file("in.bin"), .address = c.address}), EXIT_OPERATION_FAILED);
    EXPECT_EQ(run.err.text(), c.error);
    EXPECT_EQ(run.out.text().find("EEPROM matches file"), std::string::npos);
  }
}

TEST(CommandOperation, EraseSectorAndIdentifyAndStatusResults) {
  ScriptRun run;
  // With every byte at 0, the bytes an erase has touched stand out as FF.
  run.chip().memory().assign(kChipSize, 0x00);
  // The 128 KB chip's sectors are 32 KB.
  EXPECT_EQ(run({.kind = Kind::EraseSector, .address = 0x17FFF}), EXIT_OPERATION_OK);
  // The address given was the last byte of its sector. Clearing the low 15 bits of 0x17FFF gives
  // the start 0x10000, and setting them gives the end. The bytes on either side, 0xFFFF and
  // 0x18000, have to keep their 0.
  EXPECT_EQ(run.chip().memory()[0x10000], 0xFF);
  EXPECT_EQ(run.chip().memory()[0x17FFF], 0xFF);
  EXPECT_EQ(run.chip().memory()[0xFFFF], 0x00);
  EXPECT_EQ(run.chip().memory()[0x18000], 0x00);
  EXPECT_EQ(run({.kind = Kind::Identify}), EXIT_OPERATION_OK);
  EXPECT_EQ(run({.kind = Kind::Status}), EXIT_OPERATION_OK);
  const std::string out = run.out.text();
  EXPECT_NE(out.find("Erasing sector 00010000 - 00017fff\nSector 00010000 - 00017fff erased\n"), std::string::npos) << out;
  EXPECT_NE(out.find("IdentifyChip() - ID : 10\nJEDEC Command returned 20 20 11\nDevice: Micron M25P10-A, 128 Kbyte\n"
                     "Chip power ON\nChip size : 128 Kbyte\n"),
            std::string::npos);
  EXPECT_NE(out.find("Status register READ : SRWD [0],X,X,X,BP1[0]BP0[0],WEL[0],WIP[0]\n"), std::string::npos);
}

TEST(CommandOperation, AForcedSizeIsTheSizeTheOperationsWorkIn) {
  ScriptRun run(0x14);
  // The chip itself has 2 MB and is now taken as 256 KB.
  run.flash.ForceSize(0x40000);
  EXPECT_EQ(run({.kind = Kind::Identify}), EXIT_OPERATION_OK);
  EXPECT_NE(run.out.text().find("Chip size forced to 256 Kbyte.\nDevice: Micron M25P16, 256 Kbyte\nChip power ON\nChip size : 256 Kbyte\n"),
            std::string::npos)
      << run.out.text();
  // 0x40000 lies inside the real chip but is the first address past the forced size, so the
  // refusal shows which size the address check uses.
  EXPECT_EQ(run({.kind = Kind::EraseSector, .address = 0x40000}), EXIT_BAD_USAGE);
}

TEST(CommandOperation, AnFpgaLoadKeepsTheFpgaLinesAndReportsItsOutcome) {
  // No chip, no terminal, and an FPGA that takes 128 bits. That is exactly the 16 bytes of the
  // file, so the length is right and the CRC is what fails.
  ScriptRun run(-1, false, 128);
  run.writeFile("config.bit", Bytes(16, 0x00));  // its last four bytes are no CRC of the rest
  EXPECT_EQ(run({.kind = Kind::Fpga, .file = run.file("config.bit")}), EXIT_OPERATION_FAILED);
  EXPECT_EQ(run.err.text(), "FPGA reports CRC error !\n");
  EXPECT_NE(run.out.text().find("Ensure NO EEPROM is inserted !\nFPGA /PROGRAM pulsed.\n"), std::string::npos);
  // The mask limits the comparison to bits 3 to 5; the other lines may differ from the idle state.
  EXPECT_EQ(run.adapter.lines() & 0x38, LINES_FPGA_IDLE & 0x38);  // not switched off at the end
}

TEST(CommandOperation, OnATerminalLinesAreColouredAndProgressShown) {
  ScriptRun run(0x10, true);
  // The blank check of 0x20 bytes ends before this byte and succeeds; the one of 0x40 bytes
  // includes it and fails.
  run.chip().memory()[0x30] = 0x00;
  EXPECT_EQ(run({.kind = Kind::Status}), EXIT_OPERATION_OK);
  EXPECT_EQ(run({.kind = Kind::BlankCheck, .length = 0x20}), EXIT_OPERATION_OK);
  EXPECT_EQ(run({.kind = Kind::BlankCheck, .length = 0x40}), EXIT_OPERATION_FAILED);
  // Progress goes to the error output and leaves standard output to the results. Each step starts
  // with a carriage return to overwrite the one before, and a line break closes the progress
  // before the red failure line. The status run adds nothing here.
  EXPECT_EQ(run.err.text(),
            "\rBlank checking : 0.0%\rBlank checking : 100.0%\rBlank checking : 100.0%\n"
            "\rBlank checking : 0.0%\rBlank checking : 100.0%\n"
            "\033[91mRange is NOT BLANK ! Address 00000030 = 00\033[0m\n");
  const std::string out = run.out.text();
  EXPECT_NE(out.find("\nRange is totally blank\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\033[92mStatus register READ : "), std::string::npos) << out;
}

// An erase shows the seconds it has taken against the chip's worst case, once a second as it
// polls, on one line; the progress of another label starts a line of its own.
TEST(CommandOperation, OnATerminalAnEraseShowsItsTimeAgainstTheExpected) {
  ScriptRun run(0x14, true);
  EXPECT_EQ(run({.kind = Kind::EraseChip}), EXIT_OPERATION_OK);
  // The expected time is rounded up to whole seconds and the time taken is rounded down: 12.3
  // seconds would count as 13 expected and 12 taken.
  const long long expected = (run.chip().chip().chipErase.count() + 999'999) / 1'000'000;
  const long long taken = run.chip().bulkEraseUs() / 1'000'000;
  // With an erase shorter than this the loop below would build hardly any steps and the test would
  // show little.
  ASSERT_GE(taken, 2) << "a chip that takes seconds shows them one by one";
  std::string lines;
  // Second 0 is shown as well, so an erase that takes 12 full seconds gives 13 steps.
  for (long long second = 0; second <= taken; ++second)
    lines += "\rErasing : " + std::to_string(second) + " s of about " + std::to_string(expected) + " s";
  EXPECT_EQ(run.err.text(), lines + "\n");

  ScriptRun write(0x10, true);
  write.writeFile("in.bin", pattern(0x10));
  EXPECT_EQ(write({.kind = Kind::Write, .file = write.file("in.bin"), .erase = true}), EXIT_OPERATION_OK);
  // The line break between the two labels shows that the erase time was closed before the
  // programming progress began, so the one does not overwrite the other.
  EXPECT_NE(write.err.text().find(" s\n\rProgramming : "), std::string::npos) << write.err.text();
}

}  // namespace
}  // namespace winkelvor
