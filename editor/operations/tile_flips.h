#pragma once

#include "editor/data/document.h"
#include "editor/operations/failure.h"

namespace editor {

enum class TileFlip { Horizontally, Vertically };

// Mirrors tile t so that it looks mirrored: its cells change places with their colours and each
// character in it is flipped the same way. A character that flips to itself stays; another
// flipped character is the first one of the set that looks the same, or a new one (with the
// original's own attribute) added after the last. Looking the same is the same rows and
// attribute where characters bring their colours, the same rows where the colours live
// elsewhere. A character flips as multicolour when the attribute its cell shows in the tile
// editor is multicolour: the tile cell's where colours belong to tile cells, `screenAttribute`
// (the colour being painted with) where they belong to the screen. There the screen colours of
// every map cell holding the tile are mirrored too, so that the tile looks mirrored wherever it
// stands. An undefined character number only moves. Refused, with nothing changed, when the set
// would pass 256 characters; an undefined tile is left alone.
MaybeFailure flipTile(Document& document, int t, TileFlip flip, int screenAttribute = 1);

}  // namespace editor
