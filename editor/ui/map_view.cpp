// Commands of the map view on page "Map Editor": painting and picking tiles or trigger bytes,
// choosing between map and trigger editing, and its scroll position and size.
#include <algorithm>
#include <string>

#include "editor/operations/labels.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

// Carries out the editor's map page commands on its own state, window and document. Clicks are
// turned into map cells by the map view, then paint, pick or go to the brush depending on the edit
// mode and the brush state. Entering trigger editing puts the brush state aside, and
// returnToMapEditing() restores it at most once. Gadgets are enabled and disabled along with each
// change of mode, so the two have to be kept in step.
void Editor::resetMapView() {
  state_.scrollX = state_.scrollY = 0;
  showMapSize();
  ui_.setValue(window_, id::kMapScrollX, 0);
  ui_.setValue(window_, id::kMapScrollY, 0);
  state_.brushState = BrushState::Painting;
  ui_.setValue(window_, id::kUseBrush, 0);
  ui_.setEnabled(window_, id::kUseBrush, false);
}

void Editor::showMapSize() {
  // The maximum is the index of the last column, 299 for a map of 300, but at least the last index
  // of a full view.
  ui_.setMaximum(window_, id::kMapScrollX, std::max(doc().mapWidth - 1, kMapViewColumns - 1));
  ui_.setMaximum(window_, id::kMapScrollY, std::max(doc().mapHeight - 1, kMapViewRows - 1));
  ui_.setText(window_, id::kMapSize,
              "Map size: " + std::to_string(doc().mapWidth) + " x " + std::to_string(doc().mapHeight));
}

void Editor::mapLeftClick() {
  const auto clicked = views_->map().hoveredMapCell();
  if (!clicked) return;
  const bool settingCorner = state_.brushState == BrushState::AwaitingTopLeft ||
                             state_.brushState == BrushState::AwaitingBottomRight;
  // Corner clicks go straight to the brush and begin no stroke, and only while the map itself is
  // being edited.
  if (!state_.editTrigs && settingCorner) return brushClick(clicked->x, clicked->y);
  const bool stamping = !state_.editTrigs && state_.brushState == BrushState::Stamping;
  const char* name = state_.editTrigs ? label::kPaintTrigs : stamping ? label::kStampBrush : label::kPaintMap;
  // The stroke starts ahead of the first cell and gets the brush's size when stamping, else a
  // single cell.
  beginStroke(id::kMapImage, *clicked, name, stamping ? gui::Point{brush_.width, brush_.height} : gui::Point{1, 1});
  paintMapCell(clicked->x, clicked->y);
}

// Stamping is handed to brushClick() before a paint step is opened here. The free function is
// called as editor::paintMapCell because inside the class the plain name means this method.
void Editor::paintMapCell(int x, int y) {
  if (!state_.editTrigs && state_.brushState == BrushState::Stamping) return brushClick(x, y);
  const Edit step = edit(state_.editTrigs ? label::kPaintTrigs : label::kPaintMap);
  if (state_.editTrigs)
    paintTrigCell(*document_, x, y, state_.currentTrig);
  else
    editor::paintMapCell(*document_, x, y, state_.selectedTile);
}

void Editor::mapRightClick() {
  const auto clicked = views_->map().hoveredMapCell();
  if (!clicked) return;
  const int x = clicked->x, y = clicked->y;
  const bool inside = doc().containsCell(x, y);
  if (state_.editTrigs) {
    // A cell past the map has no trigger byte to read.
    if (!inside) return;
    state_.currentTrig = doc().trigCell(x, y);
    ui_.setValue(window_, id::kCurrentTrigSpin, state_.currentTrig);
    return;
  }
  // Comes before the checks below, so a right click that picks no tile still ends brush mode.
  state_.brushState = BrushState::Painting;
  ui_.setValue(window_, id::kUseBrush, 0);
  if (!inside || !doc().isDefinedTile(doc().mapCell(x, y))) return;
  state_.selectedTile = doc().mapCell(x, y);
  selectTile();
  ui_.setFocus(window_, id::kSelectedTileSpin);
}

void Editor::selectEditTrigs() {
  // Choosing the option again keeps the state saved the first time.
  if (!state_.editTrigs) savedBrushState_ = state_.brushState;
  state_.editTrigs = true;
  state_.hideTrigs = false;
  ui_.setValue(window_, id::kHideTrigs, 0);
  ui_.setEnabled(window_, id::kCurrentTrigSpin, true);
  ui_.setEnabled(window_, id::kSelectedTileSpin, false);
  // Disabled but not unchecked, as the way back looks at its value.
  ui_.setEnabled(window_, id::kUseBrush, false);
  ui_.setMenuEnabled(window_, id::kMakeBrush, false);
  state_.brushState = BrushState::Painting;
}

void Editor::selectEditMap() { returnToMapEditing(); }

void Editor::returnToMapEditing() {
  // Kept before the flag changes, since only a return from trigger editing may bring stamping
  // back.
  const bool fromTrigs = state_.editTrigs;
  state_.editTrigs = false;
  ui_.setValue(window_, id::kEditMap, 1);
  ui_.setEnabled(window_, id::kUseBrush, state_.brushCaptured);
  ui_.setEnabled(window_, id::kCurrentTrigSpin, false);
  ui_.setEnabled(window_, id::kSelectedTileSpin, true);
  ui_.setMenuEnabled(window_, id::kMakeBrush, true);
  // Stamping also needs a captured brush and "Use Brush" still checked. Any other saved state is
  // dropped.
  if (fromTrigs && savedBrushState_ == BrushState::Stamping && state_.brushCaptured &&
      ui_.value(window_, id::kUseBrush))
    state_.brushState = BrushState::Stamping;
  savedBrushState_ = BrushState::Painting;
}

}  // namespace editor
