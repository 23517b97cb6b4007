#pragma once

#include <optional>
#include <string>

#include "editor/commands/questions.h"
#include "platform/gui/gui.h"

namespace editor {

// The commands' questions asked with the main window's message boxes, input boxes, file dialogs
// and lists.
class DialogQuestions : public Questions {
 public:
  DialogQuestions(gui::Toolkit& ui, gui::WindowId window) : ui_(ui), window_(window) {}
  virtual ~DialogQuestions() = default;

  std::optional<int> number(const NumberQuestion& question, const std::string& proposal) override;
  std::optional<std::string> text(const TextQuestion& question, const std::string& proposal) override;
  std::string file(const FileQuestion& question) override;
  bool yesNo(const YesNoQuestion& question) override;
  ChangesAnswer unsavedChanges(const std::string& question) override;
  std::optional<int> choice(const ChoiceQuestion& question, int proposal) override;
  std::string setting(const char*, const std::string& standard) override { return standard; }
  void tell(const std::string& text) override;
  void warn(const Failure& warning) override { fail(warning); }
  void fail(const Failure& failure) override;
  void failed() override {}

 private:
  gui::Toolkit& ui_;
  gui::WindowId window_;
};

// The same, with the question "value" answered by a gadget (a spin's text, a check box's tick)
// or by what the user clicked.
class GadgetQuestions final : public DialogQuestions {
 public:
  GadgetQuestions(gui::Toolkit& ui, gui::WindowId window, std::string value)
      : DialogQuestions(ui, window), value_(std::move(value)) {}

  std::optional<int> number(const NumberQuestion& question, const std::string& proposal) override;
  bool yesNo(const YesNoQuestion& question) override;

 private:
  std::string value_;
};

}  // namespace editor
