#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gui/memory_toolkit.h"

namespace gui {

// The toolkit for tests: the in-memory toolkit with dialog answers scripted in order and every
// dialog recorded. A dialog without a scripted answer, a wait without time-out when no event is
// queued, and a loop that keeps waiting with nothing queued, throw ScriptExhausted, which
// GoogleTest reports as a failure of the test.
class FakeToolkit : public MemoryToolkit {
 public:
  // A recorded dialog or message box.
  struct Dialog {
    enum class Type { Open, Save, Message, Input, Choice } type;
    std::string title;        // caption of a message or input box, title of a file dialog
    std::string text;         // message text, input prompt, or the file dialog's default name
    std::string filters;      // file dialogs only
    Buttons buttons = Buttons::Ok;
    std::string initial;      // the proposed text of an input box, or item of a list
    std::vector<std::string> items;  // lists to choose from only
  };

  struct ScriptExhausted : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // --- scripting ---
  void answerFile(const std::string& path) { fileAnswers_.push_back(path); }
  void answerMessage(Answer answer) { messageAnswers_.push_back(answer); }
  void answerInput(const std::string& text) { inputAnswers_.push_back({text, false}); }
  // The user presses OK on the text the input box proposes.
  void acceptProposedInput() { inputAnswers_.push_back({std::nullopt, false}); }
  void cancelInput() { inputAnswers_.push_back({std::nullopt, true}); }
  // The item chosen from the next list, by index; nothing: the proposed one.
  void answerChoice(std::optional<int> index) { choiceAnswers_.push_back({index, false}); }
  void cancelChoice() { choiceAnswers_.push_back({std::nullopt, true}); }
  void failNextWindow() { failNextWindow_ = true; }

  // --- inspection ---
  const std::vector<Dialog>& dialogs() const { return dialogs_; }
  std::vector<std::string> messages() const;  // texts of the message boxes in order
  std::vector<std::string> openedUrls() const { return urls_; }

  // --- Toolkit ---
  WindowId openWindow(const WindowSpec& spec) override;
  std::optional<Event> waitEvent(std::optional<int> timeoutMs) override;
  std::string openFileDialog(WindowId window, const FileDialog& dialog) override;
  std::string saveFileDialog(WindowId window, const FileDialog& dialog) override;
  Answer messageBox(WindowId window, const std::string& caption, const std::string& text, Buttons buttons) override;
  std::optional<std::string> inputBox(WindowId window, const std::string& caption, const std::string& prompt,
                                      const std::string& initial) override;
  std::optional<int> chooseFromList(WindowId window, const std::string& caption, const std::string& prompt,
                                    const std::vector<std::string>& items, int initial) override;
  void openUrl(const std::string& url) override { urls_.push_back(url); }

 private:
  std::string fileAnswer(WindowId window, Dialog::Type type, const FileDialog& dialog);

  std::deque<std::string> fileAnswers_;
  std::deque<Answer> messageAnswers_;
  struct InputAnswer {
    std::optional<std::string> text;  // nothing: the proposed text
    bool cancel = false;
  };
  std::deque<InputAnswer> inputAnswers_;
  struct ChoiceAnswer {
    std::optional<int> index;  // nothing: the proposed item
    bool cancel = false;
  };
  std::deque<ChoiceAnswer> choiceAnswers_;
  std::vector<Dialog> dialogs_;
  std::vector<std::string> urls_;
  bool failNextWindow_ = false;
  int idleWaits_ = 0;  // timed-out waits in a row
};

}  // namespace gui
