// Editing on page "Map Editor": painting and picking tiles or trigger bytes, choosing between map
// and trigger editing, the trigger map's controls, and the view's scroll position and size.
#include "editor/ui/map_editing.h"

#include <algorithm>
#include <string>

#include "editor/operations/labels.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

// Handles clicks and scrolling on the map view by reading the shared editor state, changing it and
// bringing the gadgets into line. A left click either sets a brush corner or starts a stroke,
// whose cells go through paintCell(), while a right click picks what lies under the pointer.
// Switching to trigger editing saves the brush state, and returnToMapEditing() uses it up again.
// The scroll position lives both in the scroll bars and in the state, so code that moves one has
// to update the other.
void MapEditing::resetMapView() {
  c_.ui.setValue(c_.window, id::kMapScrollX, 0);
  c_.ui.setValue(c_.window, id::kMapScrollY, 0);
  // Reads the scroll position back from the bars into the state, so both bars have to be at 0
  // before this call.
  showMapSize();
  c_.state.brushState = BrushState::Painting;
  c_.ui.setValue(c_.window, id::kUseBrush, 0);
  c_.ui.setEnabled(c_.window, id::kUseBrush, false);
}

void MapEditing::showMapSize() {
  const ProjectData& p = c_.doc();
  // The scroll bars reach as far as the view still shows the map's last column and row.
  const MapViewCells view = mapViewCells(p.tileWidth, p.tileHeight);
  // A bar's last position is its maximum less its page size plus 1. With 4 x 4 tiles the view has
  // 10 columns, so 300 columns give 290 + 10 - 1 = 299 and a last position of 290. A map narrower
  // than the view gives 9, which leaves only position 0.
  c_.ui.setMaximum(c_.window, id::kMapScrollX, std::max(p.mapWidth - view.columns, 0) + kMapScrollPageX - 1);
  c_.ui.setMaximum(c_.window, id::kMapScrollY, std::max(p.mapHeight - view.rows, 0) + kMapScrollPageY - 1);
  // A smaller map can pull the scroll bars back.
  c_.state.scrollX = c_.ui.value(c_.window, id::kMapScrollX);
  c_.state.scrollY = c_.ui.value(c_.window, id::kMapScrollY);
  c_.ui.setText(c_.window, id::kMapSize,
                "Map size: " + std::to_string(p.mapWidth) + " x " + std::to_string(p.mapHeight));
}

void MapEditing::leftClick() {
  const auto clicked = views_.map().hoveredMapCell();
  if (!clicked) return;
  const EditorState& s = c_.state;
  const bool settingCorner =
      s.brushState == BrushState::AwaitingTopLeft || s.brushState == BrushState::AwaitingBottomRight;
  // A corner click is a single action and starts no stroke. Trigger editing takes no notice of the
  // brush state.
  if (!s.editTrigs && settingCorner) return brushClick(clicked->x, clicked->y);
  const bool stamping = !s.editTrigs && s.brushState == BrushState::Stamping;
  const char* name = s.editTrigs ? label::kPaintTrigs : stamping ? label::kStampBrush : label::kPaintMap;
  // The stroke is begun before the first cell is painted, and it steps by the brush's size when
  // stamping.
  painter_.begin(id::kMapImage, *clicked, name, stamping ? gui::Point{brush_.width, brush_.height} : gui::Point{1, 1},
                 [this](gui::Point cell) { paintCell(cell.x, cell.y); });
  paintCell(clicked->x, clicked->y);
}

// The mode is looked up on each call, so a click and the cells of a drag take the same path.
void MapEditing::paintCell(int x, int y) {
  if (!c_.state.editTrigs && c_.state.brushState == BrushState::Stamping) return brushClick(x, y);
  const Edit step = c_.edit(c_.state.editTrigs ? label::kPaintTrigs : label::kPaintMap);
  if (c_.state.editTrigs)
    paintTrigCell(c_.document, x, y, c_.state.currentTrig);
  else
    paintMapCell(c_.document, x, y, c_.state.selectedTile, c_.state.paintAttribute);
}

void MapEditing::rightClick() {
  const auto clicked = views_.map().hoveredMapCell();
  if (!clicked) return;
  const ProjectData& p = c_.doc();
  const int x = clicked->x, y = clicked->y;
  const bool inside = p.containsCell(x, y);
  if (c_.state.editTrigs) {
    if (!inside) return;
    // Picking a trigger byte returns before the brush state is touched.
    c_.state.currentTrig = p.trigCell(x, y);
    c_.ui.setValue(c_.window, id::kCurrentTrigSpin, c_.state.currentTrig);
    return;
  }
  // A right click ends brush mode even when it lands past the map or on an undefined tile and so
  // picks nothing.
  c_.state.brushState = BrushState::Painting;
  c_.ui.setValue(c_.window, id::kUseBrush, 0);
  if (!inside || !p.isDefinedTile(p.mapCell(x, y))) return;
  c_.state.selectedTile = p.mapCell(x, y);
  // selectTile() takes no argument, so the new number has to be in the state first.
  selection_.selectTile();
  c_.ui.setFocus(c_.window, id::kSelectedTileSpin);
}

