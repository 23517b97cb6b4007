#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gui/memory_toolkit.h"

namespace gui {

// The toolkit of batch runs: no display; gadgets keep their state in memory, and events and
// dialog answers are what each step of the run queued. Message boxes with an OK button and
// answered questions are written to a stream, "\r" ending a line.
class BatchToolkit : public MemoryToolkit {
 public:
  // A dialog came up that the step gave no answer for, or asked again after refusing one, or the
  // program waits for an event the step did not send.
  struct Unanswered : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  explicit BatchToolkit(std::ostream& messages) : messages_(messages) {}

  // Answers for the next step; an input answer of nothing takes the text the box proposes.
  void queueFile(const std::string& path) { files_.push_back(path); }
  void queueInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
  // Every question with this caption gets this answer; answers by caption are printed unless quiet.
  void answerQuestions(const std::string& caption, Answer answer, bool quiet = false) {
    questions_[caption] = {answer, quiet};
  }
  // Forgets the answers of the last step and what it showed.
  void startStep();

  // OK message boxes of the current step (caption, text), and the captions of the questions it asked.
  const std::vector<std::pair<std::string, std::string>>& shown() const { return shown_; }
  const std::vector<std::string>& asked() const { return asked_; }

  // Nobody is there to act, so waiting with nothing queued would block or spin: it throws.
  std::optional<Event> waitEvent(std::optional<int> timeoutMs) override;
  std::string openFileDialog(WindowId window, const FileDialog& dialog) override;
  std::string saveFileDialog(WindowId window, const FileDialog& dialog) override;
  Answer messageBox(WindowId window, const std::string& caption, const std::string& text, Buttons buttons) override;
  std::optional<std::string> inputBox(WindowId window, const std::string& caption, const std::string& prompt,
                                      const std::string& initial) override;
  // No browser is opened in a batch run.
  void openUrl(const std::string&) override {}

 private:
  struct QuestionAnswer {
    Answer answer;
    bool quiet;
  };
  std::string nextFile(const FileDialog& dialog);
  void print(const std::string& text);

  std::ostream& messages_;
  std::vector<std::string> files_;
  std::vector<std::optional<std::string>> inputs_;
  std::map<std::string, QuestionAnswer> questions_;
  std::size_t nextFile_ = 0, nextInput_ = 0;
  std::vector<std::pair<std::string, std::string>> shown_;
  std::vector<std::string> asked_;
  std::string lastPrompt_;
};

}  // namespace gui
