// Editing on page "Map Editor": painting and picking tiles or trigger bytes, choosing between map
// and trigger editing, and the view's scroll position.
#include "editor/ui/map_editing.h"

#include <algorithm>

#include "editor/operations/labels.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

// The state is reset first and the controls are then brought up to date from it, so the scroll
// bars and brush options are right when this returns, without waiting for the next pass.
void MapEditing::resetMapView() {
  c_.state.restartMapView();
  views_.controls().showChanges();
}

void MapEditing::leftClick() {
  const auto clicked = views_.map().hoveredMapCell();
  if (!clicked) return;
  const EditorState& s = c_.state;
  const bool settingCorner =
      s.brushState == BrushState::AwaitingTopLeft || s.brushState == BrushState::AwaitingBottomRight;
  // A corner is set by a single click, so this returns before `painter_.begin` and no stroke
  // starts. While trigger bytes are edited the brush state is ignored and the click paints.
  if (!s.editTrigs && settingCorner) return brushClick(clicked->x, clicked->y);
  const bool stamping = !s.editTrigs && s.brushState == BrushState::Stamping;
  const char* name = s.editTrigs ? label::kPaintTrigs : stamping ? label::kStampBrush : label::kPaintMap;
  // The painter gets the size of one step along with the callback: a 3 x 2 brush passes {3, 2}, a
  // single tile or trigger byte {1, 1}.
  painter_.begin(id::kMapImage, *clicked, name, stamping ? gui::Point{brush_.width, brush_.height} : gui::Point{1, 1},
                 [this](gui::Point cell) { paintCell(cell.x, cell.y); });
  paintCell(clicked->x, clicked->y);
}

// The mode is read from the state at each step. A stamp leaves before an edit is opened here;
// otherwise `step` lives to the end of the function, so that the write falls within it.
void MapEditing::paintCell(int x, int y) {
  if (!c_.state.editTrigs && c_.state.brushState == BrushState::Stamping) return brushClick(x, y);
  const Edit step = c_.edit(c_.state.editTrigs ? label::kPaintTrigs : label::kPaintMap);
  if (c_.state.editTrigs)
    paintTrigCell(c_.document, x, y, c_.state.currentTrig);
  else
    paintMapCell(c_.document, x, y, c_.state.selectedTile, c_.state.paintAttribute);
}

void MapEditing::recolourClick() {
  const auto clicked = views_.map().hoveredMapCell();
  if (!clicked) return;
  // Captures only `this`, so the painter can keep it after this function has returned; the colour
  // is read afresh for each cell.
  const auto recolour = [this](gui::Point cell) {
    const Edit step = c_.edit(label::kRecolourMap);
    recolourMapCell(c_.document, cell.x, cell.y, c_.state.paintAttribute);
  };
  painter_.begin(id::kMapImage, *clicked, label::kRecolourMap, {1, 1}, recolour);
  recolour(*clicked);
}

// Picks what lies under the pointer: the trigger byte while those are edited, else the tile.
void MapEditing::rightClick() {
  const auto clicked = views_.map().hoveredMapCell();
  if (!clicked) return;
  const ProjectData& p = c_.doc();
  const int x = clicked->x, y = clicked->y;
  const bool inside = p.containsCell(x, y);
  if (c_.state.editTrigs) {
    if (!inside) return;
    c_.state.currentTrig = p.trigCell(x, y);
    return;
  }
  // Done before the cell is checked, so a right click beyond the map or on an undefined tile still
  // puts the brush away.
  c_.state.brushState = BrushState::Painting;
  c_.state.useBrush = false;
  // `inside` has to be tested first: only then may the cell be read.
  if (!inside || !p.isDefinedTile(p.mapCell(x, y))) return;
  c_.state.selectedTile = p.mapCell(x, y);
  // Where colours live in the cells, the cell's colour comes with its tile.
  if (const auto at = views_.map().charUnderPointer(); at && p.attributeSource != AttributeSource::Character)
    c_.state.paintAttribute = p.mapAttribute(x, y, at->y, at->x);
  selection_.selectTile();
  c_.ui.setFocus(c_.window, id::kSelectedTileSpin);
}

