#pragma once

#include "editor/data/document.h"
#include "editor/operations/failure.h"

namespace editor {

// Every map cell holding tile `from` (0..255, defined or not) gets tile `to`, keeping its screen
// colours; the failure says that `to` is no defined tile.
MaybeFailure replaceTile(Document& document, int from, int to);

// A row of tile 0 and trigger 0 inserted at row y (0..mapHeight: the rows from y move down), or
// row y (0..mapHeight - 1) deleted; columns the same way. The trigger map and the screen colours
// move with the map; the new cells' screen colours are 0.
// The failures say that the map would not fit its buffer or would have no row or column left.
MaybeFailure insertMapRow(Document& document, int y);
MaybeFailure deleteMapRow(Document& document, int y);
MaybeFailure insertMapColumn(Document& document, int x);
MaybeFailure deleteMapColumn(Document& document, int x);

// The map, the trigger map and the screen colours moved by (dx, dy) cells; what leaves one edge
// comes back at the other.
void shiftMap(Document& document, int dx, int dy);

}  // namespace editor
