#pragma once

#include "editor/data/history.h"
#include "editor/data/project_data.h"

namespace editor {

// Which characters, tiles and map cells show a change to the document's bytes: a tile shows a
// change to its own bytes (characters and, where it keeps them, colours) and to every character
// it uses; a map cell a change to its tile and to its own screen colours.
class ChangedParts {
 public:
  ChangedParts(const ProjectData& doc, const Changes& changes) : doc_(doc), changes_(changes) {}

  const Changes::Span& operator[](Buffer buffer) const { return changes_[buffer]; }
  bool anyChar() const { return !changes_[Buffer::Charset].empty() || !changes_[Buffer::Colours].empty(); }
  // Any byte of the tile set, characters or colours.
  bool anyTile() const { return !changes_[Buffer::Tiles].empty() || !changes_[Buffer::TileColours].empty(); }
  bool charChanged(int n) const;
  bool tileChanged(int t) const;
  // Cell `index` of the tile data, through the character it holds.
  bool tileCellChanged(int index) const;
  // The screen colours of map cell `index`.
  bool screenCellChanged(int index) const;
  // The map cells whose tile or screen colours changed, from the first to the last.
  Changes::Span mapCells() const;
  // Map cell `index` still holds its tile and trigger byte, its screen colours, and the tile its
  // characters and colours: only bytes of those characters changed.
  bool onlyCharsChanged(int index) const;

 private:
  bool tileBytesChanged(int t) const;

  const ProjectData& doc_;
  const Changes& changes_;
};

}  // namespace editor
