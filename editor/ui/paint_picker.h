#pragma once

#include "editor/ui/window_context.h"
#include "editor/ui/views/views.h"

namespace editor {

// The colour the character editor paints with (background, multicolour 0 or 1, or the
// character's own colour) and the colour the strip chooses (the selected character's, or the one
// placed with characters and tiles where colours belong to tile or screen cells).
class PaintPicker {
 public:
  PaintPicker(WindowContext& context, Views& views) : c_(context), views_(views) {}

  // The source of an option button or of the swatch beside it.
  void choose(int option);
  // Picks the source of the character editor's pixel under the pointer.
  void charEditorRightClick();
  // The colour clicked in the colour strip: the selected character's where colours belong to
  // characters, else the one placed from now on.
  void colourStripClick(int strip);

 private:
  WindowContext& c_;
  Views& views_;
};

}  // namespace editor
