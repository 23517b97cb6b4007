/*
 * Powers and identifies the chip for the menu, and powers it off again. Identifying sets
 * ChipPages, the signature and a ChipBuffer of matching size; powering off clears all three.
 */
#include "programmer/app/input_file.h"
#include "programmer/app/programmer.h"
#include "programmer/screenstuff/attributes.h"

namespace winkelvor {

void Programmer::IdentifyAndPowerOn() {
  state_.FpgaMode = false;
  link_.PowerOn();
  state_.ChipPages = flash_.IdentifyChip(&state_.signature);
  flash_.ReadJedecId();
  screen_.ShowMessage("Chip power ON", ATTR_TEXT);
  screen_.DrawStatusLine(state_.signature, true);
  state_.ChipBuffer = {};
  if (state_.ChipPages != 0 && !tryAllocate(state_.ChipBuffer, static_cast<std::size_t>(state_.chipSize()))) {
    screen_.ShowMessage("Not enough memory for the chip buffer.", ATTR_ERROR);
    // Without a buffer the chip counts as not identified, so nonzero ChipPages also promises a
    // buffer.
    state_.ChipPages = 0;
  }
}

void Programmer::PowerOff() {
  state_.ChipBuffer = {};
  state_.ChipPages = 0;
  screen_.ShowMessage(state_.FpgaMode ? "FPGA prg='1' clk='0'" : "Chip power OFF", ATTR_TEXT);
  state_.signature = 0;
  screen_.DrawStatusLine(0, false);
  link_.PowerOff(state_.FpgaMode);
}

void Programmer::Exit() { PowerOff(); }

}  // namespace winkelvor
