// Painting by dragging with the left button held: every cell of the stroke's grid that the pointer
// passes is painted, the cells between two samples of the pointer included, and the whole stroke
// is one undo step.
#include "editor/ui/stroke_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "editor/operations/labels.h"
#include "editor/operations/painting.h"
#include "editor/ui/ids.h"

namespace editor {

void StrokePainter::begin(int view, gui::Point cell, const char* label, gui::Point grid,
                          std::function<void(gui::Point)> paint) {
  if (stroke_) return;
  c_.document.beginStroke(label, c_.place());
  stroke_ = Stroke{view, cell, cell, grid, std::move(paint)};
}

std::optional<gui::Point> StrokePainter::cellUnderPointer(int view) const {
  if (view == id::kTileEditorImage) return views_.tileEditor().cellUnderPointer();
  if (view == id::kCharEditorImage) return views_.charEditor().pixelUnderPointer();
  // Painting ignores a cell beyond the map's edge.
  return views_.map().mapCellUnderPointer();
}

void StrokePainter::continueStroke() {
  if (!stroke_) return;
  if (!c_.ui.leftButtonDown()) {
    stroke_.reset();
    c_.document.commit();
    return;
  }
  const auto cell = cellUnderPointer(stroke_->view);
  if (!cell || *cell == stroke_->lastCell) return;
  // The pointer is sampled once a pass; every cell on the line between two samples is painted,
  // so a fast stroke leaves no gaps.
  const gui::Point from = stroke_->lastCell;
  const int dx = cell->x - from.x, dy = cell->y - from.y;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  for (int i = 1; i <= steps; ++i) {
    const auto along = [&](int d) { return static_cast<int>(std::lround(static_cast<double>(d) * i / steps)); };
    const gui::Point passed{from.x + along(dx), from.y + along(dy)};
    if (stroke_->onGrid(passed)) stroke_->paint(passed);
  }
  stroke_->lastCell = *cell;
}

void StrokePainter::tileEditorLeftClick() {
  const auto cell = views_.tileEditor().cellUnderPointer();
  if (!cell) return;
  begin(id::kTileEditorImage, *cell, label::kPlaceChar, {1, 1}, [this](gui::Point c) { placeCharInTile(c); });
  placeCharInTile(*cell);
}

void StrokePainter::placeCharInTile(gui::Point cell) {
  const Edit step = c_.edit(label::kPlaceChar);
  editor::placeCharInTile(c_.document, c_.state.selectedTile, cell.x, cell.y, c_.state.selectedChar,
                          c_.state.paintAttribute);
}

void StrokePainter::charEditorLeftClick() {
  const auto pixel = views_.charEditor().pixelUnderPointer();
  if (!pixel) return;
  begin(id::kCharEditorImage, *pixel, label::kPaintPixel, {1, 1}, [this](gui::Point p) { paintCharPixel(p); });
  paintCharPixel(*pixel);
}

void StrokePainter::paintCharPixel(gui::Point pixel) {
  const Edit step = c_.edit(label::kPaintPixel);
  const int c = c_.state.selectedChar;
  editor::paintCharPixel(c_.document, c, pixel.x, pixel.y, c_.state.colourSource,
                         c_.doc().charAttribute(c, c_.state.paintAttribute));
}

}  // namespace editor
