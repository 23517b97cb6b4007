#pragma once

#include "editor/data/document.h"
#include "editor/operations/failure.h"

namespace editor {

// The clear commands: every byte of the buffer to 0; the character set and the tile set keep
// one (blank) entry.
void clearCharset(Document& document);
void clearColours(Document& document);
void clearTiles(Document& document);
void clearMap(Document& document);
void clearTrigs(Document& document);
// Everything cleared, the default map size and shared colours, no trigger map. The start-up
// document is a new project too.
void clearProject(Document& document);
// A document cleared as a new project with a fresh history, as the editor starts.
void startNewProject(Document& document);
constexpr const char* kNoMemoryToStart = "Not enough memory to start.";

// The failure of a map of width x height cells, which would not fit its buffer.
MaybeFailure checkMapSize(int width, int height);
// Width x height cells (each at least 1); the map keeps its top-left part, new cells are 0. The
// failure says the map would not fit its buffer.
MaybeFailure setMapSize(Document& document, int width, int height);

void setSharedColours(Document& document, int background, int multicolour0, int multicolour1);
void setHiResOnly(Document& document, bool on);
void setTrigMap(Document& document, bool on);

// Folds identical characters (shape and colour) and tiles together, keeping first occurrences
// in order and renumbering every reference to them. False (nothing done) with fewer than two.
bool removeDuplicateChars(Document& document);
bool removeDuplicateTiles(Document& document);

}  // namespace editor
