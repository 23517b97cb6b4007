// Commands on the whole document: change tracking, the clear commands, the map size, the
// trigger-map switch and scrolling the map view with the arrow keys.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "platform/gui/typed_number.h"

namespace editor {

bool Editor::confirmDiscard() {
  if (!document_->modified()) return true;
  return ui_.messageBox(window_, "Warning", "      Lose All Changes - Sure?", gui::Buttons::YesNo) != gui::Answer::No;
}

void Editor::resetCharset() {
  const Edit step = edit("Clear Charset");
  std::ranges::fill(document_->bytes(Buffer::Charset, 0, ProjectData::kMaxChars * ProjectData::kCharBytes), 0);
  state_.selectedChar = 0;
  document_->setCharCount(1);
  ui_.setValue(window_, id::kCopyCharTarget, 1);
}

void Editor::resetColourData() {
  const Edit step = edit("Clear Colour Data");
  std::ranges::fill(document_->bytes(Buffer::Colours, 0, ProjectData::kMaxChars), 0);
}

void Editor::resetTileData() {
  const Edit step = edit("Clear Tile Data");
  std::ranges::fill(document_->bytes(Buffer::Tiles, 0, ProjectData::kMaxTiles * ProjectData::kTileCells), 0);
  document_->setTileCount(1);
  state_.selectedTile = 0;
  ui_.setValue(window_, id::kCopyTileTarget, 1);
}

void Editor::resetMapData() {
  const Edit step = edit("Clear Map Data");
  std::ranges::fill(document_->bytes(Buffer::Map, 0, ProjectData::kMapCapacity), 0);
}

void Editor::resetTrigData() {
  const Edit step = edit("Clear Trigmap Data");
  std::ranges::fill(document_->bytes(Buffer::Trigs, 0, ProjectData::kMapCapacity), 0);
}

void Editor::clearAfterConfirmation(const char* question, void (Editor::*reset)()) {
  if (ui_.messageBox(window_, "Confirm", question, gui::Buttons::YesNo) == gui::Answer::No) return;
  (this->*reset)();
}

int Editor::askMapSide(const char* prompt, int current) {
  for (;;) {
    const std::string answer = ui_.inputBox(window_, kProgramName, prompt, std::to_string(current)).value_or("");
    const int value = gui::parseTypedNumber(answer);
    // A map side needs at least one cell; zero, negative and empty answers are asked again.
    if (!answer.empty() && value > 0) return value;
  }
}

void Editor::setMapSize() {
  const int width = askMapSide("Enter New Map Width", doc().mapWidth);
  const int height = askMapSide("Enter New Map Height", doc().mapHeight);
  if (static_cast<long long>(width) * height >= ProjectData::kMapCapacity) {
    ui_.messageBox(window_, "ERROR", "Map can be 65536 bytes max!", gui::Buttons::Ok);
    return;
  }
  const Edit step = edit("Set Map Size");
  ProjectData& p = document_->whole();
  // The map keeps its top-left part; new cells are 0.
  std::vector<std::uint8_t> map(ProjectData::kMapCapacity, 0), trigs(ProjectData::kMapCapacity, 0);
  const int columns = std::min<int>(width, p.mapWidth);
  const int rows = std::min<int>(height, p.mapHeight);
  for (int y = 0; y < rows; ++y) {
    std::copy_n(&p.mapData[y * p.mapWidth], columns, &map[y * width]);
    std::copy_n(&p.trigData[y * p.mapWidth], columns, &trigs[y * width]);
  }
  std::copy_n(map.begin(), width * height, p.mapData.begin());
  std::copy_n(trigs.begin(), width * height, p.trigData.begin());
  document_->setMapSize(width, height);
  resetMapView();
}

void Editor::setTrigMap(bool on) {
  const Edit step = edit(on ? "Use Trigger Map" : "Stop Trigger Map");
  document_->setTrigMapOn(on);
  showTrigMapControls(on);
}

void Editor::showTrigMapControls(bool on) {
  ui_.setMenuChecked(window_, id::kUseTrigMap, on);
  ui_.setEnabled(window_, id::kHideTrigs, on);
  ui_.setEnabled(window_, id::kEditTrigs, on);
  for (int item : {id::kIncludeTrigsInBrush, id::kLoadTrigmapData, id::kSaveTrigmapData, id::kClearTrigmapData,
                   id::kSaveTrigmapDataPrg})
    ui_.setMenuEnabled(window_, item, on);
  if (!on) returnToMapEditing();
}

void Editor::toggleIncludeTrigsInBrush() {
  state_.includeTrigsInBrush = !state_.includeTrigsInBrush;
  ui_.setMenuChecked(window_, id::kIncludeTrigsInBrush, state_.includeTrigsInBrush);
  state_.brushState = BrushState::Painting;
}

void Editor::scrollMap(int dx, int dy) {
  const int x = ui_.value(window_, id::kMapScrollX) + dx;
  const int y = ui_.value(window_, id::kMapScrollY) + dy;
  if (dx > 0 && x >= doc().mapWidth - 9) return;
  if (dy > 0 && y >= doc().mapHeight - 5) return;
  if (x < 0 || y < 0) return;
  ui_.setValue(window_, id::kMapScrollX, x);
  ui_.setValue(window_, id::kMapScrollY, y);
  state_.scrollX = x;
  state_.scrollY = y;
  views_->map().showPointerReadout();
}

}  // namespace editor
