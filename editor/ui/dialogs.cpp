/*
 * Puts messages and questions to the user through the toolkit's boxes, all opened on one window.
 * The number questions loop until the caller's reader accepts the typed text, so the permitted
 * range is set by the reader and not here. The yes-or-no guards go through confirm() and share its
 * reading of the answer.
 */
#include "editor/ui/dialogs.h"

#include "editor/operations/answers.h"
#include "editor/ui/main_layout.h"

namespace editor {

void Dialogs::tell(const std::string& text) { ui_.messageBox(window_, kProgramName, text, gui::Buttons::Ok); }

void Dialogs::showFailure(const Failure& failure) {
  ui_.messageBox(window_, failure.caption.empty() ? kProgramName : failure.caption, failure.text, gui::Buttons::Ok);
}

bool Dialogs::confirm(const char* caption, const std::string& question) {
  return ui_.messageBox(window_, caption, question, gui::Buttons::YesNo) != gui::Answer::No;
}

int Dialogs::askNumber(const char* caption, const char* prompt, int proposal,
                       const std::function<std::optional<int>(std::string_view)>& read) {
  for (;;) {
    // Cancelling becomes an empty text and goes to the reader too; if that refuses it, the same
    // proposal is offered again.
    const std::string answer = ui_.inputBox(window_, caption, prompt, std::to_string(proposal)).value_or("");
    if (const auto value = read(answer)) return *value;
  }
}

std::optional<int> Dialogs::askNumberOrNothing(const char* caption, const char* prompt, const std::string& proposal,
                                               const std::function<std::optional<int>(std::string_view)>& read) {
  for (;;) {
    const std::string answer = ui_.inputBox(window_, caption, prompt, proposal).value_or("");
    // Tested before the reader, so cancelling leaves the loop whatever the reader accepts.
    if (answer.empty()) return std::nullopt;
    if (const auto value = read(answer)) return *value;
  }
}

int Dialogs::askCount(const char* prompt, int current) { return askNumber(kProgramName, prompt, current, parseCount); }

ConfirmRemoval Dialogs::confirmRemoval() {
  // The callback keeps the this pointer, so it must not outlive the Dialogs object.
  return [this](const std::string& question) { return confirm("Warning", question); };
}

bool Dialogs::confirmDiscard() {
  return !document_.modified() || confirm("Warning", "      Lose All Changes - Sure?");
}

}  // namespace editor
