#pragma once

#include <optional>

#include "editor/data/document.h"

namespace editor {

// Flood fill: the cells joined to a start cell through their left, right, upper and lower
// neighbours that hold the start cell's value take a new value. Each fill writes into the step
// its caller opened; a start cell that already holds the new value, or one outside its grid,
// changes nothing.

// Map cells of the same tile as (x, y) take `tile`; given a `screenAttribute`, where colours
// belong to the screen, their characters take it too.
void fillMap(Document& document, int x, int y, int tile, std::optional<int> screenAttribute = std::nullopt);
// Trigger bytes equal to the one of (x, y) take `trig`.
void fillTrigs(Document& document, int x, int y, int trig);
// Pixels of character `c` in the same colour source as pixel (x, y) take `source`. A multicolour
// character is filled on its 4 x 8 grid of pixel pairs, a hi-res one on its 8 x 8 pixels; the
// character is taken as shown in `attribute` (its own by default).
void fillCharPixels(Document& document, int c, int x, int y, int source, std::optional<int> attribute = std::nullopt);
// Cells of tile `tile` holding the same character as (column, row) take character `c`. Given a
// `tileAttribute`, where colours belong to tile cells, a cell is the same when it holds the
// same character in the same attribute, and the cells take both.
void fillTile(Document& document, int tile, int column, int row, int c, std::optional<int> tileAttribute = std::nullopt);

}  // namespace editor
