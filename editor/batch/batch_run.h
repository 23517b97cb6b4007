#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "editor/batch/batch_plan.h"
#include "platform/gui/batch_toolkit.h"

namespace editor {

// Runs the steps on a started editor over the batch toolkit, each step as the menu command or
// control change it stands for. Stops at the first step that shows an error; returns the exit
// status (0 or 1).
int runBatchSteps(const std::vector<BatchStep>& steps, gui::BatchToolkit& ui, std::ostream& err);

// mosaiker's command line when it starts with --batch or --help: help to `out`, messages and
// usage to `err`; returns the exit status.
int batchMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace editor
