// The tile editor, the tile strip under the map and on the tile page, and tile selection.
#include <algorithm>
#include <string>

#include "editor/data/renderers.h"
#include "editor/operations/labels.h"
#include "editor/ui/commands.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr int kTileCellSize = 32;
constexpr int kSlotSize = 64;
constexpr int kSlotsBeforeSelected = 5;
constexpr gfx::Rgb kEditorGrid = gfx::rgb(48, 48, 48);
constexpr gfx::Rgb kSelectionFrame = gfx::rgb(255, 192, 255);
constexpr gfx::Rgb kSlotSeparator = gfx::rgb(80, 80, 80);

}  // namespace

void Editor::drawTileEditorCell(int column, int row) {
  gfx::Image& view = images_.tileEditor;
  const int x = kTileCellSize * column, y = kTileCellSize * row;
  // The character covers its whole square, so nothing of the black underneath ever shows.
  drawChar(view, doc(), x, y, doc().tileCell(state_.selectedTile, row, column), 4);
  view.line(x, y, x + kTileCellSize - 1, y, kEditorGrid);
  view.line(x, y, x, y + kTileCellSize - 1, kEditorGrid);
}

void Editor::finishTileEditor() {
  gfx::Image& view = images_.tileEditor;
  if (tileHover_.shown) {
    const int x = kTileCellSize * tileHover_.cell.x, y = kTileCellSize * tileHover_.cell.y;
    view.outlineRect(x, y, kTileCellSize, kTileCellSize, kSelectionFrame);
    view.outlineRect(x + 1, y + 1, kTileCellSize - 2, kTileCellSize - 2, 0);
  }
  ui_.showImage(window_, id::kTileEditorImage, view);
}

void Editor::redrawTileEditor() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) drawTileEditorCell(c, r);
  finishTileEditor();
}

std::optional<gui::Point> Editor::tileEditorCell() const {
  const auto pointer = ui_.pointerIn(window_, id::kTileEditorImage);
  if (!pointer || pointer->x < 0 || pointer->y < 0 || pointer->x > 127 || pointer->y > 127) return std::nullopt;
  return gui::Point{pointer->x / kTileCellSize, pointer->y / kTileCellSize};
}

void Editor::tileEditorLeftClick() {
  const auto cell = tileEditorCell();
  if (!cell) return;
  beginStroke(id::kTileEditorImage, *cell, label::kPlaceChar);
  placeCharInTile(*cell);
}

void Editor::placeCharInTile(gui::Point cell) {
  const Edit step = edit(label::kPlaceChar);
  editor::placeCharInTile(*document_, state_.selectedTile, cell.x, cell.y, state_.selectedChar);
}

void Editor::tileEditorRightClick() {
  const auto cell = tileEditorCell();
  if (!cell) return;
  const int n = doc().tileCell(state_.selectedTile, cell->y, cell->x);
  if (!doc().isDefinedChar(n)) return;
  state_.selectedChar = n;
  redrawCharViews();
}

int Editor::stripSlotTile(int slot) const { return state_.stripScroll - kSlotsBeforeSelected + slot; }

void Editor::drawStripSlot(int slot) {
  gfx::Image& strip = images_.strip;
  const int t = stripSlotTile(slot);
  const int x = kSlotSize * slot;
  if (!doc().isDefinedTile(t)) {
    drawUndefinedMark(strip, x, 0, kSlotSize);
    ui_.setText(window_, id::kFirstSlotCaption + slot, " ");
    return;
  }
  drawTile(strip, doc(), x, 0, t, 2);
  if (t == state_.selectedTile) {
    strip.outlineRect(x, 0, kSlotSize, kSlotSize, kSelectionFrame);
    strip.outlineRect(x + 1, 1, kSlotSize - 2, kSlotSize - 2, kSelectionFrame);
  } else {
    strip.line(x, 0, x, kSlotSize - 1, kSlotSeparator);
  }
  ui_.setText(window_, id::kFirstSlotCaption + slot, "Tile " + std::to_string(t) + ":");
}

void Editor::showStrip() {
  ui_.showImage(window_, id::kMapStrip, images_.strip);
  ui_.showImage(window_, id::kTileStrip, images_.strip);
}

void Editor::redrawTileStrip() {
  for (int i = 0; i < id::kSlotCount; ++i) drawStripSlot(i);
  showStrip();
}

int Editor::stripTileUnderPointer(int stripId) const {
  const auto pointer = ui_.pointerIn(window_, stripId);
  if (!pointer || pointer->x < 0 || pointer->x >= kStripImageSize.width) return -1;
  return state_.stripScroll + pointer->x / kSlotSize - kSlotsBeforeSelected;
}

void Editor::stripLeftClick(int stripId) {
  const int t = stripTileUnderPointer(stripId);
  if (!doc().isDefinedTile(t)) return;
  state_.selectedTile = t;
  updateSelectedTileCaption();
  redrawTileStrip();
  redrawTileEditor();
}

void Editor::stripRightDoubleClick() {
  if (!ui_.pointerIn(window_, id::kTileStrip)) return;
  commands_->charsAndTiles.copyTile(stripTileUnderPointer(id::kTileStrip));
}

void Editor::updateSelectedTileCaption() {
  ui_.setText(window_, id::kSelectedTileCaption, "Selected Tile:" + std::to_string(state_.selectedTile));
  ui_.setValue(window_, id::kSelectedTileSpin, state_.selectedTile);
}

void Editor::selectTile() {
  updateSelectedTileCaption();
  ui_.setValue(window_, id::kMapStripScroll, state_.selectedTile);
  ui_.setValue(window_, id::kTileStripScroll, state_.selectedTile);
  state_.stripScroll = ui_.value(window_, id::kMapStripScroll);
  lastMapStripScroll_ = lastTileStripScroll_ = state_.stripScroll;
  redrawTileStrip();
  redrawTileEditor();
  ui_.setValue(window_, id::kSelectedTileSpin, state_.selectedTile);
}

void Editor::previousTile() {
  if (state_.selectedTile <= 0) return;
  --state_.selectedTile;
  selectTile();
}

void Editor::nextTile() {
  if (state_.selectedTile >= doc().tileCount - 1) return;
  ++state_.selectedTile;
  selectTile();
}

void Editor::updateTileCountCaption() {
  ui_.setText(window_, id::kTileCount, "Tile Count:" + std::to_string(doc().tileCount));
  ui_.setMaximum(window_, id::kSelectedTileSpin, doc().tileCount - 1);
  ui_.setMaximum(window_, id::kMapStripScroll, doc().tileCount + 4);
  ui_.setMaximum(window_, id::kTileStripScroll, doc().tileCount + 4);
  redrawTileStrip();
}

}  // namespace editor
