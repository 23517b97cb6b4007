#pragma once

#include "platform/gfx/image.h"

namespace editor {

// The colours the tile page's views share: the editors' grid, and the frame that marks the
// selected or hovered cell.
constexpr gfx::Rgb kEditorGrid = gfx::rgb(48, 48, 48);
constexpr gfx::Rgb kCellFrame = gfx::rgb(255, 192, 255);

// A frame of `colour` around the rectangle with a black line inside it, so that it shows on a
// cell of any colour.
inline void drawCellFrame(gfx::Image& image, int x, int y, int width, int height, gfx::Rgb colour) {
  image.outlineRect(x, y, width, height, colour);
  image.outlineRect(x + 1, y + 1, width - 2, height - 2, 0);
}

}  // namespace editor
