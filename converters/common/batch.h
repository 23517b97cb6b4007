#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "converters/common/converter_program.h"

namespace converters {

// Exit statuses of batch mode.
constexpr int kBatchSuccess = 0;
constexpr int kBatchFailed = 1;
constexpr int kBatchBadOption = 2;

// Whether the command line (without the program name) asks for batch mode or its help, which
// run without a window or a display.
bool wantsBatch(const std::vector<std::string>& args);

// Runs the conversion given on the command line with no window: messages go to `err` with the
// texts of the message boxes, --help to `out`. Returns the exit status.
int runBatch(const ConverterProgram& program, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err);

}  // namespace converters
