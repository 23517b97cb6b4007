// The map view on page "Map Editor": 10 x 6 map cells at double size, painting and picking
// tiles or trigger bytes, scrolling, the grid and the hover frame.
#include <algorithm>
#include <string>

#include "editor/data/renderers.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"

namespace editor {
namespace {

constexpr int kViewColumns = 10;
constexpr int kViewRows = 6;
constexpr int kCellSize = 64;
constexpr gfx::Rgb kOutsideMap = gfx::rgb(240, 240, 240);
constexpr gfx::Rgb kGridLine = gfx::rgb(80, 80, 80);
constexpr gfx::Rgb kEditMapFrame = gfx::rgb(240, 192, 240);
constexpr gfx::Rgb kEditTrigsFrame = gfx::rgb(192, 240, 240);

}  // namespace

void Editor::redrawMapView() {
  gfx::Image& view = images_.map;
  const ProjectData& p = *project_;
  const bool showTrigs = state_.trigMapOn && !state_.hideTrigs;
  for (int r = 0; r < kViewRows; ++r)
    for (int c = 0; c < kViewColumns; ++c) {
      const int x = state_.scrollX + c, y = state_.scrollY + r;
      const int px = kCellSize * c, py = kCellSize * r;
      if (!p.containsCell(x, y)) {
        view.fillRect(px, py, kCellSize, kCellSize, kOutsideMap);
        continue;
      }
      const int tile = p.mapCell(x, y);
      const int trig = p.trigCell(x, y);
      if (p.isDefinedTile(tile)) {
        drawTile(view, p, px, py, tile, 2);
        if (trig != 0 && showTrigs) view.drawText(px, py, std::to_string(trig));
      } else {
        drawUndefinedMark(view, px, py, kCellSize);
        view.drawText(px + 4, py + 4, std::to_string(tile));
      }
    }
  if (state_.showGrid) {
    for (int r = 0; r < kViewRows; ++r) view.line(0, kCellSize * r, 639, kCellSize * r, kGridLine);
    for (int c = 0; c < kViewColumns; ++c) view.line(kCellSize * c, 0, kCellSize * c, 383, kGridLine);
  }
  if (mapHover_.shown && state_.brushState != 0) drawBrushMarks();
  if (mapHover_.shown && state_.brushState == 0) {
    const int x = kCellSize * mapHover_.cell.x, y = kCellSize * mapHover_.cell.y;
    const gfx::Rgb frame = state_.editTrigs ? kEditTrigsFrame : kEditMapFrame;
    view.outlineRect(x, y, kCellSize + 1, kCellSize + 1, frame);
    view.outlineRect(x + 1, y + 1, kCellSize - 1, kCellSize - 1, frame);
  }
  ui_.showImage(window_, id::kMapImage, view);
  ui_.setText(window_, id::kMapCoords,
              "Map coords:" + std::to_string(state_.scrollX) + "," + std::to_string(state_.scrollY));
}

void Editor::refreshMapView() {
  state_.scrollX = ui_.value(window_, id::kMapScrollX);
  state_.scrollY = ui_.value(window_, id::kMapScrollY);
  redrawMapView();
}

void Editor::resetMapView() {
  state_.scrollX = state_.scrollY = 0;
  ui_.setMaximum(window_, id::kMapScrollX, std::max(project_->mapWidth - 1, kViewColumns - 1));
  ui_.setMaximum(window_, id::kMapScrollY, std::max(project_->mapHeight - 1, kViewRows - 1));
  ui_.setValue(window_, id::kMapScrollX, 0);
  ui_.setValue(window_, id::kMapScrollY, 0);
  ui_.setText(window_, id::kMapSize,
              "Map size: " + std::to_string(project_->mapWidth) + " x " + std::to_string(project_->mapHeight));
  state_.brushState = 0;
  ui_.setValue(window_, id::kUseBrush, 0);
  ui_.setEnabled(window_, id::kUseBrush, false);
}

std::optional<gui::Point> Editor::clickedMapCell() const {
  const gui::Point cell = mapHover_.cell;
  if (cell.x < 0 || cell.x >= kViewColumns || cell.y < 0 || cell.y >= kViewRows) return std::nullopt;
  return gui::Point{state_.scrollX + cell.x, state_.scrollY + cell.y};
}

void Editor::mapLeftClick() {
  const auto clicked = clickedMapCell();
  if (!clicked) return;
  const int x = clicked->x, y = clicked->y;
  const bool inside = project_->containsCell(x, y);
  if (state_.editTrigs) {
    if (!inside) return;
    project_->trigCell(x, y) = static_cast<std::uint8_t>(state_.currentTrig);
    refreshMapView();
    return;
  }
  if (state_.brushState != 0) {
    brushClick(x, y);
  } else if (inside) {
    project_->mapCell(x, y) = static_cast<std::uint8_t>(state_.selectedTile);
    refreshMapView();
  }
}

void Editor::mapRightClick() {
  const auto clicked = clickedMapCell();
  if (!clicked) return;
  const int x = clicked->x, y = clicked->y;
  const bool inside = project_->containsCell(x, y);
  if (state_.editTrigs) {
    if (!inside) return;
    state_.currentTrig = project_->trigCell(x, y);
    ui_.setValue(window_, id::kCurrentTrigSpin, state_.currentTrig);
    return;
  }
  state_.brushState = 0;
  ui_.setValue(window_, id::kUseBrush, 0);
  if (!inside || !project_->isDefinedTile(project_->mapCell(x, y))) return;
  state_.selectedTile = project_->mapCell(x, y);
  selectTile();
  ui_.setFocus(window_, id::kSelectedTileSpin);
}

void Editor::selectEditTrigs() {
  state_.editTrigs = true;
  state_.hideTrigs = false;
  ui_.setValue(window_, id::kHideTrigs, 0);
  ui_.setEnabled(window_, id::kCurrentTrigSpin, true);
  ui_.setEnabled(window_, id::kSelectedTileSpin, false);
  ui_.setEnabled(window_, id::kUseBrush, false);
  ui_.setMenuEnabled(window_, id::kMakeBrush, false);
  savedBrushState_ = state_.brushState;
  state_.brushState = 0;
}

void Editor::selectEditMap() {
  state_.editTrigs = false;
  if (state_.brushCaptured) ui_.setEnabled(window_, id::kUseBrush, true);
  ui_.setEnabled(window_, id::kCurrentTrigSpin, false);
  ui_.setEnabled(window_, id::kSelectedTileSpin, true);
  ui_.setMenuEnabled(window_, id::kMakeBrush, true);
  if (savedBrushState_ == 3) state_.brushState = 3;
}

}  // namespace editor
