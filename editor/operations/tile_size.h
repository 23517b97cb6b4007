#pragma once

#include "editor/data/document.h"
#include "editor/operations/failure.h"

namespace editor {

// Cuts the map's characters again into tiles of width x height (1 to 8 each), so that the map
// shows the same picture: equal tiles are shared, the map grows or shrinks to cover it, and
// cells past its edge hold character 0. A trigger byte moves to the cell that holds its old
// cell's top-left character (where several arrive, the first in reading order stays). Refused,
// with the document unchanged, when more than 256 tiles or 65536 map cells would be needed.
MaybeFailure setTileSize(Document& document, int width, int height);

// Where the colours live from now on. The screen keeps its picture: the attributes shown now
// move to where the new source keeps them (per character, each character keeps its own).
MaybeFailure setAttributeSource(Document& document, AttributeSource source);

}  // namespace editor
