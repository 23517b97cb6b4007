#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "editor/batch/batch_plan.h"

namespace editor {

// Runs the steps on a new document, each as the editor's command it stands for, with the
// answers the step carries. Messages go to `err` in the editor's words. Stops at the first step
// that fails; returns the exit status (0 or 1).
int runBatchSteps(const std::vector<BatchStep>& steps, std::ostream& err);

// mosaiker's command line when it starts with --batch or --help: help to `out`, messages and
// usage to `err`; returns the exit status.
int batchMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace editor
