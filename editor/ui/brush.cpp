// The brush: a rectangle of map cells captured with two corner clicks and stamped with single
// clicks while "Use Brush" is on.
#include <new>

#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

void Editor::makeBrush() { state_.brushState = BrushState::AwaitingTopLeft; }

void Editor::endBrushWithoutBrush() {
  state_.brushState = BrushState::Painting;
  ui_.setValue(window_, id::kUseBrush, 0);
  ui_.setEnabled(window_, id::kUseBrush, false);
  state_.brushCaptured = false;
}

void Editor::brushClick(int x, int y) {
  const ProjectData& p = doc();
  switch (state_.brushState) {
    case BrushState::Painting: return;
    case BrushState::AwaitingTopLeft:
      brush_.left = x;
      brush_.top = y;
      brush_.scrollX = state_.scrollX;
      brush_.scrollY = state_.scrollY;
      state_.brushState = BrushState::AwaitingBottomRight;
      return;
    case BrushState::AwaitingBottomRight: {
      const int width = x - brush_.left + 1, height = y - brush_.top + 1;
      if (width < 1 || height < 1) return endBrushWithoutBrush();
      try {
        brush_.tiles.assign(static_cast<size_t>(width) * height, 0);
        brush_.trigs.assign(static_cast<size_t>(width) * height, 0);
      } catch (const std::bad_alloc&) {
        ui_.messageBox(window_, kProgramName, "Could not allocate memory for brush buffer!", gui::Buttons::Ok);
        return endBrushWithoutBrush();
      }
      brush_.width = width;
      brush_.height = height;
      // Cells of the rectangle beyond the map's edge take tile 0 and trigger byte 0.
      for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
          if (p.containsCell(brush_.left + c, brush_.top + r)) {
            brush_.tiles[r * width + c] = p.mapCell(brush_.left + c, brush_.top + r);
            brush_.trigs[r * width + c] = p.trigCell(brush_.left + c, brush_.top + r);
          }
      state_.brushState = BrushState::Stamping;
      ui_.setValue(window_, id::kUseBrush, 1);
      ui_.setEnabled(window_, id::kUseBrush, true);
      state_.brushCaptured = true;
      state_.scrollX = brush_.scrollX;
      state_.scrollY = brush_.scrollY;
      ui_.setValue(window_, id::kMapScrollX, brush_.scrollX);
      ui_.setValue(window_, id::kMapScrollY, brush_.scrollY);
      return;
    }
    case BrushState::Stamping: {
      const Edit step = edit("Stamp Brush");
      for (int r = 0; r < brush_.height; ++r)
        for (int c = 0; c < brush_.width; ++c)
          if (x + c < p.mapWidth && y + r < p.mapHeight) {
            const int index = (y + r) * p.mapWidth + x + c;
            document_->byte(Buffer::Map, index) = brush_.tiles[r * brush_.width + c];
            if (state_.includeTrigsInBrush) document_->byte(Buffer::Trigs, index) = brush_.trigs[r * brush_.width + c];
          }
      return;
    }
  }
}

void Editor::setUseBrush() {
  state_.brushState =
      ui_.value(window_, id::kUseBrush) && state_.brushCaptured ? BrushState::Stamping : BrushState::Painting;
}

}  // namespace editor
