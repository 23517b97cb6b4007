#include "programmer/app/command_operation.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "programmer/sim/simulated_adapter.h"
#include "programmer/flash/testing/flash_rig.h"
#include "programmer/port/lines.h"
#include "programmer/screenstuff/line_output.h"

namespace winkelvor {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Kind = OperationKind;

constexpr int kChipSize = 0x20000;  // a 128 KB chip keeps the runs short

// An output stream whose text can be read back.
struct Capture {
  std::FILE* stream = std::tmpfile();
  ~Capture() { std::fclose(stream); }
  std::string text() const {
    std::fflush(stream);
    std::rewind(stream);
    std::string all;
    for (int c; (c = std::fgetc(stream)) != EOF;) all.push_back(static_cast<char>(c));
    return all;
  }
};

// One command-line run against a simulated adapter on virtual time.
struct ScriptRun {
  platform::VirtualClock clock;
  SimulatedAdapter adapter;
  Capture out, err;
  LineOutput output;
  PortLink link{adapter, clock};
  FlashChip flash{link, output, testing::kTestLimits};
  ChipSession session{link, output, flash};
  fs::path dir = fs::temp_directory_path() / ("winkelvor_cli_" + std::to_string(::getpid()));

  using ChipMaker = std::function<std::unique_ptr<SpiFlashModel>(platform::Clock&)>;

  explicit ScriptRun(int signature = 0x10, bool terminal = false, std::int64_t fpgaBits = 0)
      : ScriptRun([signature](platform::Clock& time) { return testing::simulatedChip(signature, time); }, terminal,
                  fpgaBits) {}
  // A simulated chip of the table.
  explicit ScriptRun(const ChipInfo& listed)
      : ScriptRun([&listed](platform::Clock& time) { return std::make_unique<SpiFlashModel>(listed, time); }, false,
                  0) {}
  ScriptRun(const ChipMaker& makeChip, bool terminal, std::int64_t fpgaBits)
      : adapter(clock, makeChip(clock), fpgaBits > 0 ? std::make_unique<FpgaModel>(clock, fpgaBits) : nullptr),
        output({out.stream, terminal}, {err.stream, terminal}) {
    fs::create_directories(dir);
    link.InitPort();
  }
  ~ScriptRun() { fs::remove_all(dir); }

