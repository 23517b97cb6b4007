// Commands on the whole document: change tracking, the clear commands, the map size, the
// trigger-map switch and scrolling the map view with the arrow keys.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/data/document_crc.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "platform/gui/typed_number.h"

namespace editor {

void Editor::takeBaseline() { state_.baselineCrc = documentCrc(*project_, state_.trigMapOn); }

bool Editor::confirmDiscard() {
  if (documentCrc(*project_, state_.trigMapOn) == state_.baselineCrc) return true;
  return ui_.messageBox(window_, "Warning", "      Lose All Changes - Sure?", gui::Buttons::YesNo) != gui::Answer::No;
}

void Editor::resetCharset() {
  project_->charset.fill(0);
  state_.selectedChar = 0;
  project_->charCount = 1;
  ui_.setValue(window_, id::kCopyCharTarget, 1);
}

void Editor::resetColourData() { project_->colourData.fill(0); }

void Editor::resetTileData() {
  project_->tileData.fill(0);
  project_->tileCount = 1;
  state_.selectedTile = 0;
  ui_.setValue(window_, id::kCopyTileTarget, 1);
}

void Editor::resetMapData() { project_->mapData.fill(0); }

void Editor::resetTrigData() { project_->trigData.fill(0); }

void Editor::clearAfterConfirmation(const char* question, void (Editor::*reset)()) {
  if (ui_.messageBox(window_, "Confirm", question, gui::Buttons::YesNo) == gui::Answer::No) return;
  (this->*reset)();
  refreshAll();
}

int Editor::askMapSide(const char* prompt, int current) {
  for (;;) {
    const std::string answer = ui_.inputBox(window_, kProgramName, prompt, std::to_string(current));
    const int value = gui::parseTypedNumber(answer);
    // A map side needs at least one cell; zero, negative and empty answers are asked again.
    if (!answer.empty() && value > 0) return value;
  }
}

void Editor::setMapSize() {
  ProjectData& p = *project_;
  const int width = askMapSide("Enter New Map Width", p.mapWidth);
  const int height = askMapSide("Enter New Map Height", p.mapHeight);
  if (static_cast<long long>(width) * height >= ProjectData::kMapCapacity) {
    ui_.messageBox(window_, "ERROR", "Map can be 65536 bytes max!", gui::Buttons::Ok);
    return;
  }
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
  p.mapWidth = static_cast<std::uint16_t>(width);
  p.mapHeight = static_cast<std::uint16_t>(height);
  resetMapView();
  refreshMapView();
}

void Editor::setTrigMap(bool on) {
  state_.trigMapOn = on;
  ui_.setMenuChecked(window_, id::kUseTrigMap, on);
  ui_.setEnabled(window_, id::kHideTrigs, on);
  ui_.setEnabled(window_, id::kEditTrigs, on);
  for (int item : {id::kIncludeTrigsInBrush, id::kLoadTrigmapData, id::kSaveTrigmapData, id::kClearTrigmapData,
                   id::kSaveTrigmapDataPrg})
    ui_.setMenuEnabled(window_, item, on);
  if (!on) {
    ui_.setEnabled(window_, id::kCurrentTrigSpin, false);
    ui_.setEnabled(window_, id::kSelectedTileSpin, true);
    ui_.setValue(window_, id::kEditMap, 1);
    state_.editTrigs = false;
    ui_.setMenuEnabled(window_, id::kMakeBrush, true);
    ui_.setEnabled(window_, id::kUseBrush, true);
    // Stamping resumes only with a brush to stamp.
    if (ui_.value(window_, id::kUseBrush) && state_.brushCaptured) state_.brushState = 3;
  }
  refreshMapView();
}

void Editor::toggleIncludeTrigsInBrush() {
  state_.includeTrigsInBrush = !state_.includeTrigsInBrush;
  ui_.setMenuChecked(window_, id::kIncludeTrigsInBrush, state_.includeTrigsInBrush);
  state_.brushState = 0;
}

void Editor::scrollMap(int dx, int dy) {
  const int x = ui_.value(window_, id::kMapScrollX) + dx;
  const int y = ui_.value(window_, id::kMapScrollY) + dy;
  if (dx > 0 && x >= project_->mapWidth - 9) return;
  if (dy > 0 && y >= project_->mapHeight - 5) return;
  if (x < 0 || y < 0) return;
  ui_.setValue(window_, id::kMapScrollX, x);
  ui_.setValue(window_, id::kMapScrollY, y);
  state_.scrollX = x;
  state_.scrollY = y;
  redrawMapView();
  showPointerReadout();
}

}  // namespace editor
