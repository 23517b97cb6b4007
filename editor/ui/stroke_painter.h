#pragma once

#include <functional>
#include <optional>

#include "editor/ui/command_context.h"
#include "editor/ui/views/views.h"

namespace editor {

// A drag with the left button held over a view that paints: every cell the pointer passes on the
// stroke's grid is painted, and the whole stroke is one step. A brush's grid is its own size from
// where the drag began, so its stamps lie side by side instead of over one another.
struct Stroke {
  int view = 0;  // the image gadget the stroke began on
  gui::Point lastCell;
  gui::Point origin;
  gui::Point grid{1, 1};
  std::function<void(gui::Point)> paint;
  bool onGrid(gui::Point cell) const {
    return (cell.x - origin.x) % grid.x == 0 && (cell.y - origin.y) % grid.y == 0;
  }
};

// Painting by clicking and dragging in the tile editor, the character editor and the map view.
class StrokePainter {
 public:
  StrokePainter(CommandContext& context, Views& views) : c_(context), views_(views) {}

  // Opens the stroke's step at `cell` of `view`; `paint` paints one cell of it. A stroke under
  // way goes on.
  void begin(int view, gui::Point cell, const char* label, gui::Point grid, std::function<void(gui::Point)> paint);
  // Once a loop pass: paints the cells passed since the last pass, or ends the stroke once the
  // button is up.
  void continueStroke();

  void tileEditorLeftClick();
  void charEditorLeftClick();
  // One paint step of a click or a drag: a tile-editor cell, a character pixel.
  void placeCharInTile(gui::Point cell);
  void paintCharPixel(gui::Point pixel);

 private:
  std::optional<gui::Point> cellUnderPointer(int view) const;

  CommandContext& c_;
  Views& views_;
  std::optional<Stroke> stroke_;
};

}  // namespace editor
