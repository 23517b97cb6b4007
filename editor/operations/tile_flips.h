#pragma once

#include "editor/data/document.h"
#include "editor/operations/failure.h"

namespace editor {

enum class TileFlip { Horizontally, Vertically };

// Mirrors tile t so that it looks mirrored: its cells change places and each character in it is
// flipped the same way. A character that flips to itself stays; another flipped character is
// the first one of the set with the same rows and attribute, or a new one added after the last.
// An undefined character number only moves. Refused, with nothing changed, when the set would
// pass 256 characters; an undefined tile is left alone.
MaybeFailure flipTile(Document& document, int t, TileFlip flip);

}  // namespace editor
