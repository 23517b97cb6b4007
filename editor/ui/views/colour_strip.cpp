/*
 * Paints sixteen swatches in two rows of eight and frames the selected colour when the paint
 * source calls for it. The last frame's inputs stay in drawn_, empty before the first drawing, so
 * show and followState can skip needless work.
 */
#include "editor/ui/views/colour_strip.h"

#include "editor/data/palette.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/views/view_colours.h"

namespace editor {
namespace {

constexpr gfx::Rgb kMarker = gfx::rgb(255, 128, 255);

}  // namespace

ColourStrip::ColourStrip(const ViewContext& context)
    : ctx_(context), image_(kColourStripImageSize.width, kColourStripImageSize.height) {}

void ColourStrip::redraw() {
  const ProjectData& p = ctx_.doc();
  for (int i = 0; i < 8; ++i) {
    image_.fillRect(16 * i, 0, 15, 15, paletteColour(i));
    image_.fillRect(16 * i, 16, 15, 15, paletteColour(p.hiResOnly ? i + 8 : i));
  }
  if (ctx_.state.colourSource == 3) {
    const int attribute = current().attribute;
    // The low three bits pick the column and bit 3 the row: attribute 10 gives x = 32, y = 16.
    const int x = 16 * (attribute & 7), y = 16 * ((attribute >> 3) & 1);
    drawCellFrame(image_, x, y, 15, 15, kMarker);
  }
  ctx_.showImage(id::kColourStrip, image_);
  drawn_ = current();
}

void ColourStrip::show(const ChangedParts& changed) {
  if (drawn_ != current() || changed[Buffer::Colours].contains(ctx_.state.selectedChar)) redraw();
}

void ColourStrip::followState() {
  if (drawn_ != current()) redraw();
}

}  // namespace editor
