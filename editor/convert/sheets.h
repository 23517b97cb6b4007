#pragma once

#include "editor/data/project_data.h"
#include "platform/gfx/image.h"

namespace editor {

// Pictures of the character set and the tile set for other tools, each pixel a scale x scale
// square, drawn by the views' own renderers. `paintAttribute` is the colour the views show
// characters and tiles in where their colours live with tile or screen cells.

inline constexpr int kSheetColumns = 16;
inline constexpr int kMostSheetScale = 8;

// All 256 characters in 16 rows of 16, character n at column n mod 16, row n / 16, as the
// character set view shows them (an undefined one as its mark).
gfx::Image charsetSheet(const ProjectData& project, int scale, int paintAttribute);

// The tiles in use, 16 to a row in the same order, as the tile strips show them; the slots
// after the last tile stay black. Nothing to draw without tiles.
gfx::Image tileSheet(const ProjectData& project, int scale, int paintAttribute);

}  // namespace editor
