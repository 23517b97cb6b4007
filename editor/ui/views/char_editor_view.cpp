/*
 * Draws the selected character enlarged and keeps the picture in step with the document, the
 * selection and the pointer. Each path ends in drawRows, which repaints a range of rows and shows
 * the image. What was last drawn is remembered, so a change of character or attribute leads to a
 * full redraw, while an edit of the same character repaints only its rows.
 */
#include "editor/ui/views/char_editor_view.h"

#include <algorithm>

#include "editor/data/renderers.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/views/view_colours.h"

namespace editor {
namespace {

constexpr int kPixelSize = 16;
// Off the 8 x 8 grid, so that coming back onto any cell frames it again.
constexpr gui::Point kHoverGone{8, 8};

}  // namespace

CharEditorView::CharEditorView(const ViewContext& context)
    : ctx_(context),
      work_(kCharWorkImageSize.width, kCharWorkImageSize.height),
      image_(kCharEditorImageSize.width, kCharEditorImageSize.height) {}

CharEditorView::Drawn CharEditorView::current() const {
  const int selected = ctx_.state.selectedChar;
  return {selected, ctx_.doc().charAttribute(selected, ctx_.state.paintAttribute)};
}

void CharEditorView::drawRows(int first, int last) {
  const Drawn now = current();
  // The character is drawn 1:1 into the work image and read back, so the editor shows exactly
  // what every other view shows.
  drawChar(work_, ctx_.doc(), 0, 0, now.selectedChar, 1, now.attribute);
  for (int y = first; y <= last; ++y)
    for (int x = 0; x < 8; ++x)
      image_.fillRect(kPixelSize * x, kPixelSize * y, kPixelSize, kPixelSize, work_.pixel(x, y));
  // Multicolour pixels are two wide, so grid columns are 32 pixels apart instead of 16. A hovered
  // cell 5 is then framed at 32 * (5 / 2) = 64.
  const bool multicolour = ctx_.doc().isMulticolourAttribute(now.attribute);
  for (int i = first; i <= last; ++i) image_.line(0, kPixelSize * i, 127, kPixelSize * i, kEditorGrid);
  const int columnWidth = multicolour ? 2 * kPixelSize : kPixelSize;
  for (int x = 0; x < 128; x += columnWidth)
    image_.line(x, kPixelSize * first, x, kPixelSize * (last + 1) - 1, kEditorGrid);
  if (hover_.shown) {
    const int hx = multicolour ? columnWidth * (hover_.cell.x / 2) : columnWidth * hover_.cell.x;
    const int hy = kPixelSize * hover_.cell.y;
    drawCellFrame(image_, hx, hy, columnWidth, kPixelSize, kCellFrame);
  }
  ctx_.showImage(id::kCharEditorImage, image_);
}

void CharEditorView::redraw() {
  drawRows(0, 7);
  drawn_ = current();
}

void CharEditorView::show(const ChangedParts& changed) {
  const int selected = ctx_.state.selectedChar;
  constexpr int bytes = ProjectData::kCharBytes;
  const Changes::Span& charset = changed[Buffer::Charset];
  // Must come before the partial repaint, which relies on the other rows already showing this
  // character in this attribute. Before the first drawing drawn_ is empty and differs from any
  // value.
  if (drawn_ != current()) return redraw();
  // The range may reach into neighbouring characters, so it is cut to this one. With 8 bytes each,
  // character 2 has bytes 16 to 23, and a change of 18 to 40 repaints rows 2 to 7.
  if (charset.overlaps(selected * bytes, selected * bytes + bytes - 1))
    drawRows(std::max(charset.first - selected * bytes, 0), std::min(charset.last - selected * bytes, bytes - 1));
}

void CharEditorView::followState() {
  if (drawn_ != current()) redraw();
}

void CharEditorView::trackPointer() {
  if (trackHover(hover_, ctx_.pointerIn(id::kCharEditorImage), {127, 127}, {kPixelSize, kPixelSize}, {8, 8},
                 kHoverGone))
    redraw();
}

std::optional<gui::Point> CharEditorView::pixelUnderPointer() const {
  const gui::Point size{kCharEditorImageSize.width, kCharEditorImageSize.height};
  return cellUnderPointer(ctx_.pointerIn(id::kCharEditorImage), size, {kPixelSize, kPixelSize});
}

}  // namespace editor
