#pragma once

#include "editor/ui/editor_state.h"
#include "editor/operations/painting.h"
#include "editor/ui/views/pixel_box.h"
#include "platform/gfx/image.h"
#include "platform/gui/gui.h"

namespace editor {

// The marks on the map view's hovered cell, `cellSize` pixels across and down, while a brush is
// being made or stamped: the corner to set next, or the brush's outline from the hovered cell.
void drawBrushMarks(gfx::Image& view, gui::Point cell, gui::Point cellSize, BrushState state, const Brush& brush);
// The pixels those marks and their caption lie within; empty while painting.
PixelBox brushMarksBox(gui::Point cell, gui::Point cellSize, BrushState state, const Brush& brush);

}  // namespace editor
