#include "programmer/app/command_line.h"

#include <gtest/gtest.h>

namespace winkelvor {
namespace {

TEST(CommandLine, PortIsHexadecimalAndFullScreenAnyNonZeroNumber) {
  const struct {
    std::vector<std::string> args;
    int port;
    bool fullScreen;
  } cases[] = {
      {{}, 0x378, false},          {{"278"}, 0x278, false},       {{"0x278"}, 0x278, false},
      {{"0X278"}, 0x278, false},   {{"-1"}, 0xFFFF, false},       {{"-0x10"}, 0xFFF0, false},
      {{"3bc", "1"}, 0x3BC, true}, {{"378", "0"}, 0x378, false},  {{"12345"}, 0x2345, false},
      {{"378", "-2"}, 0x378, true},
      // Any number of digits: only the low 16 bits make the address.
      {{"80000378"}, 0x378, false}, {{"FFFFFFFF"}, 0xFFFF, false}, {{"123456789abcdef0123456789abc0278"}, 0x278, false},
  };
  for (const auto& c : cases) {
    CommandLine commandLine;
    std::string error;
    ASSERT_TRUE(parseCommandLine(c.args, commandLine, error)) << error;
    EXPECT_EQ(commandLine.portBase, c.port);
    EXPECT_EQ(commandLine.fullScreen, c.fullScreen);
    EXPECT_FALSE(commandLine.simulate);
  }
}

TEST(CommandLine, SimulatedAdapterOptions) {
  CommandLine commandLine;
  std::string error;
  ASSERT_TRUE(parseCommandLine({"--simulate=chip.img", "--chip=10", "278"}, commandLine, error));
  EXPECT_TRUE(commandLine.simulate);
  EXPECT_EQ(commandLine.imagePath, "chip.img");
  EXPECT_EQ(commandLine.chipSignature, 0x10);
  EXPECT_TRUE(commandLine.chipInSocket);
  ASSERT_TRUE(parseCommandLine({"--chip=0X16"}, commandLine, error)) << error;
  EXPECT_EQ(commandLine.chipSignature, 0x16);
  EXPECT_EQ(commandLine.portBase, 0x278);

  CommandLine empty;
  ASSERT_TRUE(parseCommandLine({"--simulate", "--chip=none"}, empty, error));
  EXPECT_TRUE(empty.imagePath.empty());
  EXPECT_FALSE(empty.chipInSocket);
  EXPECT_EQ(CommandLine{}.chipSignature, 0x14);

  CommandLine listed;
  ASSERT_TRUE(parseCommandLine({"--simulate-chip=ef4017", "--chip-size=D262144", "--fpga-bits=64"}, listed, error))
      << error;
  EXPECT_TRUE(listed.simulate);
  EXPECT_EQ(listed.fpgaBits, 64) << "a decimal number";
  EXPECT_EQ(listed.simulatedChipId, (JedecId{0xEF, 0x40, 0x17}));
  EXPECT_EQ(listed.chipSize, 0x40000);
  EXPECT_FALSE(CommandLine{}.chipSize);
  EXPECT_TRUE(listed.simulatedChipSfdp);
  CommandLine older;
  ASSERT_TRUE(parseCommandLine({"--simulate-chip=C22017,no-sfdp"}, older, error)) << error;
  EXPECT_EQ(older.simulatedChipId, (JedecId{0xC2, 0x20, 0x17}));
  EXPECT_FALSE(older.simulatedChipSfdp);

  CommandLine device;
  ASSERT_TRUE(parseCommandLine({"--device=/dev/parport1", "--identify"}, device, error));
  EXPECT_EQ(device.devicePath, "/dev/parport1");
  EXPECT_FALSE(device.simulate);
}

// The simulated chip's busy times pass at once unless real timing is asked for; real hardware
// always takes real time.
TEST(CommandLine, SimulationRunsOnVirtualTimeUnlessAskedForReal) {
  const struct {
    std::vector<std::string> args;
    bool simulate;
    bool virtualTime;
  } cases[] = {
      {{"--simulate"}, true, true},
      {{"--simulate-chip=EF4018", "--simulate-timing=virtual"}, true, true},
      {{"--simulate=chip.img", "--simulate-timing=real"}, true, false},
      {{"--simulate-timing=real"}, true, false},
      {{"--device=/dev/parport0"}, false, false},
      {{}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
    CommandLine commandLine;
    std::string error;
    ASSERT_TRUE(parseCommandLine(c.args, commandLine, error)) << error;
    EXPECT_EQ(commandLine.simulate, c.simulate);
    const std::unique_ptr<platform::Clock> clock = ClockFor(commandLine);
    if (!c.virtualTime) {
      EXPECT_NE(dynamic_cast<platform::SteadyClock*>(clock.get()), nullptr);
      continue;
    }
    // A minute of the chip's time, at once: a real clock would sleep through it.
    clock->waitMs(60'000);
    EXPECT_EQ(clock->nowUs(), 60'000'000);
  }
}

TEST(CommandLine, UnusableArgumentsAreRefused) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"zz"}, {"--chip=18"}, {"--chip=x"}, {"--simulate="}, {"--bogus"}, {"1", "2", "3"},
        {"--device="}, {"--device=/dev/parport0", "--simulate"},
        // Anything after a number is a typing error, not the end of the number.
        {"378x"}, {"378", "1x"}, {"378", "x"}, {"--chip=14z"}, {"--fpga-bits=64k"},
        // A signature is one byte: what a listed one would be in its low byte is no signature.
        {"--chip=110"}, {"--chip=114"},
        // Only listed chips are simulated; sizes are whole 64 KB blocks within three address bytes.
        {"--simulate-chip=EF40"}, {"--simulate-chip=1F8602"}, {"--simulate-chip=EF40170"}, {"--chip=10", "--simulate-chip=EF4017"},
        {"--simulate-chip=EF4017,sfdp"}, {"--simulate-chip=,no-sfdp"},
        {"--chip-size=12345"}, {"--chip-size=0"}, {"--chip-size=2000000"}, {"--chip-size=40000k"},
        {"--simulate-timing=fast"}, {"--simulate-timing="}, {"--simulate-timing=real", "--device=/dev/parport0"},
        // A signature is hexadecimal only (D16 is no decimal 16); switch and bit count are decimal only.
        {"--chip=D16"}, {"378", "a"}, {"378", "0x1"}, {"--fpga-bits=0x40"}, {"--fpga-bits=D64"}}) {
    CommandLine commandLine;
    std::string error;
    EXPECT_FALSE(parseCommandLine(args, commandLine, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}


TEST(CommandLine, OperationsTakeTheirValuesAndSettings) {
  using Kind = OperationKind;
  const struct {
    std::vector<std::string> args;
    OperationOptions expected;
  } cases[] = {
      {{"--identify"}, {.kind = Kind::Identify}},
      {{"--simulate", "--write", "a.bin", "--address", "10000", "--erase", "--verify", "--allow-truncation"},
       {.kind = Kind::Write, .file = "a.bin", .address = 0x10000, .erase = true, .verify = true,
        .allowTruncation = true}},
      {{"--write", "a.bin", "--changed-only", "--verify"},
       {.kind = Kind::Write, .file = "a.bin", .verify = true, .changedOnly = true}},
      {{"--read=b.bin", "--length=D100", "--address=0x20"}, {.kind = Kind::Read, .file = "b.bin", .address = 0x20, .length = 100}},
      // A small d is a hexadecimal digit; 0X as 0x; signs before the prefixes.
      {{"--read=b.bin", "--address=d100", "--length=0X10"}, {.kind = Kind::Read, .file = "b.bin", .address = 0xD100, .length = 0x10}},
      {{"--blank-check", "--length", "-0x1"}, {.kind = Kind::BlankCheck, .length = -1}},
      {{"--blank-check", "--length", "D-2"}, {.kind = Kind::BlankCheck, .length = -2}},
      {{"--compare", "c.bin", "278"}, {.kind = Kind::Compare, .file = "c.bin"}},
      {{"--blank-check", "--length", "-1"}, {.kind = Kind::BlankCheck, .length = -1}},
      {{"--blank-check", "--length", "0"}, {.kind = Kind::BlankCheck, .length = 0}},
      {{"--erase-sector", "1F0000"}, {.kind = Kind::EraseSector, .address = 0x1F0000}},
      {{"--erase-chip"}, {.kind = Kind::EraseChip}},
      {{"--status"}, {.kind = Kind::Status}},
      {{"--write-status", "9c"}, {.kind = Kind::WriteStatus, .statusValue = 0x9C}},
      {{"--fpga", "--d.bit"}, {.kind = Kind::Fpga, .file = "--d.bit"}},
  };
  for (const auto& c : cases) {
    CommandLine commandLine;
    std::string error;
    ASSERT_TRUE(parseCommandLine(c.args, commandLine, error)) << c.args[0] << ": " << error;
    const OperationOptions& got = commandLine.operation;
    EXPECT_EQ(got.kind, c.expected.kind) << c.args[0];
    EXPECT_EQ(got.file, c.expected.file) << c.args[0];
    EXPECT_EQ(got.address, c.expected.address) << c.args[0];
    EXPECT_EQ(got.length, c.expected.length) << c.args[0];
    EXPECT_EQ(got.erase, c.expected.erase) << c.args[0];
    EXPECT_EQ(got.verify, c.expected.verify) << c.args[0];
    EXPECT_EQ(got.changedOnly, c.expected.changedOnly) << c.args[0];
    EXPECT_EQ(got.allowTruncation, c.expected.allowTruncation) << c.args[0];
    EXPECT_EQ(got.statusValue, c.expected.statusValue) << c.args[0];
  }
}

TEST(CommandLine, OperationsThatCannotBeRunAreRefused) {
  const std::vector<std::string> refused[] = {
      {"--read"},                           // no file
      {"--read="},                          //
      {"--write", "a", "--address", "zz"},  // no number
      {"--erase-sector", "xyz"},
      {"--identify", "--status"},           // one operation per run
      {"--identify=1"},
      {"--address", "10"},                  // settings without their operation
      {"--compare", "a", "--length", "10"},
      {"--read", "a", "--erase"},
      {"--verify"},
      {"--read", "a", "--allow-truncation"},
      {"--compare", "a", "--changed-only"},
      {"--write", "a", "--changed-only", "--erase"},  // it erases only where it must
      {"--write-status", "100"},                   // a byte only
      {"--write-status", "-1"},
      {"--write-status"},
      {"--erase-sector", "10", "--address", "20"},
      {"--write", "a", "--address", "100000000"},  // beyond the integers
      {"--erase-sector", "2OOOO"},                 // anything after the number (a letter O here)
      {"--read", "a", "--length", "10k"},
      {"--write", "a", "--address=D12x"},
      {"--write", "a", "--address=D0x10"},          // a decimal number has no 0x
      {"--write", "a", "--address=0x"},             // a prefix without digits
      {"--write", "a", "--address=10000000000000020"},  // past 64 bits, even where the rest is small
  };
  for (const std::vector<std::string>& args : refused) {
    CommandLine commandLine;
    std::string error;
    EXPECT_FALSE(parseCommandLine(args, commandLine, error)) << args[0] << " " << args.size();
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace winkelvor
