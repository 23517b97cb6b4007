#pragma once

#include <ostream>

#include "editor/batch/batch_plan.h"
#include "editor/commands/no_workspace.h"
#include "editor/commands/picture_cache.h"
#include "editor/data/document.h"

namespace editor {

// The steps of one batch run on one document: each its command, answered from the arguments.
// Messages go to `err` in the editor's words.
class BatchSession {
 public:
  BatchSession(Document& document, std::ostream& err) : document_(document), err_(err) {}

  // Performs the step; false (after saying why) when it failed.
  bool perform(const BatchStep& step);

 private:
  Document& document_;
  std::ostream& err_;
  NoWorkspace workspace_;
  PictureCache pictures_;
};

}  // namespace editor
