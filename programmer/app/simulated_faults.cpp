/*
 * Turns fault names from the command line into flags, and passes those flags to the simulated
 * parts. One table serves both the parser and the help text, so a new entry appears in both.
 * Parsing only fills in SimulatedFaults; nothing changes in a model until the faults are applied.
 */
#include "programmer/app/simulated_faults.h"

namespace winkelvor {
namespace {

struct FaultName {
  const char* name;
  const char* meaning;
  // A plain function pointer is enough because the lambdas capture nothing, which also lets the
  // table be constexpr.
  void (*apply)(SimulatedFaults&);
};

constexpr FaultName kFaults[] = {
    {"empty-socket", "no chip in the socket", [](SimulatedFaults& f) { f.emptySocket = true; }},
    {"deaf", "write enable never takes (no program, erase or status write)",
     [](SimulatedFaults& f) { f.flash.deaf = true; }},
    {"stuck-busy", "busy for ever once an erase or program has begun",
     [](SimulatedFaults& f) { f.flash.stuckBusy = true; }},
    {"stuck-bit", "bit 0 of the byte at 000000 will not program",
     [](SimulatedFaults& f) {
       f.flash.stuckAddress = 0;
       f.flash.stuckBits = 0x01;
     }},
    {"flaky-page", "the first page after power-on fails its first verify",
     [](SimulatedFaults& f) { f.flash.flakyFirstProgram = true; }},
    {"block-protect", "comes with all block-protect bits set (whole chip guarded)",
     [](SimulatedFaults& f) { f.blockProtected = true; }},
    {"wp-pin", "write-protect pin low: with SRWD set, status writes refused",
     [](SimulatedFaults& f) { f.flash.writeProtectPin = true; }},
    {"fpga-no-init", "the FPGA never raises INIT (with --fpga-bits)",
     [](SimulatedFaults& f) { f.fpga.initStaysLow = true; }},
    {"fpga-no-done", "the FPGA never raises DONE (with --fpga-bits)",
     [](SimulatedFaults& f) { f.fpga.doneStaysLow = true; }},
};

}  // namespace

bool parseSimulatedFaults(std::string_view names, SimulatedFaults& faults, std::string& error) {
  for (;;) {
    const std::size_t comma = names.find(',');
    // Without a comma, the count is npos and the whole rest is the name. For "deaf,wp-pin" the
    // rounds see "deaf", then "wp-pin".
    const std::string_view name = names.substr(0, comma);
    const FaultName* found = nullptr;
    for (const FaultName& fault : kFaults)
      if (name == fault.name) found = &fault;
    if (found == nullptr) {
      error = "unknown simulated fault \"" + std::string(name) + "\" (see --help)";
      return false;
    }
    // Applied at once, so names before an unknown one stay set although the call returns false.
    found->apply(faults);
    if (comma == std::string_view::npos) return true;
    // After a trailing comma this leaves an empty name, which the next round refuses.
    names.remove_prefix(comma + 1);
  }
}

void applySimulatedFaults(const SimulatedFaults& faults, SpiFlashModel* chip, FpgaModel* fpga) {
  // The emptySocket flag is not acted on here: an empty socket is a null chip.
  if (chip != nullptr) {
    chip->setFaults(faults.flash);
    if (faults.blockProtected) chip->protectAll();
  }
  if (fpga != nullptr) fpga->setFaults(faults.fpga);
}

const std::string& simulatedFaultsHelp() {
  static const std::string help = [] {
    std::string text;
    for (const FaultName& fault : kFaults) {
      std::string name = "    " + std::string(fault.name);
      // Pads to a fixed column. The longest name, of 13 characters, ends at 17 and leaves one
      // space; one over 14 would be cut.
      name.resize(18, ' ');
      text += name + fault.meaning + "\n";
    }
    return text;
  }();
  return help;
}

}  // namespace winkelvor
