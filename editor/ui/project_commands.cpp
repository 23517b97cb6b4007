// Commands on the whole document: change tracking, the clear commands, the map size, the
// trigger-map switch and scrolling the map view with the arrow keys.
#include <string>

#include "editor/operations/answers.h"
#include "editor/operations/labels.h"
#include "editor/operations/whole_document.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

bool Editor::confirmDiscard() {
  if (!document_->modified()) return true;
  return ui_.messageBox(window_, "Warning", "      Lose All Changes - Sure?", gui::Buttons::YesNo) != gui::Answer::No;
}

void Editor::resetCharset() {
  const Edit step = edit(label::kClearCharset);
  clearCharset(*document_);
  state_.selectedChar = 0;
  ui_.setValue(window_, id::kCopyCharTarget, 1);
}

void Editor::resetColourData() {
  const Edit step = edit(label::kClearColours);
  clearColours(*document_);
}

void Editor::resetTileData() {
  const Edit step = edit(label::kClearTiles);
  clearTiles(*document_);
  state_.selectedTile = 0;
  ui_.setValue(window_, id::kCopyTileTarget, 1);
}

void Editor::resetMapData() {
  const Edit step = edit(label::kClearMap);
  clearMap(*document_);
}

void Editor::resetTrigData() {
  const Edit step = edit(label::kClearTrigs);
  clearTrigs(*document_);
}

void Editor::clearAfterConfirmation(const char* question, void (Editor::*reset)()) {
  if (ui_.messageBox(window_, "Confirm", question, gui::Buttons::YesNo) == gui::Answer::No) return;
  (this->*reset)();
}

void Editor::setMapSize() {
  const int width = askNumber(kProgramName, kMapWidthPrompt, doc().mapWidth, parseMapSide);
  const int height = askNumber(kProgramName, kMapHeightPrompt, doc().mapHeight, parseMapSide);
  const Edit step = edit(label::kSetMapSize);
  if (const auto failure = editor::setMapSize(*document_, width, height)) return showFailure(*failure);
  resetMapView();
}

void Editor::setTrigMap(bool on) {
  const Edit step = edit(on ? label::kUseTrigMap : label::kStopTrigMap);
  editor::setTrigMap(*document_, on);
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
  redrawMapView();
  showPointerReadout();
}

}  // namespace editor