  SpiFlashModel& chip() { return *adapter.chip(); }
  std::string file(const std::string& name) const { return (dir / name).string(); }
  void writeFile(const std::string& name, const Bytes& bytes) const {
    std::ofstream(file(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  Bytes readFile(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  int operator()(const OperationOptions& options) { return RunOperation(options, session); }
};

Bytes pattern(std::size_t count) {
  Bytes data(count);
  for (std::size_t i = 0; i < count; ++i) data[i] = static_cast<std::uint8_t>(i * 29 + (i >> 8));
  return data;
}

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
  EXPECT_EQ(run.adapter.lines(), LINES_OFF);

  // Reading it back goes through the same checks and writes the file whole.
  EXPECT_EQ(run({.kind = Kind::Read, .file = run.file("back.bin"), .address = 0x100, .length = 0x200}), EXIT_OPERATION_OK);
  EXPECT_EQ(run.readFile("back.bin"), Bytes(image.begin() + 0x100, image.begin() + 0x300));
}

TEST(CommandOperation, AStuckBitIsOnePlainFailureLineAndStatusOne) {
  ScriptRun run;
  run.chip().setFaults({.stuckAddress = 0x1234, .stuckBits = 0x01});
  run.writeFile("zeros.bin", Bytes(0x2000, 0x00));
  EXPECT_EQ(run({.kind = Kind::Write, .file = run.file("zeros.bin"), .verify = true}), EXIT_OPERATION_FAILED);
  EXPECT_EQ(run.err.text(), "Program failure at address 00001234, should be 00 but is 01\n");
  EXPECT_EQ(run.out.text().find("Program OK"), std::string::npos);
  EXPECT_EQ(run.out.text().find('\033'), std::string::npos);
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

// How often a text stands in another.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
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

TEST(CommandOperation, OutcomesAndExitStatus) {
  const struct {
    const char* name;
    int signature;
    OperationOptions options;
    int status;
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run(c.signature);
    if (c.signature == 0x10) {
      run.chip().memory()[0x10010] = 0x00;
      if (std::string(c.name) == "protected chip") run.chip().protectAll();
    }
    run.writeFile("zeros.bin", Bytes(16, 0x00));
    OperationOptions options = c.options;
    if (options.file == "zeros.bin") options.file = run.file("zeros.bin");
    EXPECT_EQ(run(options), c.status);
    EXPECT_EQ(run.err.text(), c.error);
  }
}

TEST(CommandOperation, EraseSectorAndIdentifyAndStatusResults) {
  ScriptRun run;
  run.chip().memory().assign(kChipSize, 0x00);
  // The 128 KB chip's sectors are 32 KB.
  EXPECT_EQ(run({.kind = Kind::EraseSector, .address = 0x17FFF}), EXIT_OPERATION_OK);
  EXPECT_EQ(run.chip().memory()[0x10000], 0xFF);
  EXPECT_EQ(run.chip().memory()[0x17FFF], 0xFF);
  EXPECT_EQ(run.chip().memory()[0xFFFF], 0x00);
  EXPECT_EQ(run.chip().memory()[0x18000], 0x00);
  EXPECT_EQ(run({.kind = Kind::Identify}), EXIT_OPERATION_OK);
  EXPECT_EQ(run({.kind = Kind::Status}), EXIT_OPERATION_OK);
  const std::string out = run.out.text();
  EXPECT_NE(out.find("Erasing sector 00010000 - 00017fff\n"), std::string::npos) << out;
  EXPECT_NE(out.find("IdentifyChip() - ID : 10\nJEDEC Command returned 20 20 11\nChip power ON\nChip size : 128 Kbyte\n"),
            std::string::npos);
  EXPECT_NE(out.find("Status register READ : SRWD [0],X,X,X,BP1[0]BP0[0],WEL[0],WIP[0]\n"), std::string::npos);
}

TEST(CommandOperation, AForcedSizeIsTheSizeTheOperationsWorkIn) {
  ScriptRun run(0x14);
  run.flash.ForceSize(0x40000);
  EXPECT_EQ(run({.kind = Kind::Identify}), EXIT_OPERATION_OK);
  EXPECT_NE(run.out.text().find("Chip size forced to 256 Kbyte.\nChip power ON\nChip size : 256 Kbyte\n"),
            std::string::npos)
      << run.out.text();
  EXPECT_EQ(run({.kind = Kind::EraseSector, .address = 0x40000}), EXIT_BAD_USAGE);
}

TEST(CommandOperation, AnFpgaLoadKeepsTheFpgaLinesAndReportsItsOutcome) {
  ScriptRun run(-1, false, 128);
  run.writeFile("config.bit", Bytes(16, 0x00));  // its last four bytes are no CRC of the rest
  EXPECT_EQ(run({.kind = Kind::Fpga, .file = run.file("config.bit")}), EXIT_OPERATION_FAILED);
  EXPECT_EQ(run.err.text(), "FPGA reports CRC error !\n");
  EXPECT_NE(run.out.text().find("Ensure NO EEPROM is inserted !\nFPGA /PROGRAM pulsed.\n"), std::string::npos);
  EXPECT_EQ(run.adapter.lines() & 0x38, LINES_FPGA_IDLE & 0x38);  // not switched off at the end
}

TEST(CommandOperation, OnATerminalLinesAreColouredAndProgressShown) {
  ScriptRun run(0x10, true);
  run.chip().memory()[0x30] = 0x00;
  EXPECT_EQ(run({.kind = Kind::Status}), EXIT_OPERATION_OK);
  EXPECT_EQ(run({.kind = Kind::BlankCheck, .length = 0x20}), EXIT_OPERATION_OK);
  EXPECT_EQ(run({.kind = Kind::BlankCheck, .length = 0x40}), EXIT_OPERATION_FAILED);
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
  const long long expected = (run.chip().chip().chipErase.count() + 999'999) / 1'000'000;
  const long long taken = run.chip().bulkEraseUs() / 1'000'000;
  ASSERT_GE(taken, 2) << "a chip that takes seconds shows them one by one";
  std::string lines;
  for (long long second = 0; second <= taken; ++second)
    lines += "\rErasing : " + std::to_string(second) + " s of about " + std::to_string(expected) + " s";
  EXPECT_EQ(run.err.text(), lines + "\n");

  ScriptRun write(0x10, true);
  write.writeFile("in.bin", pattern(0x10));
  EXPECT_EQ(write({.kind = Kind::Write, .file = write.file("in.bin"), .erase = true}), EXIT_OPERATION_OK);
  EXPECT_NE(write.err.text().find(" s\n\rProgramming : "), std::string::npos) << write.err.text();
}

}  // namespace
}  // namespace winkelvor
