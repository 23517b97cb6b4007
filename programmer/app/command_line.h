#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/clock.h"
#include "programmer/app/operation_options.h"
#include "programmer/app/simulated_faults.h"
#include "programmer/chips/chip_table.h"

namespace winkelvor {

struct CommandLine {
  std::uint16_t portBase = 0x378;
  bool fullScreen = false;
  bool help = false;
  bool simulate = false;
  bool realTiming = false;          // --simulate-timing=real: the simulated chip's busy times take real time
  std::string devicePath;           // --device: the kernel's parallel-port device instead of port I/O
  std::string imagePath;            // the simulated chip's contents; empty keeps them in memory
  bool chipArgument = false;        // --chip was given
  bool chipInSocket = true;         // --chip=none empties the simulated socket
  std::uint8_t chipSignature = 0x14;
  std::optional<JedecId> simulatedChipId;  // --simulate-chip: the listed chip simulated instead
  bool simulatedChipSfdp = true;           // ",no-sfdp" after it: the chip answers no SFDP
  std::optional<std::int64_t> chipSize;    // --chip-size: the size every identification takes
  std::int64_t fpgaBits = 0;        // configuration length of the simulated FPGA; 0: none wired
  SimulatedFaults faults;
  OperationOptions operation;       // one operation to run instead of the menu
};

// False with a one-line reason when the arguments cannot be used.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& commandLine, std::string& error);
const std::string& usageText();
// Real hardware takes real time. The simulated adapter runs on virtual time unless asked not to:
// the chip's busy times pass as the program polls, and only the pauses meant for the eye sleep.
std::unique_ptr<platform::Clock> ClockFor(const CommandLine& commandLine);

}  // namespace winkelvor
