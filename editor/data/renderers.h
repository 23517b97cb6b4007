#pragma once

#include "editor/data/project_data.h"
#include "platform/gfx/image.h"

namespace editor {

// Every picture of characters in the editor is drawn by these, onto `target`, clipped.

// One character at scale 1 to 16 (8 to 128 pixels square) in its own colours or those of
// `attribute`; an undefined one as the mark.
void drawChar(gfx::Image& target, const ProjectData& project, int x, int y, int charNumber, int scale);
void drawChar(gfx::Image& target, const ProjectData& project, int x, int y, int charNumber, int scale, int attribute);
// One tile at any scale drawChar takes, coloured where its colours live; `screenAttribute` stands for the
// screen's colours, which a tile alone does not have. The caller makes sure the tile is defined.
void drawTile(gfx::Image& target, const ProjectData& project, int x, int y, int tileNumber, int scale,
              int screenAttribute);
// The tile of map cell (mapX, mapY) in the colours it has there; the caller makes sure the tile
// is defined.
void drawMapCell(gfx::Image& target, const ProjectData& project, int x, int y, int mapX, int mapY, int scale);
// The sign of an undefined character or tile: a grey square crossed by both diagonals; a grey
// rectangle for a tile that is not square.
void drawUndefinedMark(gfx::Image& target, int x, int y, int size);
void drawUndefinedMark(gfx::Image& target, int x, int y, int width, int height);

// The largest scale, the tile editor's for a 1 x 1 tile.
inline constexpr int kMostCharScale = 16;

inline constexpr gfx::Rgb kUndefinedFill = gfx::rgb(128, 128, 128);
inline constexpr gfx::Rgb kUndefinedDiagonals = gfx::rgb(112, 112, 112);

}  // namespace editor
