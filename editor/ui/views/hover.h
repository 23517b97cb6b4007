#pragma once

#include <optional>

#include "platform/gui/gui.h"

namespace editor {

// The cell of a view under the pointer, and whether the view shows its hover frame.
struct HoverTracker {
  gui::Point cell{1, 1};
  bool shown = true;
};

// Follows the pointer over one view: `extent` bounds the pointer (inclusive) in image pixels,
// `cellSize` a cell's pixels across and down, `cells` the cells that show a frame, `gone` is the
// cell stored when the pointer leaves. True when the view has to be redrawn: the pointer entered
// another framed cell or left the view.
bool trackHover(HoverTracker& hover, std::optional<gui::Point> pointer, gui::Point extent, gui::Point cellSize,
                gui::Point cells, gui::Point gone);

// The cell under the pointer of a view `size` pixels across and down, or none off the view.
std::optional<gui::Point> cellUnderPointer(std::optional<gui::Point> pointer, gui::Point size, gui::Point cellSize);

}  // namespace editor
