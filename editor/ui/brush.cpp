// The brush: a rectangle of map cells captured with two corner clicks and stamped with single
// clicks while "Use Brush" is on.
#include <new>

#include "editor/operations/labels.h"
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
        captureBrush(doc(), brush_, width, height);
      } catch (const std::bad_alloc&) {
        ui_.messageBox(window_, kProgramName, "Could not allocate memory for brush buffer!", gui::Buttons::Ok);
        return endBrushWithoutBrush();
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
      const Edit step = edit(label::kStampBrush);
      stampBrush(*document_, brush_, x, y, state_.includeTrigsInBrush);
      return;
    }
  }
}

void Editor::setUseBrush() {
  state_.brushState =
      ui_.value(window_, id::kUseBrush) && state_.brushCaptured ? BrushState::Stamping : BrushState::Painting;
}

}  // namespace editor