void MapEditing::selectEditTrigs() {
  // Choosing the option again keeps the state saved the first time.
  if (!c_.state.editTrigs) savedBrushState_ = c_.state.brushState;
  c_.state.editTrigs = true;
  c_.state.hideTrigs = false;
  c_.ui.setValue(c_.window, id::kHideTrigs, 0);
  c_.ui.setEnabled(c_.window, id::kCurrentTrigSpin, true);
  c_.ui.setEnabled(c_.window, id::kSelectedTileSpin, false);
  // The check mark of "Use Brush" is only greyed, not cleared, because returnToMapEditing() reads
  // it to decide about stamping.
  c_.ui.setEnabled(c_.window, id::kUseBrush, false);
  c_.ui.setMenuEnabled(c_.window, id::kMakeBrush, false);
  c_.state.brushState = BrushState::Painting;
}

void MapEditing::selectEditMap() { returnToMapEditing(); }

void MapEditing::returnToMapEditing() {
  // Has to be read before the flag is cleared. A call made while the map is already being edited
  // must leave the brush state as it is.
  const bool fromTrigs = c_.state.editTrigs;
  c_.state.editTrigs = false;
  c_.ui.setValue(c_.window, id::kEditMap, 1);
  c_.ui.setEnabled(c_.window, id::kUseBrush, c_.state.brushCaptured);
  c_.ui.setEnabled(c_.window, id::kCurrentTrigSpin, false);
  c_.ui.setEnabled(c_.window, id::kSelectedTileSpin, true);
  c_.ui.setMenuEnabled(c_.window, id::kMakeBrush, true);
  // Only stamping comes back. A half-finished capture, waiting for a corner, ends as plain
  // painting.
  if (fromTrigs && savedBrushState_ == BrushState::Stamping && c_.state.brushCaptured &&
      c_.ui.value(c_.window, id::kUseBrush))
    c_.state.brushState = BrushState::Stamping;
  savedBrushState_ = BrushState::Painting;
}

void MapEditing::showTrigMapControls(bool on) {
  c_.ui.setMenuChecked(c_.window, id::kUseTrigMap, on);
  c_.ui.setEnabled(c_.window, id::kHideTrigs, on);
  c_.ui.setEnabled(c_.window, id::kEditTrigs, on);
  for (int item : {id::kIncludeTrigsInBrush, id::kLoadTrigmapData, id::kSaveTrigmapData, id::kClearTrigmapData,
                   id::kSaveTrigmapDataPrg})
    c_.ui.setMenuEnabled(c_.window, item, on);
  // Without the trigger map there is nothing for trigger editing to work on, so that mode must end
  // with it.
  if (!on) returnToMapEditing();
}

// A step that would pass the end is dropped, not shortened: with a limit of 290, moving 4 on from
// 288 stays at 288.
void MapEditing::scroll(int dx, int dy) {
  const int x = c_.ui.value(c_.window, id::kMapScrollX) + dx;
  const int y = c_.ui.value(c_.window, id::kMapScrollY) + dy;
  const MapViewCells view = mapViewCells(c_.doc().tileWidth, c_.doc().tileHeight);
  // Tested only when moving right. On a map 3 columns wide the limit is 3 - 10 = -7, and a purely
  // vertical move would otherwise fail here at x = 0.
  if (dx > 0 && x > c_.doc().mapWidth - view.columns) return;
  if (dy > 0 && y > c_.doc().mapHeight - view.rows) return;
  if (x < 0 || y < 0) return;
  scrollTo(x, y);
}

void MapEditing::scrollTo(int x, int y) {
  const ProjectData& p = c_.doc();
  const MapViewCells view = mapViewCells(p.tileWidth, p.tileHeight);
  // The inner max keeps the upper bound from going below 0 on a map smaller than the view, as
  // std::clamp needs its bounds in order.
  x = std::clamp(x, 0, std::max(0, p.mapWidth - view.columns));
  y = std::clamp(y, 0, std::max(0, p.mapHeight - view.rows));
  c_.ui.setValue(c_.window, id::kMapScrollX, x);
  c_.ui.setValue(c_.window, id::kMapScrollY, y);
  c_.state.scrollX = x;
  c_.state.scrollY = y;
  // The pointer may not have moved, but another map cell now lies under it.
  views_.map().showPointerReadout();
}

// In a view of 10 x 6 cells, centring on (50, 30) scrolls to (45, 27). Near the top left, (2, 1)
// gives (-3, -2), which scrollTo() raises to (0, 0).
void MapEditing::centreOn(int x, int y) {
  const MapViewCells view = mapViewCells(c_.doc().tileWidth, c_.doc().tileHeight);
  scrollTo(x - view.columns / 2, y - view.rows / 2);
}

}  // namespace editor
