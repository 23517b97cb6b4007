// The selected tile and character, and the tile strips that show the selected tile.
#include "editor/ui/selection.h"

#include <algorithm>

#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

void Selection::selectTile() {
  c_.state.stripScroll = std::clamp(c_.state.selectedTile, 0, stripScrollReach(c_.doc().tileCount));
}

void Selection::selectSpunTile() {
  const int tile = c_.ui.value(c_.window, id::kSelectedTileSpin);
  if (!c_.doc().isDefinedTile(tile)) return;  // no tile to select
  c_.state.selectedTile = tile;
  selectTile();
}

void Selection::previousTile() {
  if (c_.state.selectedTile <= 0) return;
  --c_.state.selectedTile;
  selectTile();
}

// Stops at the last tile without wrapping: with 100 tiles, 99 stays selected.
void Selection::nextTile() {
  if (c_.state.selectedTile >= c_.doc().tileCount - 1) return;
  ++c_.state.selectedTile;
  selectTile();
}

// Leaves the strips' scroll bars alone, unlike selectTile(), so the clicked tile stays under the
// pointer.
void Selection::stripLeftClick(int stripId) {
  const int t = views_.strip().tileUnderPointer(stripId);
  if (!c_.doc().isDefinedTile(t)) return;
  c_.state.selectedTile = t;
}

// The cell's x is the column and y the row, while tileCell() and tileIndex() take the row first. A
// cell whose number is no defined character changes neither the selected character nor the paint
// colour.
void Selection::tileEditorRightClick() {
  const auto cell = views_.tileEditor().cellUnderPointer();
  if (!cell) return;
  const ProjectData& p = c_.doc();
  const int n = p.tileCell(c_.state.selectedTile, cell->y, cell->x);
  if (!p.isDefinedChar(n)) return;
  c_.state.selectedChar = n;
  // Where the cells keep their colours, the cell's colour is taken up with its character.
  if (p.attributeSource == AttributeSource::TileCell)
    c_.state.paintAttribute = p.tileColours[p.tileIndex(c_.state.selectedTile, cell->y, cell->x)];
}

void Selection::selectHoveredChar() {
  const int n = views_.charset().hoveredChar();
  if (!c_.doc().isDefinedChar(n)) return;
  c_.state.selectedChar = n;
}

void Selection::previousChar() {
  if (c_.state.selectedChar <= 0) return;
  --c_.state.selectedChar;
}

void Selection::nextChar() {
  if (c_.state.selectedChar >= c_.doc().charCount - 1) return;
  ++c_.state.selectedChar;
}

}  // namespace editor
