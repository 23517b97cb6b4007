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

  // Shows the selected tile: both strips scrolled to it and the tile spin.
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

  // Once a loop pass: a strip scrolled by the user takes the other strip along.
  void followStripScrollBars();

 private:
  CommandContext& c_;
  Views& views_;
  int lastMapStripScroll_ = 1;
  int lastTileStripScroll_ = 1;
};

}  // namespace editor
