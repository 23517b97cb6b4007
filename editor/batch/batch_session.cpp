/*
 * Carries out one step by calling the command of its table row, unless the row says the document
 * cannot take it now.
 */
#include "editor/batch/batch_session.h"

#include "editor/batch/batch_questions.h"

namespace editor {

bool BatchSession::perform(const BatchStep& step) {
  if (step.row->available && !step.row->available(document_)) {
    err_ << "mosaiker: " << step.option << " " << step.row->unavailable << "\n";
    return false;
  }
  // Made anew for each step, so neither answers nor a failure carry over to the next.
  BatchQuestions answers(step, err_);
  CommandScope scope{document_, answers, workspace_, pictures_};
  step.row->run(scope, step.argument);
  return !answers.stepFailed();
}

}  // namespace editor
