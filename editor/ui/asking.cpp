// The questions commands ask before they change the document.
#include <string>

#include "editor/operations/answers.h"
#include "editor/ui/editor.h"
#include "editor/ui/main_layout.h"

namespace editor {

// Asks again until the reader accepts the text, each time with the same proposal. No answer counts
// as empty text, so the reader decides whether that ends the loop.
int Editor::askNumber(const char* caption, const char* prompt, int proposal,
                      const std::function<std::optional<int>(std::string_view)>& read) {
  for (;;) {
    const std::string answer = ui_.inputBox(window_, caption, prompt, std::to_string(proposal)).value_or("");
    if (const auto value = read(answer)) return *value;
  }
}

int Editor::askCount(const char* prompt, int current) { return askNumber(kProgramName, prompt, current, parseCount); }

// The returned function keeps a pointer to this editor, which must outlive it.
ConfirmRemoval Editor::confirmRemoval() {
  return [this](const std::string& question) {
    return ui_.messageBox(window_, "Warning", question, gui::Buttons::YesNo) != gui::Answer::No;
  };
}

// With 5 characters left, a selected 7 becomes 4. This relies on both counts being at least 1.
void Editor::keepSelectionDefined() {
  if (state_.selectedChar >= doc().charCount) state_.selectedChar = doc().charCount - 1;
  if (state_.selectedTile >= doc().tileCount) state_.selectedTile = doc().tileCount - 1;
}

}  // namespace editor
