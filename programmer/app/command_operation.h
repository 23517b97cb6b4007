#pragma once

#include "programmer/app/chip_session.h"
#include "programmer/app/operation_options.h"

namespace winkelvor {

inline constexpr int EXIT_OPERATION_OK = 0;
inline constexpr int EXIT_OPERATION_FAILED = 1;
inline constexpr int EXIT_BAD_USAGE = 2;

// Runs one operation without the menu, through the menu's own steps and checks: the chip is
// powered and identified first, the address checked against it, and the port left as the menu's
// exit leaves it. Returns the exit status: an address outside the chip is bad usage, an operation
// that did not succeed a failure.
int RunOperation(const OperationOptions& options, ChipSession& session);

}  // namespace winkelvor
