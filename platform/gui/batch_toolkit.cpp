/*
 * Answers the dialogs of an unattended run from what was queued for the current step, and throws
 * Unanswered where a user would be needed. Files and inputs are used up in order through an index
 * each, while questions are looked up by caption and can be answered repeatedly. startStep has to
 * come before a step's answers are queued, because it discards them.
 */
#include "platform/gui/batch_toolkit.h"

namespace gui {

void BatchToolkit::startStep() {
  files_.clear();
  inputs_.clear();
  questions_.clear();
  // The indexes must go back together with the lists; an old index beyond an emptied list would
  // pass the equality tests for exhaustion.
  nextFile_ = nextInput_ = 0;
  shown_.clear();
  asked_.clear();
  lastPrompt_.clear();
}

void BatchToolkit::print(const std::string& text) {
  std::string line = text;
  for (char& c : line)
    if (c == '\r') c = '\n';
  // An empty text still prints an empty line.
  if (line.empty() || line.back() != '\n') line += '\n';
  messages_ << line << std::flush;
}

std::optional<Event> BatchToolkit::waitEvent(std::optional<int> timeoutMs) {
  if (std::optional<Event> event = MemoryToolkit::waitEvent(timeoutMs)) return event;
  throw Unanswered("a window waiting for the user");
}

std::string BatchToolkit::nextFile(const FileDialog& dialog) {
  if (nextFile_ == files_.size()) throw Unanswered("file dialog \"" + dialog.title + "\"");
  return files_[nextFile_++];
}

std::string BatchToolkit::openFileDialog(WindowId, const FileDialog& dialog) { return nextFile(dialog); }

std::string BatchToolkit::saveFileDialog(WindowId, const FileDialog& dialog) { return nextFile(dialog); }

Answer BatchToolkit::messageBox(WindowId, const std::string& caption, const std::string& text, Buttons buttons) {
  if (buttons == Buttons::Ok) {
    shown_.emplace_back(caption, text);
    print(text);
    return Answer::Ok;
  }
  const auto found = questions_.find(caption);
  if (found == questions_.end()) throw Unanswered("question \"" + text + "\"");
  // Recorded only once an answer is found, so a question that throws is not listed.
  asked_.push_back(caption);
  if (!found->second.quiet) print(text + (found->second.answer == Answer::No ? " No" : " Yes"));
  return found->second.answer;
}

std::optional<std::string> BatchToolkit::inputBox(WindowId, const std::string&, const std::string& prompt,
                                                  const std::string& initial) {
  // A box asked again has refused its answer; the next answer is meant for another box.
  if (nextInput_ == inputs_.size() || prompt == lastPrompt_) throw Unanswered("\"" + prompt + "\"");
  // Only the directly preceding prompt counts: A, B, A is accepted, A, A is not.
  lastPrompt_ = prompt;
  const std::optional<std::string>& answer = inputs_[nextInput_++];
  return answer.value_or(initial);
}

}  // namespace gui
