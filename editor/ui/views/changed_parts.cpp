#include "editor/ui/views/changed_parts.h"

namespace editor {

bool ChangedParts::charChanged(int n) const {
  constexpr int bytes = ProjectData::kCharBytes;
  return changes_[Buffer::Charset].overlaps(n * bytes, n * bytes + bytes - 1) || changes_[Buffer::Colours].contains(n);
}

bool ChangedParts::tileChanged(int t) const {
  const int cells = doc_.tileCells();
  if (changes_[Buffer::Tiles].overlaps(t * cells, t * cells + cells - 1)) return true;
  if (!anyChar()) return false;
  for (int k = 0; k < cells; ++k)
    if (charChanged(doc_.tileData[t * cells + k])) return true;
  return false;
}

bool ChangedParts::tileCellChanged(int index) const {
  return changes_[Buffer::Tiles].contains(index) || charChanged(doc_.tileData[index]);
}

bool ChangedParts::onlyCharsChanged(int index) const {
  const int cells = doc_.tileCells();
  const int tile = doc_.mapData[index];
  return doc_.isDefinedTile(tile) && !changes_[Buffer::Map].contains(index) && !changes_[Buffer::Trigs].contains(index) &&
         !changes_[Buffer::Tiles].overlaps(tile * cells, tile * cells + cells - 1);
}

}  // namespace editor
