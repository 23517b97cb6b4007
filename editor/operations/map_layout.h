#pragma once

#include <functional>
#include <optional>

#include "editor/data/document.h"

namespace editor {

// The old map cell (its index in the map's buffers) that new cell (x, y) comes from, or nothing
// for a new cell.
using CellSource = std::function<std::optional<int>(int x, int y)>;

// Lays the map out again as width x height cells in the open step. Each cell takes the tile,
// the trigger byte and the screen colours (the block of a tile's cells) of its old cell; a new
// cell gets 0 in all of them. The screen colours move whatever the attribute source: they are the
// map's own, like its trigger bytes.
void relayMap(Document& document, int width, int height, const CellSource& source);

}  // namespace editor
