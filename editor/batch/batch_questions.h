#pragma once

#include <ostream>
#include <set>
#include <string>

#include "editor/batch/batch_plan.h"
#include "editor/commands/questions.h"

namespace editor {

// The answers a batch step's arguments give to its command's questions. Messages go to `err` in
// the editor's words, each line ending in "\n"; a question the arguments leave unanswered (or
// whose answer is refused) fails the step.
class BatchQuestions final : public Questions {
 public:
  BatchQuestions(const BatchStep& step, std::ostream& err) : step_(step), err_(err) {}

  bool stepFailed() const { return failed_; }

  std::optional<int> number(const NumberQuestion& question, const std::string& proposal) override;
  std::optional<std::string> text(const TextQuestion& question, const std::string& proposal) override;
  std::string file(const FileQuestion& question) override;
  bool yesNo(const YesNoQuestion& question) override;
  // A batch run has no one to keep changes for.
  ChangesAnswer unsavedChanges(const std::string&) override { return ChangesAnswer::Discard; }
  std::optional<int> choice(const ChoiceQuestion& question, int proposal) override;
  std::string setting(const char* key, const std::string& standard) override;
  void tell(const std::string& text) override;
  void warn(const Failure& warning) override { tell(warning.text); }
  void fail(const Failure& failure) override;
  void failed() override { failed_ = true; }

 private:
  // The answer to `key`, or the proposal where the arguments give none; nothing once it was given
  // and refused.
  std::optional<std::string> answer(const char* key, const std::string& proposal);
  void unanswered(const std::string& prompt);

  const BatchStep& step_;
  std::ostream& err_;
  std::set<std::string> given_;
  bool failed_ = false;
};

}  // namespace editor
