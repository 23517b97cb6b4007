#pragma once

#include "platform/gfx/image.h"

namespace editor {

// The colours the tile page's views share: the editors' grid, and the frame that marks the
// selected or hovered cell.
constexpr gfx::Rgb kEditorGrid = gfx::rgb(48, 48, 48);
constexpr gfx::Rgb kCellFrame = gfx::rgb(255, 192, 255);

}  // namespace editor
