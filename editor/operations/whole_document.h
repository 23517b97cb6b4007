#pragma once

#include "editor/data/document.h"
#include "editor/operations/failure.h"

namespace editor {

// The clear commands: every byte of the buffer to 0; the character set and the tile set keep
// one (blank) entry. The colours go with what they belong to, whatever the attribute source (those
// not in use are never shown, so clearing them too keeps no stale colours for a later switch):
// the tiles take their cells' colours along, the map its screen colours, and the colour data is
// every attribute there is, the characters', the tile cells' and the screen's.
void clearCharset(Document& document);
void clearColours(Document& document);
void clearTiles(Document& document);
void clearMap(Document& document);
void clearTrigs(Document& document);
// Everything cleared, the default map size and shared colours, no trigger map. The tile size,
// the attribute source and hi-res only stay, as settings of the work rather than its content. The
// start-up document is a new project too.
void clearProject(Document& document);
// A document cleared as a new project with a fresh history, as the editor starts.
void startNewProject(Document& document);
constexpr const char* kNoMemoryToStart = "Not enough memory to start.";

// The failure of a map of width x height cells, which would not fit its buffer.
MaybeFailure checkMapSize(int width, int height);
// Width x height cells (each at least 1); the map keeps its top-left part with its trigger bytes
// and screen colours, new cells are 0 in all of them. The failure says the map would not fit
// its buffer.
MaybeFailure setMapSize(Document& document, int width, int height);

void setSharedColours(Document& document, int background, int multicolour0, int multicolour1);
void setHiResOnly(Document& document, bool on);
void setTrigMap(Document& document, bool on);

// Folds identical characters and tiles together, keeping first occurrences in order and
// renumbering every reference to them. False (nothing done) with fewer than two. What makes two
// alike follows the attribute source: characters are alike in shape and colour where they bring
// their own colours, in shape alone where the colours live elsewhere; tiles are alike in their
// characters, and where colours belong to tile cells in their cells' colours too.
bool removeDuplicateChars(Document& document);
bool removeDuplicateTiles(Document& document);

}  // namespace editor