void MapEditing::selectEditTrigs() {
  // Choosing the option again keeps the state saved the first time.
  if (!c_.state.editTrigs) c_.state.brushStateBeforeTrigs = c_.state.brushState;
  // The brush state must have been saved by now, since it is overwritten below; going back to map
  // editing restores it if it was stamping.
  c_.state.editTrigs = true;
  c_.state.hideTrigs = false;
  c_.state.brushState = BrushState::Painting;
}

void MapEditing::selectEditMap() { c_.state.returnToMapEditing(); }

// Moves by the whole step or not at all: with 40 columns and 10 in view, a step right from 30 is
// refused, and a step that fails on one axis does not move the other either. On a map smaller than
// the view the limit is negative, so every step right or down is refused.
void MapEditing::scroll(int dx, int dy) {
  const int x = c_.state.scrollX + dx;
  const int y = c_.state.scrollY + dy;
  const MapViewCells view = mapViewCells(c_.state, c_.doc().tileWidth, c_.doc().tileHeight);
  if (dx > 0 && x > c_.doc().mapWidth - view.columns) return;
  if (dy > 0 && y > c_.doc().mapHeight - view.rows) return;
  if (x < 0 || y < 0) return;
  scrollTo(x, y);
}

void MapEditing::scrollTo(int x, int y) {
  const ProjectData& p = c_.doc();
  const MapViewCells view = mapViewCells(c_.state, p.tileWidth, p.tileHeight);
  // Positions out of range are pulled to the nearest end, unlike in `scroll`: 300 columns with 10
  // in view stop at 290. The reach must not be negative, as `std::clamp` needs its bounds in
  // order.
  c_.state.scrollX = std::clamp(x, 0, mapScrollReach(p.mapWidth, view.columns));
  c_.state.scrollY = std::clamp(y, 0, mapScrollReach(p.mapHeight, view.rows));
  // The same pixel may now show another cell, though the pointer has not moved.
  views_.map().showPointerReadout();
}

void MapEditing::zoomBy(int steps) { zoomAround(steps, {c_.state.mapViewWidth / 2, c_.state.mapViewHeight / 2}); }

void MapEditing::zoomAround(int steps, gui::Point pixel) {
  const int zoom = std::clamp(c_.state.mapZoom + steps, 1, kMostMapZoom);
  // At either end of the zoom range the scroll position stays untouched too.
  if (zoom == c_.state.mapZoom) return;
  const MapViewCells before = mapViewCells(c_.state, c_.doc().tileWidth, c_.doc().tileHeight);
  // The cell under `pixel` has to be found with the old cell size, before the zoom changes.
  // Scrolled to 10 with 64-pixel cells, pixel 320 shows column 15; with cells of 128 pixels the
  // view then scrolls to 15 - 2 = 13, which puts column 15 there again.
  const int x = c_.state.scrollX + pixel.x / before.width, y = c_.state.scrollY + pixel.y / before.height;
  c_.state.mapZoom = zoom;
  const MapViewCells after = mapViewCells(c_.state, c_.doc().tileWidth, c_.doc().tileHeight);
  scrollTo(x - pixel.x / after.width, y - pixel.y / after.height);
}

void MapEditing::turnWheel(int steps, bool shift, bool ctrl) {
  const auto pointer = c_.ui.pointerIn(c_.window, id::kMapImage);
  // Ctrl is tested before Shift, so both together zoom. With the pointer off the map view the zoom
  // keeps the middle.
  if (ctrl) return pointer ? zoomAround(steps, *pointer) : zoomBy(steps);
  // A notch away from the user shows what lies above, or with Shift to the left.
  if (shift) scrollTo(c_.state.scrollX - steps, c_.state.scrollY);
  else scrollTo(c_.state.scrollX, c_.state.scrollY - steps);
}

void MapEditing::centreOn(int x, int y) {
  const MapViewCells view = mapViewCells(c_.state, c_.doc().tileWidth, c_.doc().tileHeight);
  // Halves are rounded down: a view of 10 x 6 cells centred on (100, 50) scrolls to (95, 47).
  scrollTo(x - view.columns / 2, y - view.rows / 2);
}

}  // namespace editor
