#pragma once

#include "editor/ui/window_context.h"
#include "editor/ui/views/views.h"

namespace editor {

// The flood fill tool. While "Flood Fill" is ticked, and for any click made with Shift held, a
// left click on the map view, the tile editor or the character editor fills the area joined to
// the cell under the pointer instead of painting that cell; each fill is one step.
class FloodFiller {
 public:
  FloodFiller(WindowContext& context, Views& views) : c_(context), views_(views) {}

  // "Tools > Flood Fill": ticks the tool or goes back to painting.
  void toggle();
  // Whether a left click, made with Shift held or not, fills.
  bool fills(bool shift) const { return shift || c_.state.tool == Tool::Fill; }

  // With the selected tile, or in "Edit Trigs" with the current trigger byte.
  void fillMap();
  // With the selected character.
  void fillTile();
  // With the colour source.
  void fillChar();

 private:
  WindowContext& c_;
  Views& views_;
};

}  // namespace editor
