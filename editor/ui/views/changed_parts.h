#pragma once

#include "editor/data/history.h"
#include "editor/data/project_data.h"

namespace editor {

// Which characters and tiles show a change to the document's bytes: a tile shows a
// change to its own bytes and to every character it uses.
class ChangedParts {
 public:
  ChangedParts(const ProjectData& doc, const Changes& changes) : doc_(doc), changes_(changes) {}

  const Changes::Span& operator[](Buffer buffer) const { return changes_[buffer]; }
  bool anyChar() const { return !changes_[Buffer::Charset].empty() || !changes_[Buffer::Colours].empty(); }
  bool charChanged(int n) const;
  bool tileChanged(int t) const;
  // Cell `index` of the tile data, through the character it holds.
  bool tileCellChanged(int index) const;
  // Map cell `index` still holds its tile and trigger byte, and the tile its characters: only
  // bytes of those characters changed.
  bool onlyCharsChanged(int index) const;

 private:
  const ProjectData& doc_;
  const Changes& changes_;
};

}  // namespace editor
