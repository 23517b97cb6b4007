// The map view on page "Map Editor": 10 x 6 map cells at double size, painting and picking
// tiles or trigger bytes, scrolling, the grid and the hover frame.
#include <algorithm>
#include <string>

#include "editor/data/renderers.h"
#include "editor/operations/labels.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr gfx::Rgb kOutsideMap = gfx::rgb(240, 240, 240);
constexpr gfx::Rgb kGridLine = gfx::rgb(80, 80, 80);
constexpr gfx::Rgb kEditMapFrame = gfx::rgb(240, 192, 240);
constexpr gfx::Rgb kEditTrigsFrame = gfx::rgb(192, 240, 240);

}  // namespace

void Editor::drawMapCell(int column, int row) {
  gfx::Image& view = images_.map;
  const ProjectData& p = doc();
  const int x = state_.scrollX + column, y = state_.scrollY + row;
  const int px = kMapCellSize * column, py = kMapCellSize * row;
  if (!p.containsCell(x, y)) {
    view.fillRect(px, py, kMapCellSize, kMapCellSize, kOutsideMap);
  } else if (const int tile = p.mapCell(x, y); p.isDefinedTile(tile)) {
    drawTile(view, p, px, py, tile, 2);
    const int trig = p.trigCell(x, y);
    if (trig != 0 && trigMapOn() && !state_.hideTrigs) view.drawText(px, py, std::to_string(trig));
  } else {
    drawUndefinedMark(view, px, py, kMapCellSize);
    view.drawText(px + 4, py + 4, std::to_string(tile));
  }
  // The grid lines along the cell's top and left edges; together they make the whole grid.
  if (state_.showGrid) {
    view.line(px, py, px + kMapCellSize - 1, py, kGridLine);
    view.line(px, py, px, py + kMapCellSize - 1, kGridLine);
  }
}

void Editor::finishMapView() {
  gfx::Image& view = images_.map;
  if (mapHover_.shown && state_.brushState != BrushState::Painting) drawBrushMarks();
  if (mapHover_.shown && state_.brushState == BrushState::Painting) {
    const int x = kMapCellSize * mapHover_.cell.x, y = kMapCellSize * mapHover_.cell.y;
    const gfx::Rgb frame = state_.editTrigs ? kEditTrigsFrame : kEditMapFrame;
    view.outlineRect(x, y, kMapCellSize + 1, kMapCellSize + 1, frame);
    view.outlineRect(x + 1, y + 1, kMapCellSize - 1, kMapCellSize - 1, frame);
  }
  ui_.showImage(window_, id::kMapImage, view);
  ui_.setText(window_, id::kMapCoords,
              "Map coords:" + std::to_string(state_.scrollX) + "," + std::to_string(state_.scrollY));
}

void Editor::redrawMapView() {
  for (int r = 0; r < kMapViewRows; ++r)
    for (int c = 0; c < kMapViewColumns; ++c) drawMapCell(c, r);
  finishMapView();
}

void Editor::refreshMapView() {
  state_.scrollX = ui_.value(window_, id::kMapScrollX);
  state_.scrollY = ui_.value(window_, id::kMapScrollY);
  redrawMapView();
}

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
  ui_.setMaximum(window_, id::kMapScrollX, std::max(doc().mapWidth - 1, kMapViewColumns - 1));
  ui_.setMaximum(window_, id::kMapScrollY, std::max(doc().mapHeight - 1, kMapViewRows - 1));
  ui_.setText(window_, id::kMapSize,
              "Map size: " + std::to_string(doc().mapWidth) + " x " + std::to_string(doc().mapHeight));
}

std::optional<gui::Point> Editor::clickedMapCell() const {
  const gui::Point cell = mapHover_.cell;
  if (cell.x < 0 || cell.x >= kMapViewColumns || cell.y < 0 || cell.y >= kMapViewRows) return std::nullopt;
  return gui::Point{state_.scrollX + cell.x, state_.scrollY + cell.y};
}

void Editor::mapLeftClick() {
  const auto clicked = clickedMapCell();
  if (!clicked) return;
  const bool settingCorner = state_.brushState == BrushState::AwaitingTopLeft ||
                             state_.brushState == BrushState::AwaitingBottomRight;
  if (!state_.editTrigs && settingCorner) return brushClick(clicked->x, clicked->y);
  const bool stamping = !state_.editTrigs && state_.brushState == BrushState::Stamping;
  const char* name = state_.editTrigs ? label::kPaintTrigs : stamping ? label::kStampBrush : label::kPaintMap;
  beginStroke(id::kMapImage, *clicked, name, stamping ? gui::Point{brush_.width, brush_.height} : gui::Point{1, 1});
  paintMapCell(clicked->x, clicked->y);
}

void Editor::paintMapCell(int x, int y) {
  if (!state_.editTrigs && state_.brushState == BrushState::Stamping) return brushClick(x, y);
  const Edit step = edit(state_.editTrigs ? label::kPaintTrigs : label::kPaintMap);
  if (state_.editTrigs)
    paintTrigCell(*document_, x, y, state_.currentTrig);
  else
    editor::paintMapCell(*document_, x, y, state_.selectedTile);
}

void Editor::mapRightClick() {
  const auto clicked = clickedMapCell();
  if (!clicked) return;
  const int x = clicked->x, y = clicked->y;
  const bool inside = doc().containsCell(x, y);
  if (state_.editTrigs) {
    if (!inside) return;
    state_.currentTrig = doc().trigCell(x, y);
    ui_.setValue(window_, id::kCurrentTrigSpin, state_.currentTrig);
    return;
  }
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
  ui_.setEnabled(window_, id::kUseBrush, false);
  ui_.setMenuEnabled(window_, id::kMakeBrush, false);
  state_.brushState = BrushState::Painting;
}

void Editor::selectEditMap() { returnToMapEditing(); }

void Editor::returnToMapEditing() {
  const bool fromTrigs = state_.editTrigs;
  state_.editTrigs = false;
  ui_.setValue(window_, id::kEditMap, 1);
  ui_.setEnabled(window_, id::kUseBrush, state_.brushCaptured);
  ui_.setEnabled(window_, id::kCurrentTrigSpin, false);
  ui_.setEnabled(window_, id::kSelectedTileSpin, true);
  ui_.setMenuEnabled(window_, id::kMakeBrush, true);
  if (fromTrigs && savedBrushState_ == BrushState::Stamping && state_.brushCaptured &&
      ui_.value(window_, id::kUseBrush))
    state_.brushState = BrushState::Stamping;
  savedBrushState_ = BrushState::Painting;
}

}  // namespace editor
