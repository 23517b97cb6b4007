#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editor/data/document.h"

namespace editor {

// A captured rectangle of map cells with their trigger bytes, row by row. Where colours belong
// to the screen it carries the cells' screen colours too: `colourCells` bytes a cell (a tile's
// cells at the tile size of the capture), in the order of the cells; none otherwise.
struct Brush {
  int left = 0, top = 0;        // map cell of the first corner
  int width = 0, height = 0;
  std::vector<std::uint8_t> tiles, trigs;
  int colourCells = 0;
  std::vector<std::uint8_t> colours;
};

// Takes the map cells of the brush's rectangle (width x height from left, top); cells beyond the
// map's edge take tile 0, trigger byte 0 and screen colours 0. Throws std::bad_alloc when the
// rectangle is too big.
void captureBrush(const ProjectData& project, Brush& brush, int width, int height);

// Every operation of this library writes into the step its caller opened (for a paint, one
// sample of a stroke). Cells outside the map are left alone.
// Given a `screenAttribute`, where colours belong to the screen, the cell's characters take it.
void paintMapCell(Document& document, int x, int y, int tile, std::optional<int> screenAttribute = std::nullopt);
void paintTrigCell(Document& document, int x, int y, int trig);
// Where colours belong to the screen, the characters of map cell (x, y) take `attribute`; its tile
// stays.
void recolourMapCell(Document& document, int x, int y, int attribute);
// The brush with its top-left corner on (x, y); the trigger bytes only when asked; the screen
// colours it carries where colours belong to the screen at the tile size it was captured at.
void stampBrush(Document& document, const Brush& brush, int x, int y, bool withTrigs);
// Character `c` into cell (column, row) of tile `tile`; given a `tileAttribute`, where colours
// belong to tile cells, the cell takes it too.
void placeCharInTile(Document& document, int tile, int column, int row, int c,
                     std::optional<int> tileAttribute = std::nullopt);
// Pixel (x, y) of character `c` in colour source `source` (0 background, 1 and 2 the
// multicolours, 3 the character's colour); a hi-res pixel is set by any source but background.
// The character is taken as shown in `attribute` (its own by default): multicolour or hi-res.
void paintCharPixel(Document& document, int c, int x, int y, int source, std::optional<int> attribute = std::nullopt);
// The colour source pixel (x, y) of character `c` shows in `attribute` (its own by default): a
// multicolour pair's two bits, or for a hi-res pixel 3 when it is set and 0 when it is clear.
int pixelSource(const ProjectData& project, int c, int x, int y, std::optional<int> attribute = std::nullopt);
// The colour attribute of character `c`.
void setCharColour(Document& document, int c, int attribute);

}  // namespace editor
