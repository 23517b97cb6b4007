#pragma once

#include <string>
#include <vector>

#include "editor/ui/editor.h"
#include "platform/gui/fake_toolkit.h"

namespace fuzz {

// A freshly started editor on the fake toolkit, driven through its menu as a user would.
class EditorSession {
 public:
  EditorSession();

  // Chooses a menu item whose dialogs are answered with the given files in order.
  void menu(int id, const std::vector<std::string>& files = {});
  // The next count questions get this answer.
  void answerQuestions(gui::Answer answer, int count) {
    for (int i = 0; i < count; ++i) ui_.answerMessage(answer);
  }
  // The next input box gets this answer.
  void answerInput(const std::string& text) { ui_.answerInput(text); }
  // The next list gets its proposed item chosen.
  void acceptProposedChoice() { ui_.answerChoice(std::nullopt); }
  // The message boxes shown so far.
  std::vector<std::string> messages() const { return ui_.messages(); }

 private:
  gui::FakeToolkit ui_;
  editor::Editor editor_{ui_};
};

}  // namespace fuzz
