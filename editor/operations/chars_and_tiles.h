#pragma once

#include <functional>
#include <optional>
#include <string>

#include "editor/data/document.h"
#include "editor/operations/char_transforms.h"
#include "editor/operations/failure.h"

namespace editor {

// Asked before a character or tile still in use is removed; false keeps it.
using ConfirmRemoval = std::function<bool(const std::string& question)>;

// A blank character (colour 1) or tile after the last one.
void addChar(Document& document);
void addTile(Document& document);
// Character `from` with its own attribute (whatever the attribute source: the copy is the same
// character), or tile `from` with its cells' colours, to `dest` (0..255), adding blank ones up to
// it; the failure names a destination out of range.
MaybeFailure copyChar(Document& document, int from, int dest);
MaybeFailure copyTile(Document& document, int from, int dest);
// A character kept by Copy Character over character c, rows and attribute; an undefined
// character is left alone.
void pasteChar(Document& document, int c, const CharShape& shape);

// The question to ask before the last character (tile) goes while a tile (the map) uses it.
std::optional<std::string> lastCharInUse(const ProjectData& project);
std::optional<std::string> lastTileInUse(const ProjectData& project);
// Removes the last character (tile) unless it is in use and the user keeps it; false then.
bool removeLastChar(Document& document, const ConfirmRemoval& confirm);
bool removeLastTile(Document& document, const ConfirmRemoval& confirm);
// The count set to n (1..256): a larger one adds blank ones, a smaller one removes from the end
// until the user keeps one still in use.
void setCharCount(Document& document, int n, const ConfirmRemoval& confirm);
void setTileCount(Document& document, int n, const ConfirmRemoval& confirm);

}  // namespace editor
