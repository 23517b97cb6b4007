// Following the pointer over the views so that each can frame the cell under it. A view is
// redrawn only when the pointer enters another cell or leaves the view.
#include "editor/ui/views/hover.h"

namespace editor {

bool trackHover(HoverTracker& hover, std::optional<gui::Point> pointer, gui::Point extent, gui::Point cellSize,
                gui::Point cells, gui::Point gone) {
  const bool inside = pointer && pointer->x >= 0 && pointer->x <= extent.x && pointer->y >= 0 && pointer->y <= extent.y;
  if (inside) {
    const gui::Point cell{pointer->x / cellSize.x, pointer->y / cellSize.y};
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

std::optional<gui::Point> cellUnderPointer(std::optional<gui::Point> pointer, gui::Point size, gui::Point cellSize) {
  if (!pointer || pointer->x < 0 || pointer->y < 0 || pointer->x >= size.x || pointer->y >= size.y) return std::nullopt;
  return gui::Point{pointer->x / cellSize.x, pointer->y / cellSize.y};
}

}  // namespace editor
