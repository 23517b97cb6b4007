/*
 * Fills three small pictures with the project's background and multicolours and shows them; the
 * constructor sizes them first, because redraw fills each to its own width and height.
 */
#include "editor/ui/views/swatches.h"

#include "editor/data/palette.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

Swatches::Swatches(const ViewContext& context) : ctx_(context) {
  for (auto& swatch : images_) swatch = gfx::Image(kSwatchImageSize.width, kSwatchImageSize.height);
}

void Swatches::redraw() {
  const ProjectData& p = ctx_.doc();
  // One index ties colour, control and picture together, so both lists keep the same order.
  const int colours[3] = {p.background, p.multicolour0, p.multicolour1};
  const int swatchIds[3] = {id::kBackgroundSwatch, id::kMulticolour0Swatch, id::kMulticolour1Swatch};
  for (int i = 0; i < 3; ++i) {
    gfx::Image& swatch = images_[i];
    swatch.fillRect(0, 0, swatch.width(), swatch.height(), paletteColour(colours[i]));
    ctx_.showImage(swatchIds[i], swatch);
  }
}

}  // namespace editor
