#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/data/document.h"
#include "editor/operations/chars_and_tiles.h"
#include "editor/operations/failure.h"
#include "platform/gui/gui.h"

namespace editor {

// The editor's message boxes and questions in its main window.
class Dialogs {
 public:
  Dialogs(gui::Toolkit& ui, gui::WindowId window, const Document& document)
      : ui_(ui), window_(window), document_(document) {}

  // A message in a box captioned with the program's name.
  void tell(const std::string& text);
  void showFailure(const Failure& failure);
  // Yes, or any answer but No.
  bool confirm(const char* caption, const std::string& question);
  // Asks until the answer reads as a number; the proposal is the current value.
  int askNumber(const char* caption, const char* prompt, int proposal,
                const std::function<std::optional<int>(std::string_view)>& read);
  // The same with the proposal shown as given; an empty answer (or cancelling) gives nothing.
  std::optional<int> askNumberOrNothing(const char* caption, const char* prompt, const std::string& proposal,
                                        const std::function<std::optional<int>(std::string_view)>& read);
  int askCount(const char* prompt, int current);
  // Asks before a character or tile in use is removed.
  ConfirmRemoval confirmRemoval();
  // The question that guards changes not saved in a project file; true when there are none.
  bool confirmDiscard();

 private:
  gui::Toolkit& ui_;
  gui::WindowId window_;
  const Document& document_;
};

}  // namespace editor
