// The brush: a rectangle of map cells captured with two corner clicks and stamped with single
// clicks while "Use Brush" is on.
#include <new>

#include "editor/operations/labels.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/map_editing.h"
#include "editor/ui/tools.h"

namespace editor {

void MapEditing::makeBrush() {
  chooseTool(c_, Tool::Paint);
  c_.state.brushState = BrushState::AwaitingTopLeft;
}

// Copies the cells into brush_, so the caller's Brush may change or go away afterwards.
void MapEditing::useAsBrush(const Brush& cells) {
  chooseTool(c_, Tool::Paint);
  brush_ = cells;
  startStamping();
}

// A brush exists and the next clicks stamp it.
void MapEditing::startStamping() {
  // brushCaptured outlives the stamping state, which lets setUseBrush resume later.
  c_.state.brushState = BrushState::Stamping;
  c_.state.useBrush = c_.state.useBrushOffered = true;
  c_.state.brushCaptured = true;
}

void MapEditing::endBrushWithoutBrush() { c_.state.releaseBrush(); }

void MapEditing::brushClick(int x, int y) {
  EditorState& s = c_.state;
  switch (s.brushState) {
    case BrushState::Painting: return;
    case BrushState::AwaitingTopLeft:
      brush_.left = x;
      brush_.top = y;
      // The user may scroll before the second corner, so the view position is kept here and
      // restored after the capture.
      cornerScrollX_ = s.scrollX;
      cornerScrollY_ = s.scrollY;
      s.brushState = BrushState::AwaitingBottomRight;
      return;
    case BrushState::AwaitingBottomRight: {
      // Both corners are included: (2, 1) to (4, 3) gives 3 x 3, the same cell twice gives 1 x 1.
      // A second corner to the left or above gives less than 1 and no brush.
      const int width = x - brush_.left + 1, height = y - brush_.top + 1;
      if (width < 1 || height < 1) return endBrushWithoutBrush();
      try {
        captureBrush(c_.doc(), brush_, width, height);
      } catch (const std::bad_alloc&) {
        c_.ui.messageBox(c_.window, kProgramName, "Could not allocate memory for brush buffer!", gui::Buttons::Ok);
        return endBrushWithoutBrush();
      }
      startStamping();
      s.scrollX = cornerScrollX_;
      s.scrollY = cornerScrollY_;
      return;
    }
    case BrushState::Stamping: {
      // The named object lives until the return, so the whole stamp happens within this edit.
      const Edit step = c_.edit(label::kStampBrush);
      stampBrush(c_.document, brush_, x, y, s.includeTrigsInBrush);
      return;
    }
  }
}

void MapEditing::setUseBrush(bool on) {
  c_.state.useBrush = on;
  // Without a captured brush, ticking the option sets the flag but leaves the editor painting.
  const bool stamp = on && c_.state.brushCaptured;
  if (stamp) chooseTool(c_, Tool::Paint);
  c_.state.brushState = stamp ? BrushState::Stamping : BrushState::Painting;
}

// Leaves brushCaptured alone, so ticking "Use Brush" again brings the brush back.
void MapEditing::cancelBrush() {
  if (c_.state.brushState != BrushState::Painting) setUseBrush(false);
}

void MapEditing::toggleIncludeTrigsInBrush() {
  c_.state.includeTrigsInBrush = !c_.state.includeTrigsInBrush;
  c_.state.brushState = BrushState::Painting;
}

}  // namespace editor
