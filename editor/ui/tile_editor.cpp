// Commands of the tile editor and the tile strips: placing characters, tile selection, copying
// tiles and the tile count.
#include <algorithm>
#include <string>

#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "platform/gui/typed_number.h"

namespace editor {

void Editor::tileEditorLeftClick() {
  const auto cell = views_->tileEditor().cellUnderPointer();
  if (!cell) return;
  beginStroke(id::kTileEditorImage, *cell, "Place Character");
  placeCharInTile(*cell);
}

void Editor::placeCharInTile(gui::Point cell) {
  const int index = state_.selectedTile * ProjectData::kTileCells + cell.y * 4 + cell.x;
  const Edit step = edit("Place Character");
  document_->byte(Buffer::Tiles, index) = static_cast<std::uint8_t>(state_.selectedChar);
}

void Editor::tileEditorRightClick() {
  const auto cell = views_->tileEditor().cellUnderPointer();
  if (!cell) return;
  const int n = doc().tileCell(state_.selectedTile, cell->y, cell->x);
  if (!doc().isDefinedChar(n)) return;
  state_.selectedChar = n;
}

void Editor::stripLeftClick(int stripId) {
  const int t = views_->strip().tileUnderPointer(stripId);
  if (!doc().isDefinedTile(t)) return;
  state_.selectedTile = t;
}

void Editor::stripRightDoubleClick() {
  if (!ui_.pointerIn(window_, id::kTileStrip)) return;
  copyTile(views_->strip().tileUnderPointer(id::kTileStrip));
}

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
  if (state_.selectedTile >= doc().tileCount - 1) return;
  ++state_.selectedTile;
  selectTile();
}

void Editor::copyTile(int dest) {
  if (dest < 0 || dest > 255) {
    ui_.messageBox(window_, "Error", "Invalid Destination Tile", gui::Buttons::Ok);
    return;
  }
  const Edit step = edit("Copy Tile");
  while (dest >= doc().tileCount) addTile();
  const auto from = document_->bytes(Buffer::Tiles, state_.selectedTile * ProjectData::kTileCells, ProjectData::kTileCells);
  std::ranges::copy(from, document_->bytes(Buffer::Tiles, dest * ProjectData::kTileCells, ProjectData::kTileCells).begin());
  ui_.setValue(window_, id::kCopyTileTarget, dest + 1);
}

void Editor::addTile() {
  const Edit step = edit("Add Tile");
  std::ranges::fill(document_->bytes(Buffer::Tiles, doc().tileCount * ProjectData::kTileCells, ProjectData::kTileCells), 0);
  document_->setTileCount(doc().tileCount + 1);
}

bool Editor::removeLastTile() {
  const int last = doc().tileCount - 1;
  for (int y = 0; y < doc().mapHeight; ++y)
    for (int x = 0; x < doc().mapWidth; ++x)
      if (doc().mapCell(x, y) == last) {
        const std::string question = "Map coord (" + std::to_string(x) + "," + std::to_string(y) +
                                     ") contains tile " + std::to_string(last) + ". Continue?";
        if (ui_.messageBox(window_, "Warning", question, gui::Buttons::YesNo) == gui::Answer::No) return false;
        y = doc().mapHeight;  // only the first use is reported
        break;
      }
  const Edit step = edit("Remove Tile");
  document_->setTileCount(last);
  if (state_.selectedTile >= doc().tileCount) state_.selectedTile = doc().tileCount - 1;
  return true;
}

void Editor::setTileCount() {
  const int n = askCount("Enter number of tiles required (1-256)", doc().tileCount);
  const Edit step = edit("Set Tile Count");
  if (n < doc().tileCount) {
    while (doc().tileCount > n && removeLastTile()) {
    }
  } else {
    document_->setTileCount(n);
  }
}

int Editor::askCount(const std::string& prompt, int current) {
  for (;;) {
    const std::string answer = ui_.inputBox(window_, kProgramName, prompt, std::to_string(current)).value_or("");
    const int n = gui::parseTypedNumber(answer);
    if (!answer.empty() && n >= 1 && n <= 256) return n;
  }
}

}  // namespace editor
