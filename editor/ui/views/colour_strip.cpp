/*
 * Draws two rows of eight colours, frames the one in use, and turns a pointer position back into
 * an attribute. Each redraw keeps the state it drew from, and show() and followState() compare
 * that with the present state to decide whether to draw again.
 */
#include "editor/ui/views/colour_strip.h"

#include "editor/data/palette.h"
#include "editor/ui/views/view_colours.h"

namespace editor {
namespace {

constexpr gfx::Rgb kMarker = gfx::rgb(255, 128, 255);

}  // namespace

ColourStrip::ColourStrip(const ViewContext& context, int gadget, gui::Point cell, bool forCellColours)
    : ctx_(context), gadget_(gadget), cell_(cell), forCellColours_(forCellColours), image_(8 * cell.x, 2 * cell.y) {}

void ColourStrip::redraw() {
  const ProjectData& p = ctx_.doc();
  if (forCellColours_) ctx_.ui.setShown(ctx_.window, gadget_, p.attributeSource != AttributeSource::Character);
  const int w = cell_.x, h = cell_.y;
  for (int i = 0; i < 8; ++i) {
    image_.fillRect(w * i, 0, w - 1, h - 1, paletteColour(i));
    image_.fillRect(w * i, h, w - 1, h - 1, paletteColour(p.hiResOnly ? i + 8 : i));
  }
  if (forCellColours_ || ctx_.state.colourSource == 3) {
    // Bits 0 to 2 pick the column and bit 3 the row, so attribute 10 is framed in column 2 of the
    // lower row.
    const int attribute = current().attribute;
    drawCellFrame(image_, w * (attribute & 7), h * ((attribute >> 3) & 1), w - 1, h - 1, kMarker);
  }
  ctx_.showImage(gadget_, image_);
  drawn_ = current();
}

std::optional<int> ColourStrip::attributeAt(std::optional<gui::Point> pointer) const {
  if (!pointer || pointer->x < 0 || pointer->y < 0 || pointer->x >= image_.width() || pointer->y >= image_.height())
    return std::nullopt;
  return (pointer->y / cell_.y) * 8 + pointer->x / cell_.x;
}

void ColourStrip::show(const ChangedParts& changed) {
  if (drawn_ != current() || changed[Buffer::Colours].contains(ctx_.state.selectedChar)) redraw();
}

void ColourStrip::followState() {
  // Before the first drawing `drawn_` is empty and so differs.
  if (drawn_ != current()) redraw();
}

}  // namespace editor
