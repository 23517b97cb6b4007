#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/gui/gui.h"

namespace editor {

// One step of a batch run: what the user would do in the window, with the answers for every
// dialog it brings up.
struct BatchStep {
  enum class Kind {
    Menu,        // choose menu item `id`
    Control,     // set gadget `id` to `value` and let it report the change
    TriggerMap,  // tick "Use Trigger Map" when `value` is 1, untick it when 0
  };
  std::string option;  // the argument that asked for it, for messages
  Kind kind = Kind::Menu;
  int id = 0;
  int value = 0;
  std::vector<std::string> files;                   // file dialog answers, in order
  std::vector<std::optional<std::string>> inputs;   // input box answers; nothing takes the proposal
  std::map<std::string, gui::Answer> questions;     // question answers by caption
  bool quietQuestions = false;                      // the next step asks and prints the same
  bool allowTruncation = false;                     // a warning that data was left out is no failure
};

// What the command line asks for: help, a bad argument, or the steps of a run.
struct BatchHelp {};
struct BatchUsageError {
  std::string message;
};
using BatchPlan = std::variant<BatchHelp, BatchUsageError, std::vector<BatchStep>>;

// Reads the arguments after the program name; the first must be --batch (or --help).
BatchPlan parseBatchArguments(const std::vector<std::string>& args);

extern const char* const kBatchUsage;
std::string batchHelp();

}  // namespace editor
