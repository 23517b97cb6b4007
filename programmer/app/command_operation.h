#pragma once

#include "programmer/app/operation_options.h"
#include "programmer/app/programmer.h"
#include "programmer/flash/flash_chip.h"
#include "programmer/screenstuff/line_screen.h"

namespace winkelvor {

inline constexpr int EXIT_OPERATION_OK = 0;
inline constexpr int EXIT_OPERATION_FAILED = 1;
inline constexpr int EXIT_BAD_USAGE = 2;

// Runs one operation without the menu, through the menu's own steps and checks: the chip is
// powered and identified first, the address checked against it, and the port left as the menu's
// exit leaves it. The programmer must report to the line screen. Returns the exit status: an
// address outside the chip is bad usage, anything reported in red a failure.
int RunOperation(const OperationOptions& options, Programmer& programmer, FlashChip& flash, LineScreen& screen);

}  // namespace winkelvor
