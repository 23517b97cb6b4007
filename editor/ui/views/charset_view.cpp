/*
 * Draws the whole character set as a grid of 16 x 16 cells, with marks on unused characters and
 * frames on the selected and hovered ones. Cells are painted first and finish() then lays the
 * frames over them and shows the image. Moving a frame takes a full redraw, because frames reach
 * into neighbouring cells and must be painted away there.
 */
#include "editor/ui/views/charset_view.h"

#include <string>

#include "editor/data/renderers.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/views/unused_mark.h"
#include "editor/ui/views/view_colours.h"

namespace editor {
namespace {

constexpr int kCellSize = 16;

}  // namespace

CharsetView::CharsetView(const ViewContext& context, const UsageCounts& usage)
    : ctx_(context), usage_(usage), image_(kCharsetImageSize.width, kCharsetImageSize.height) {}

void CharsetView::drawCell(int n) {
  const int x = kCellSize * (n % 16), y = kCellSize * (n / 16);
  drawChar(image_, ctx_.doc(), x, y, n, 2, ctx_.doc().charAttribute(n, ctx_.state.paintAttribute));
  // The grid lines along the cell's top and left edges; together they make the whole grid.
  image_.line(x, y, x + kCellSize - 1, y, kEditorGrid);
  image_.line(x, y, x, y + kCellSize - 1, kEditorGrid);
  if (ctx_.doc().isDefinedChar(n) && usage_.charUses(n) == 0) drawUnusedMark(image_, x, y, kCellSize);
}

void CharsetView::finish() {
  // Character 18 lies in column 2 of row 1, so its frame starts from (32, 16).
  const int selected = ctx_.state.selectedChar;
  const int sx = kCellSize * (selected % 16), sy = kCellSize * (selected / 16);
  image_.outlineRect(sx - 2, sy - 2, 21, 21, 0);
  image_.outlineRect(sx - 1, sy - 1, 19, 19, kCellFrame);
  image_.outlineRect(sx, sy, 17, 17, kCellFrame);
  image_.outlineRect(sx + 1, sy + 1, 15, 15, 0);
  hover_.shown = hover_.valid;
  if (hover_.valid) {
    const int hx = kCellSize * hover_.cell.x, hy = kCellSize * hover_.cell.y;
    image_.outlineRect(hx - 1, hy - 1, 19, 19, 0);
    image_.outlineRect(hx, hy, 17, 17, kCellFrame);
    image_.outlineRect(hx + 1, hy + 1, 15, 15, 0);
  }
  ctx_.showImage(id::kCharsetImage, image_);
  ctx_.setText(id::kSelectedCharCaption, "Selected Character:" + std::to_string(selected));
}

void CharsetView::redraw() {
  for (int n = 0; n < ProjectData::kMaxChars; ++n) drawCell(n);
  finish();
  drawnChar_ = ctx_.state.selectedChar;
  drawnPaint_ = paintShown();
}

int CharsetView::paintShown() const {
  // Characters with their own colours ignore the paint attribute, so a constant -1 keeps a change
  // of it from causing a redraw.
  return ctx_.doc().attributeSource == AttributeSource::Character ? -1 : ctx_.state.paintAttribute;
}

bool CharsetView::drawnAsNow() const { return drawnChar_ == ctx_.state.selectedChar && drawnPaint_ == paintShown(); }

void CharsetView::show(const ChangedParts& changed) {
  if (!drawnAsNow()) return redraw();
  // The usage counts must have followed the same change already, since an edit of tiles alone can
  // make a mark appear or vanish.
  if (!changed.anyChar() && !usage_.anyCharFlipped()) return;
  for (int n = 0; n < ProjectData::kMaxChars; ++n)
    if (changed.charChanged(n) || usage_.charFlipped(n)) drawCell(n);
  finish();
}

void CharsetView::followState() {
  if (!drawnAsNow()) redraw();
}

void CharsetView::trackPointer(bool onPage) {
  const auto pointer = ctx_.pointerIn(id::kCharsetImage);
  hover_.valid = onPage && pointer && pointer->x >= 0 && pointer->x <= 255 && pointer->y >= 0 && pointer->y <= 255;
  if (hover_.valid) {
    hover_.cell = {pointer->x / kCellSize, pointer->y / kCellSize};
    // Redraws once per cell entered, not on each pointer move inside it.
    if (!hover_.lastDrawn || *hover_.lastDrawn != hover_.cell) {
      redraw();
      hover_.lastDrawn = hover_.cell;
    }
  } else if (hover_.shown) {
    // Forgetting the cell lets the pointer come back onto it and be framed again. The redraw
    // clears hover_.shown, so leaving repaints only once.
    hover_.lastDrawn.reset();
    redraw();
  }
}

void CharsetView::showCharCount() {
  ctx_.setText(id::kCharCount, "Char Count:" + std::to_string(ctx_.doc().charCount));
}

}  // namespace editor
