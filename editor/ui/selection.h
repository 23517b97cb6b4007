#pragma once

#include "editor/ui/command_context.h"
#include "editor/ui/views/views.h"

namespace editor {

// The selected tile and character: picking them in the strips, the character set and the tile
// editor, stepping through them, and the two tile strips' scroll bars that move together.
class Selection {
 public:
  Selection(CommandContext& context, Views& views)
      : c_(context), views_(views) {}

  // Both strips scrolled to the selected tile.
  void selectTile();
  // The tile typed into the spin, when it exists.
  void selectSpunTile();
  void previousTile();
  void nextTile();
  void stripLeftClick(int stripId);
  // Picks the character of the tile editor's cell under the pointer, and its colour where tile
  // cells keep their colours.
  void tileEditorRightClick();

  void selectHoveredChar();
  void previousChar();
  void nextChar();

 private:
  CommandContext& c_;
  Views& views_;
};

}  // namespace editor
