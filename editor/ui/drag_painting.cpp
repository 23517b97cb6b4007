// Painting by dragging with the left button held: every cell of the stroke's grid that the pointer
// passes is painted, the cells between two samples of the pointer included, and the whole stroke
// is one undo step.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

void Editor::beginStroke(int view, gui::Point cell, const char* label, gui::Point grid) {
  if (stroke_) return;
  document_->beginStroke(label, place());
  stroke_ = Stroke{view, cell, cell, grid};
}

std::optional<gui::Point> Editor::strokeCell(int view) const {
  if (view == id::kTileEditorImage) return views_->tileEditor().cellUnderPointer();
  if (view == id::kCharEditorImage) return views_->charEditor().pixelUnderPointer();
  // Painting ignores a cell beyond the map's edge.
  return views_->map().mapCellUnderPointer();
}

void Editor::paintStrokeCell(int view, gui::Point cell) {
  if (view == id::kTileEditorImage) return placeCharInTile(cell);
  if (view == id::kCharEditorImage) return paintCharPixel(cell);
  paintMapCell(cell.x, cell.y);
}

void Editor::continueStroke() {
  if (!stroke_) return;
  if (!ui_.leftButtonDown()) {
    stroke_.reset();
    document_->commit();
    return;
  }
  const auto cell = strokeCell(stroke_->view);
  if (!cell || *cell == stroke_->lastCell) return;
  // The pointer is sampled once a pass; every cell on the line between two samples is painted,
  // so a fast stroke leaves no gaps.
  const gui::Point from = stroke_->lastCell;
  const int dx = cell->x - from.x, dy = cell->y - from.y;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  for (int i = 1; i <= steps; ++i) {
    const auto along = [&](int d) { return static_cast<int>(std::lround(static_cast<double>(d) * i / steps)); };
    const gui::Point passed{from.x + along(dx), from.y + along(dy)};
    if (stroke_->onGrid(passed)) paintStrokeCell(stroke_->view, passed);
  }
  stroke_->lastCell = *cell;
}

}  // namespace editor
