#pragma once

#include "editor/data/map_area.h"
#include "editor/ui/views/pixel_box.h"
#include "platform/gfx/image.h"
#include "platform/gui/gui.h"

namespace editor {

// The frame around the selected map cells on the map view scrolled to `scroll`, its cells
// `cellSize` pixels across and down: black and white dashes two pixels thick just inside the
// cells' edges, so that it shows on a tile of any colour.
void drawAreaFrame(gfx::Image& view, const MapArea& area, gui::Point scroll, gui::Point cellSize);
// The pixels that frame lies on: those of the selected cells.
PixelBox areaFrameBox(const MapArea& area, gui::Point scroll, gui::Point cellSize);

}  // namespace editor
