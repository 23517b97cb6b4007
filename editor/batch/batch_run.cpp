/*
 * Parses the command line into a plan and acts on its kind: help and a usage error end at once
 * with status 0 and 2, while a list of steps is carried out in order on one new document.
 */
#include "editor/batch/batch_run.h"

#include <memory>
#include <new>

#include "editor/batch/batch_session.h"
#include "editor/operations/whole_document.h"

namespace editor {

int runBatchSteps(const std::vector<BatchStep>& steps, std::ostream& err) {
  std::unique_ptr<Document> document;
  try {
    document = std::make_unique<Document>(std::make_unique<ProjectData>());
  } catch (const std::bad_alloc&) {
    err << kNoMemoryToStart << "\n";
    return 1;
  }
  startNewProject(*document);
  // One session serves the whole run, so its picture cache outlives the single step.
  BatchSession session(*document, err);
  for (const BatchStep& step : steps)
    if (!session.perform(step)) return 1;
  return 0;
}

int batchMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const BatchPlan plan = parseBatchArguments(args);
  if (std::holds_alternative<BatchHelp>(plan)) {
    out << batchHelp();
    return 0;
  }
  if (const auto* usage = std::get_if<BatchUsageError>(&plan)) {
    err << usage->message << "\n" << kBatchUsage << "\n";
    return 2;
  }
  return runBatchSteps(std::get<std::vector<BatchStep>>(plan), err);
}

}  // namespace editor
