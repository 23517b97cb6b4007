#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "editor/commands/command_table.h"

namespace editor {

// One step of a batch run: a command of the table with the answers the arguments give to its
// questions, keyed as the questions are (nothing: the answer the dialog proposes).
struct BatchStep {
  std::string option;  // the argument that asked for it, for messages
  const CommandRow* row = nullptr;
  int argument = 0;
  std::map<std::string, std::string> answers;
};

// What the command line asks for: help, a bad argument, or the steps of a run.
struct BatchHelp {};
struct BatchUsageError {
  std::string message;
};
using BatchPlan = std::variant<BatchHelp, BatchUsageError, std::vector<BatchStep>>;

// Reads the arguments after the program name; the first must be --batch (or --help). Each step
// and each value is checked against its command's batch form before anything runs.
BatchPlan parseBatchArguments(const std::vector<std::string>& args);

extern const char* const kBatchUsage;
std::string batchHelp();

}  // namespace editor
