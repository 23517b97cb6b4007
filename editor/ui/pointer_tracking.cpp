// Following the pointer over the views so that each can frame the cell under it. A view is
// redrawn only when the pointer enters another cell or leaves the view.
#include <string>

#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr int kTileEditorCellSize = 32;
constexpr int kCharEditorCellSize = 16;
constexpr gui::Point kMapHoverGone{50, 50};
constexpr gui::Point kTileHoverGone{4, 4};
// Off the character editor's 8 x 8 grid, so that coming back onto any cell frames it again.
constexpr gui::Point kCharHoverGone{8, 8};

// Tracks one view: `extent` bounds the pointer (inclusive) in image pixels, `cells` the cells
// that show a frame. Returns true when the view has to be redrawn.
bool track(HoverTracker& hover, std::optional<gui::Point> pointer, gui::Point extent, int cellSize, gui::Point cells,
           gui::Point gone) {
  const bool inside = pointer && pointer->x >= 0 && pointer->x <= extent.x && pointer->y >= 0 && pointer->y <= extent.y;
  if (inside) {
    const gui::Point cell{pointer->x / cellSize, pointer->y / cellSize};
    if (cell == hover.cell) return false;
    hover.cell = cell;
    if (cell.x < 0 || cell.x >= cells.x || cell.y < 0 || cell.y >= cells.y) return false;
    hover.shown = true;
    return true;
  }
  if (!hover.shown) return false;
  hover.shown = false;
  hover.cell = gone;
  return true;
}

}  // namespace

void Editor::trackMapPointer() {
  const auto pointer = ui_.pointerIn(window_, id::kMapImage);
  lastMapPointer_ = pointer.value_or(gui::Point{-1, -1});
  // The bottom bound reaches two pixels past the image, into its border; such a cell is row 6,
  // which frames nothing and which map clicks ignore.
  if (!track(mapHover_, pointer, {639, 385}, kMapCellSize, {10, 6}, kMapHoverGone)) return;
  refreshMapView();
  if (mapHover_.shown) showPointerReadout();
}

void Editor::showPointerReadout() {
  ui_.setText(window_, id::kMousePosition,
              "Mouse position: " + std::to_string(lastMapPointer_.x / kMapCellSize + state_.scrollX) + "," +
                  std::to_string(lastMapPointer_.y / kMapCellSize + state_.scrollY));
}

void Editor::trackTilePagePointer() {
  if (track(tileHover_, ui_.pointerIn(window_, id::kTileEditorImage), {127, 127}, kTileEditorCellSize, {4, 4},
            kTileHoverGone))
    redrawTileEditor();
  if (track(charHover_, ui_.pointerIn(window_, id::kCharEditorImage), {127, 127}, kCharEditorCellSize, {8, 8},
            kCharHoverGone))
    redrawCharEditor();
}

}  // namespace editor
