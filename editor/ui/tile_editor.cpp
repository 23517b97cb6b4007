// Commands of the tile editor and the tile strips: placing characters, tile selection, copying
// tiles and the tile count.
#include <algorithm>
#include <string>

#include "editor/operations/labels.h"
#include "editor/ui/commands.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

// The stroke opens before the first cell is placed, so a drag that follows goes on from this cell
// and the click already paints it.
void Editor::tileEditorLeftClick() {
  const auto cell = views_->tileEditor().cellUnderPointer();
  if (!cell) return;
  beginStroke(id::kTileEditorImage, *cell, label::kPlaceChar);
  placeCharInTile(*cell);
}

void Editor::placeCharInTile(gui::Point cell) {
  const Edit step = edit(label::kPlaceChar);
  editor::placeCharInTile(*document_, state_.selectedTile, cell.x, cell.y, state_.selectedChar);
}

void Editor::tileEditorRightClick() {
  const auto cell = views_->tileEditor().cellUnderPointer();
  if (!cell) return;
  // tileCell takes the row before the column, hence y first, while placeCharInTile takes x first.
  const int n = doc().tileCell(state_.selectedTile, cell->y, cell->x);
  if (!doc().isDefinedChar(n)) return;
  state_.selectedChar = n;
}

void Editor::stripLeftClick(int stripId) {
  const int t = views_->strip().tileUnderPointer(stripId);
  // Slots outside the tile range give a number that is no defined tile, and the selection then
  // stays. selectTile is not called, so the strips keep their position.
  if (!doc().isDefinedTile(t)) return;
  state_.selectedTile = t;
}

void Editor::stripRightDoubleClick() {
  if (!ui_.pointerIn(window_, id::kTileStrip)) return;
  commands_->charsAndTiles.copyTile(views_->strip().tileUnderPointer(id::kTileStrip));
}

// Reads the scroll position back after setting it, because the bar limits the value: with 256
// tiles, selecting tile 254 gives 251. Both last-seen values take that position too, so the loop
// finds no scroll to pass on.
void Editor::selectTile() {
  ui_.setValue(window_, id::kMapStripScroll, state_.selectedTile);
  ui_.setValue(window_, id::kTileStripScroll, state_.selectedTile);
  state_.stripScroll = ui_.value(window_, id::kMapStripScroll);
  lastMapStripScroll_ = lastTileStripScroll_ = state_.stripScroll;
  ui_.setValue(window_, id::kSelectedTileSpin, state_.selectedTile);
}

void Editor::previousTile() {
  if (state_.selectedTile <= 0) return;
  --state_.selectedTile;
  selectTile();
}

void Editor::nextTile() {
  // An empty tile set makes the limit -1, so this returns with tile 0 still selected.
  if (state_.selectedTile >= doc().tileCount - 1) return;
  ++state_.selectedTile;
  selectTile();
}

}  // namespace editor
