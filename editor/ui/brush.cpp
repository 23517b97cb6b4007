// The brush: a rectangle of map cells captured with two corner clicks and stamped with single
// clicks while "Use Brush" is on.
#include <new>

#include "editor/operations/labels.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr gfx::Rgb kAwaitingTopLeft = gfx::rgb(255, 0, 0);
constexpr gfx::Rgb kAwaitingBottomRight = gfx::rgb(0, 255, 0);
constexpr gfx::Rgb kStamping = gfx::rgb(0, 0, 255);

// The cell's top and left edges, two pixels thick.
void topLeftMarks(gfx::Image& view, int x, int y, gfx::Rgb colour) {
  view.line(x, y, x + 63, y, colour);
  view.line(x, y + 1, x + 63, y + 1, colour);
  view.line(x, y, x, y + 63, colour);
  view.line(x + 1, y, x + 1, y + 63, colour);
}

// The cell's right and bottom edges, two pixels thick.
void bottomRightMarks(gfx::Image& view, int x, int y, gfx::Rgb colour) {
  view.line(x + 63, y, x + 63, y + 63, colour);
  view.line(x + 62, y, x + 62, y + 63, colour);
  view.line(x, y + 63, x + 63, y + 63, colour);
  view.line(x, y + 62, x + 63, y + 62, colour);
}

}  // namespace

void Editor::makeBrush() { state_.brushState = BrushState::AwaitingTopLeft; }

void Editor::drawBrushMarks() {
  gfx::Image& view = images_.map;
  const int x = kMapCellSize * mapHover_.cell.x, y = kMapCellSize * mapHover_.cell.y;
  switch (state_.brushState) {
    case BrushState::Painting: break;
    case BrushState::AwaitingTopLeft:
      topLeftMarks(view, x, y, kAwaitingTopLeft);
      view.drawText(x - 8, y - 20, "Set Top / Left");
      break;
    case BrushState::AwaitingBottomRight:
      bottomRightMarks(view, x, y, kAwaitingBottomRight);
      view.drawText(x - 24, y - 20, "Set Bottom / Right");
      break;
    case BrushState::Stamping: {
      topLeftMarks(view, x, y, kStamping);
      view.drawText(x + 12, y - 20, "Brush");
      const int farX = kMapCellSize * (mapHover_.cell.x + brush_.width - 1);
      const int farY = kMapCellSize * (mapHover_.cell.y + brush_.height - 1);
      if (farX < kMapImageSize.width && farY < kMapImageSize.height) bottomRightMarks(view, farX, farY, kStamping);
      break;
    }
  }
}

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
      refreshMapView();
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
      redrawMapView();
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
