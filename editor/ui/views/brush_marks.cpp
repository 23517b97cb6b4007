#include "editor/ui/views/brush_marks.h"

#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr gfx::Rgb kAwaitingTopLeft = gfx::rgb(255, 0, 0);
constexpr gfx::Rgb kAwaitingBottomRight = gfx::rgb(0, 255, 0);
constexpr gfx::Rgb kStamping = gfx::rgb(0, 0, 255);

// The cell's top and left edges, two pixels thick.
void topLeftMarks(gfx::Image& view, int x, int y, gui::Point size, gfx::Rgb colour) {
  view.fillRect(x, y, size.x, 2, colour);
  view.fillRect(x, y, 2, size.y, colour);
}

// The cell's right and bottom edges, two pixels thick.
void bottomRightMarks(gfx::Image& view, int x, int y, gui::Point size, gfx::Rgb colour) {
  view.fillRect(x + size.x - 2, y, 2, size.y, colour);
  view.fillRect(x, y + size.y - 2, size.x, 2, colour);
}

}  // namespace

void drawBrushMarks(gfx::Image& view, gui::Point cell, gui::Point cellSize, BrushState state, const Brush& brush) {
  const int x = cellSize.x * cell.x, y = cellSize.y * cell.y;
  switch (state) {
    case BrushState::Painting: break;
    case BrushState::AwaitingTopLeft:
      topLeftMarks(view, x, y, cellSize, kAwaitingTopLeft);
      view.drawText(x - 8, y - 20, "Set Top / Left");
      break;
    case BrushState::AwaitingBottomRight:
      bottomRightMarks(view, x, y, cellSize, kAwaitingBottomRight);
      view.drawText(x - 24, y - 20, "Set Bottom / Right");
      break;
    case BrushState::Stamping: {
      topLeftMarks(view, x, y, cellSize, kStamping);
      view.drawText(x + 12, y - 20, "Brush");
      const int farX = cellSize.x * (cell.x + brush.width - 1);
      const int farY = cellSize.y * (cell.y + brush.height - 1);
      if (farX < kMapImageSize.width && farY < kMapImageSize.height)
        bottomRightMarks(view, farX, farY, cellSize, kStamping);
      break;
    }
  }
}

}  // namespace editor
