#include "programmer/app/programmer.h"

#include "programmer/screenstuff/attributes.h"

namespace winkelvor {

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
