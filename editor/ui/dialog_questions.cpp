/*
 * Turns the commands' questions into calls on the toolkit for one window, and the toolkit's
 * answers into the values commands expect. A command sees only the question interface, so the
 * gadget variant can answer the question keyed "value" from a string it holds and pass other keys
 * on to the dialogs.
 */
#include "editor/ui/dialog_questions.h"

#include <filesystem>
#include <string_view>

#include "editor/commands/command.h"

namespace editor {

// Cancelling and an empty answer are treated alike. If the question may be declined either one
// ends it, otherwise the reader judges the empty text, and each text it rejects brings the box
// back with the original proposal.
std::optional<int> DialogQuestions::number(const NumberQuestion& question, const std::string& proposal) {
  for (;;) {
    const std::string answer = ui_.inputBox(window_, question.caption, question.prompt, proposal).value_or("");
    if (question.mayDecline && answer.empty()) return std::nullopt;
    if (const auto value = question.read(answer)) return value;
  }
}

std::optional<std::string> DialogQuestions::text(const TextQuestion& question, const std::string& proposal) {
  return ui_.inputBox(window_, question.caption, question.prompt, proposal);
}

std::string DialogQuestions::file(const FileQuestion& question) {
  const gui::FileDialog dialog{question.title, question.proposedName, question.filters};
  if (question.purpose == FileQuestion::Purpose::Open) return ui_.openFileDialog(window_, dialog);
  std::string path = ui_.saveFileDialog(window_, dialog);
  // With the extension "msk", a typed "level" becomes "level.msk", while "level.ctm" keeps the
  // extension it has. An empty path means no file was chosen and must stay empty.
  if (!path.empty() && !question.extension.empty() && !std::filesystem::path(path).has_extension())
    path += "." + question.extension;
  return path;
}

bool DialogQuestions::yesNo(const YesNoQuestion& question) {
  return ui_.messageBox(window_, question.caption, question.question, gui::Buttons::YesNo) != gui::Answer::No;
}

ChangesAnswer DialogQuestions::unsavedChanges(const std::string& question) {
  switch (ui_.messageBox(window_, kProgramName, question, gui::Buttons::SaveDiscardCancel)) {
    case gui::Answer::Save:
      return ChangesAnswer::Save;
    case gui::Answer::Discard:
      return ChangesAnswer::Discard;
    // Any other answer counts as Cancel, so changes are given up only on an explicit Discard.
    default:
      return ChangesAnswer::Cancel;
  }
}

std::optional<int> DialogQuestions::choice(const ChoiceQuestion& question, int proposal) {
  return ui_.chooseFromList(window_, question.caption, question.prompt, question.labels, proposal);
}

void DialogQuestions::tell(const std::string& text) { ui_.messageBox(window_, kProgramName, text, gui::Buttons::Ok); }

void DialogQuestions::fail(const Failure& failure) {
  ui_.messageBox(window_, failure.caption.empty() ? kProgramName : failure.caption, failure.text, gui::Buttons::Ok);
}

std::optional<int> GadgetQuestions::number(const NumberQuestion& question, const std::string& proposal) {
  // There is no second try here: a value the reader rejects gives nothing at once, since asking
  // again would read the same string.
  if (std::string_view(question.key) == "value") return question.read(value_);
  return DialogQuestions::number(question, proposal);
}

bool GadgetQuestions::yesNo(const YesNoQuestion& question) {
  // A check box's value arrives as a number in text, so "0" is No and "1" is Yes.
  if (std::string_view(question.key) == "value") return value_ != "0";
  return DialogQuestions::yesNo(question);
}

}  // namespace editor
