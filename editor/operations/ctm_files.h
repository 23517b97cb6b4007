#pragma once

#include <string>
#include <variant>
#include <vector>

#include "editor/data/document.h"
#include "editor/operations/failure.h"

namespace editor {

// What to tell once a CharPad project was read or written: what of it was placed differently or
// left out.
using CtmNotes = std::vector<std::string>;

// Replaces the document with the CharPad project at path and names it after the file, as loading
// a project does (trigger map off); the document is untouched when the file cannot be read, is no
// CTM file, or holds what the document cannot. Records no step: the caller starts a fresh history.
std::variant<CtmNotes, Failure> importCtm(Document& document, const std::string& path);
// Writes the document as a CharPad project, whole or not at all. Colours per screen cell, which
// no CTM version keeps, are written per tile cell as Colour Per Tile Cell would place them (new
// tiles where a tile shows other colours in other places), and said so; the document stays as it is.
std::variant<CtmNotes, Failure> exportCtm(const Document& document, const std::string& path);

}  // namespace editor
