/*
 * Turns the changed byte ranges of a commit into answers about characters, tiles and map cells, so
 * that views redraw only what is affected. Each buffer has one range from first to last change, so
 * an untouched entry between two changed ones also counts as changed.
 */
#include "editor/ui/views/changed_parts.h"

namespace editor {

bool ChangedParts::charChanged(int n) const {
  constexpr int bytes = ProjectData::kCharBytes;
  return changes_[Buffer::Charset].overlaps(n * bytes, n * bytes + bytes - 1) || changes_[Buffer::Colours].contains(n);
}

bool ChangedParts::tileBytesChanged(int t) const {
  const int cells = doc_.tileCells();
  return changes_[Buffer::Tiles].overlaps(t * cells, t * cells + cells - 1) ||
         changes_[Buffer::TileColours].overlaps(t * cells, t * cells + cells - 1);
}

bool ChangedParts::tileChanged(int t) const {
  const int cells = doc_.tileCells();
  if (tileBytesChanged(t)) return true;
  // Spares the walk through the tile's cells when no character has changed at all.
  if (!anyChar()) return false;
  for (int k = 0; k < cells; ++k)
    if (charChanged(doc_.tileData[t * cells + k])) return true;
  return false;
}

bool ChangedParts::tileCellChanged(int index) const {
  return changes_[Buffer::Tiles].contains(index) || changes_[Buffer::TileColours].contains(index) ||
         charChanged(doc_.tileData[index]);
}

bool ChangedParts::screenCellChanged(int index) const {
  const int cells = doc_.tileCells();
  return changes_[Buffer::ScreenColours].overlaps(index * cells, index * cells + cells - 1);
}

Changes::Span ChangedParts::mapCells() const {
  Changes::Span span = changes_[Buffer::Map];
  const Changes::Span& colours = changes_[Buffer::ScreenColours];
  // Colour bytes are grouped by map cell. With six cells to a tile, bytes 13 to 20 belong to map
  // cells 2 to 3.
  if (!colours.empty()) span.add(colours.first / doc_.tileCells(), colours.last / doc_.tileCells());
  return span;
}

bool ChangedParts::onlyCharsChanged(int index) const {
  const int tile = doc_.mapData[index];
  return doc_.isDefinedTile(tile) && !changes_[Buffer::Map].contains(index) && !changes_[Buffer::Trigs].contains(index) &&
         !screenCellChanged(index) && !tileBytesChanged(tile);
}

}  // namespace editor
