/*
 * Follows the fault names from parser to command line to simulated hardware. The first test covers
 * each name and its help line, the second the lists that are accepted or refused, and the third
 * the effect on the models.
 */
#include "programmer/app/simulated_faults.h"

#include <gtest/gtest.h>

#include "platform/clock/clock.h"
#include "programmer/app/command_line.h"

namespace winkelvor {
namespace {

TEST(SimulatedFaults, EveryNameSetsItsFaultAndHelpListsIt) {
  const struct {
    const char* name;
    bool (*set)(const SimulatedFaults&);
  } cases[] = {
      {"empty-socket", [](const SimulatedFaults& f) { return f.emptySocket; }},
      {"deaf", [](const SimulatedFaults& f) { return f.flash.deaf; }},
      {"stuck-busy", [](const SimulatedFaults& f) { return f.flash.stuckBusy; }},
      {"stuck-bit", [](const SimulatedFaults& f) { return f.flash.stuckAddress == 0 && f.flash.stuckBits == 0x01; }},
      {"flaky-page", [](const SimulatedFaults& f) { return f.flash.flakyFirstProgram; }},
      {"block-protect", [](const SimulatedFaults& f) { return f.blockProtected; }},
      {"wp-pin", [](const SimulatedFaults& f) { return f.flash.writeProtectPin; }},
      {"fpga-no-init", [](const SimulatedFaults& f) { return f.fpga.initStaysLow; }},
      {"fpga-no-done", [](const SimulatedFaults& f) { return f.fpga.doneStaysLow; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedFaults faults;
    // Checked before parsing too, so a flag that was set from the start could not pass for the
    // parser's work.
    EXPECT_FALSE(c.set(faults));
    std::string error;
    ASSERT_TRUE(parseSimulatedFaults(c.name, faults, error)) << error;
    EXPECT_TRUE(c.set(faults));
    // The spaces around the name tie the match to its own column in the help, not to a mention
    // within other text.
    EXPECT_NE(usageText().find(std::string("    ") + c.name + " "), std::string::npos);
  }
}

TEST(SimulatedFaults, CommandLineTakesAListAndRefusesWhatItCannotUse) {
  CommandLine commandLine;
  std::string error;
  // Faults from repeated options add up, and they turn simulation on without --simulate. The FPGA
  // fault is accepted because --fpga-bits is given as well.
  ASSERT_TRUE(parseCommandLine({"--simulate-fault=deaf,wp-pin", "--simulate-fault=fpga-no-done", "--fpga-bits=64"},
                               commandLine, error))
      << error;
  EXPECT_TRUE(commandLine.simulate);
  EXPECT_TRUE(commandLine.faults.flash.deaf);
  EXPECT_TRUE(commandLine.faults.flash.writeProtectPin);
  EXPECT_TRUE(commandLine.faults.fpga.doneStaysLow);
  EXPECT_FALSE(commandLine.faults.flash.stuckBusy);

  // In order: an empty list, an empty last name, an empty middle name, wrong case, and an FPGA
  // fault without --fpga-bits.
  for (const char* arg : {"--simulate-fault=", "--simulate-fault=deaf,", "--simulate-fault=deaf,,wp-pin",
                          "--simulate-fault=Deaf", "--simulate-fault=fpga-no-init"}) {
    CommandLine refused;
    // Cleared so that a message from the round before cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(parseCommandLine({arg}, refused, error)) << arg;
    EXPECT_FALSE(error.empty()) << arg;
  }
}

TEST(SimulatedFaults, AppliedToTheSimulatedHardware) {
  platform::VirtualClock clock;
  SpiFlashModel chip(0x14, clock);
  FpgaModel fpga(clock, 64);
  SimulatedFaults faults;
  std::string error;
  ASSERT_TRUE(parseSimulatedFaults("block-protect,fpga-no-init", faults, error));
  applySimulatedFaults(faults, &chip, &fpga);
  EXPECT_EQ(chip.status(), 0x1C);
  fpga.drive(false, false, false);
  fpga.drive(true, false, false);
  // Far longer than clearing takes, so INIT is still low because of the fault and not because it
  // was read too early. The time is virtual.
  clock.spendUs(FpgaModel::kClearingUs * 10);
  EXPECT_FALSE(fpga.init());
  applySimulatedFaults(faults, nullptr, nullptr);  // an empty socket and no FPGA
}

}  // namespace
}  // namespace winkelvor
