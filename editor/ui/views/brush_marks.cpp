#include "editor/ui/views/brush_marks.h"

#include <optional>
#include <string_view>

#include "editor/ui/main_layout.h"
#include "platform/gfx/font.h"

namespace editor {
namespace {

constexpr gfx::Rgb kAwaitingTopLeft = gfx::rgb(255, 0, 0);
constexpr gfx::Rgb kAwaitingBottomRight = gfx::rgb(0, 255, 0);
constexpr gfx::Rgb kStamping = gfx::rgb(0, 0, 255);
// The caption's top, above the hovered cell's.
constexpr int kCaptionAbove = 20;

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

// The text above the hovered cell, `left` pixels right of the cell's left edge.
struct Caption {
  int left;
  std::string_view text;
};

std::optional<Caption> captionOf(BrushState state) {
  switch (state) {
    case BrushState::Painting: break;
    case BrushState::AwaitingTopLeft: return Caption{-8, "Set Top / Left"};
    case BrushState::AwaitingBottomRight: return Caption{-24, "Set Bottom / Right"};
    case BrushState::Stamping: return Caption{12, "Brush"};
  }
  return std::nullopt;
}

}  // namespace

void drawBrushMarks(gfx::Image& view, gui::Point cell, gui::Point cellSize, BrushState state, const Brush& brush) {
  const int x = cellSize.x * cell.x, y = cellSize.y * cell.y;
  switch (state) {
    case BrushState::Painting: break;
    case BrushState::AwaitingTopLeft: topLeftMarks(view, x, y, cellSize, kAwaitingTopLeft); break;
    case BrushState::AwaitingBottomRight: bottomRightMarks(view, x, y, cellSize, kAwaitingBottomRight); break;
    case BrushState::Stamping: {
      topLeftMarks(view, x, y, cellSize, kStamping);
      const int farX = cellSize.x * (cell.x + brush.width - 1);
      const int farY = cellSize.y * (cell.y + brush.height - 1);
      if (farX < view.width() && farY < view.height())
        bottomRightMarks(view, farX, farY, cellSize, kStamping);
      break;
    }
  }
  if (const auto caption = captionOf(state)) view.drawText(x + caption->left, y - kCaptionAbove, caption->text);
}

PixelBox brushMarksBox(gui::Point cell, gui::Point cellSize, BrushState state, const Brush& brush) {
  if (state == BrushState::Painting) return {};
  const Caption caption = *captionOf(state);
  const int x = cellSize.x * cell.x, y = cellSize.y * cell.y;
  // The marks stay in the hovered cell, or while stamping reach the brush's far cell.
  const bool stamping = state == BrushState::Stamping;
  const int width = stamping ? brush.width : 1, height = stamping ? brush.height : 1;
  const PixelBox marks = PixelBox::sized(x, y, cellSize.x * width, cellSize.y * height);
  return marks.joined(
      PixelBox::sized(x + caption.left, y - kCaptionAbove, gfx::textWidth(caption.text), gfx::kFontHeight));
}

}  // namespace editor
