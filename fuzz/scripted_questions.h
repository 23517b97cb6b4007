#pragma once

#include <deque>
#include <string>
#include <vector>

#include "editor/commands/questions.h"

namespace fuzz {

// The answers a fuzz target scripts for its commands, each used once in order. A question it did
// not script is a finding, as a dialog nobody would have expected.
class ScriptedQuestions final : public editor::Questions {
 public:
  // The next file question gets this path.
  void answerFile(const std::string& path) { files_.push_back(path); }
  // The next count yes/no questions get this answer.
  void answerYesNo(bool yes, int count) { yesNo_.insert(yesNo_.end(), count, yes); }
  // The next list question gets its proposed item chosen.
  void acceptProposedChoice() { ++choices_; }
  // What the commands told, warned of and failed with so far, as the window's message boxes.
  const std::vector<std::string>& messages() const { return messages_; }

  std::optional<int> number(const editor::NumberQuestion& question, const std::string& proposal) override;
  std::optional<std::string> text(const editor::TextQuestion& question, const std::string& proposal) override;
  std::string file(const editor::FileQuestion& question) override;
  bool yesNo(const editor::YesNoQuestion& question) override;
  // Takes the next yes/no answer: yes discards the changes, no cancels.
  editor::ChangesAnswer unsavedChanges(const std::string& question) override;
  std::optional<int> choice(const editor::ChoiceQuestion& question, int proposal) override;
  // The window's answer: the standard.
  std::string setting(const char*, const std::string& standard) override { return standard; }
  void tell(const std::string& text) override { messages_.push_back(text); }
  void warn(const editor::Failure& warning) override { messages_.push_back(warning.text); }
  void fail(const editor::Failure& failure) override { messages_.push_back(failure.text); }
  void failed() override {}

 private:
  std::deque<std::string> files_;
  std::deque<bool> yesNo_;
  int choices_ = 0;
  std::vector<std::string> messages_;
};

}  // namespace fuzz
