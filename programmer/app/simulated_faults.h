#pragma once

#include <string>
#include <string_view>

#include "programmer/sim/fpga_model.h"
#include "programmer/sim/spi_flash_model.h"

namespace winkelvor {

// Faults given to the simulated adapter from the command line, so every error path of the
// programmer can be tried by hand.
struct SimulatedFaults {
  bool emptySocket = false;
  bool blockProtected = false;
  FlashFaults flash;
  FpgaFaults fpga;

  bool anyFpga() const { return fpga.initStaysLow || fpga.doneStaysLow; }
};

// Adds the faults of a comma-separated list of names; false with a one-line reason for an
// unknown or empty name.
bool parseSimulatedFaults(std::string_view names, SimulatedFaults& faults, std::string& error);
// Gives the simulated chip and FPGA their faults; either may be null.
void applySimulatedFaults(const SimulatedFaults& faults, SpiFlashModel* chip, FpgaModel* fpga);
// One help line per fault name.
const std::string& simulatedFaultsHelp();

}  // namespace winkelvor
