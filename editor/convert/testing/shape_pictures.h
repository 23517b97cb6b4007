#pragma once

#include "editor/data/palette.h"
#include "platform/gfx/image.h"

namespace editor::testing {

// Paints cell (cx, cy) with shape `shape` (0..255) in `colour` (1..7) on background 0: hi-res,
// row 0 the shape's number, rows 1 to 6 derived from it and row 7 ending in one pixel, so that
// no two shapes are alike and no cell reads as multicolour. A multicolour cell instead has pairs
// of background, multicolour 1 and 2 and the colour, in an order the shape sets.
inline void paintShape(gfx::Image& picture, int cx, int cy, int shape, int colour, bool multicolour = false) {
  for (int r = 0; r < 8; ++r)
    for (int x = 0; x < 8; ++x) {
      int pixel;
      if (multicolour) {
        const int pairs[4] = {0, 1, 2, colour};
        pixel = pairs[(x / 2 + r + shape + (r == 0 ? shape / 4 : 0)) % 4];
      } else {
        const int bits = r == 0 ? shape : r == 7 ? 1 : (shape * (2 * r + 1) + r) & 255;
        pixel = (bits & (0x80 >> x)) ? colour : 0;
      }
      picture.setPixel(8 * cx + x, 8 * cy + r, c64Palette[pixel]);
    }
}

// A picture of cellsWide x cellsHigh hi-res cells: cell i in reading order has shape
// i % shapes in colour 1 + (i / shapes) % colours, so it holds shapes x colours pairs of shape
// and colour (as far as it has cells for them) but only `shapes` shapes.
inline gfx::Image shapesInColours(int cellsWide, int cellsHigh, int shapes, int colours) {
  gfx::Image picture(8 * cellsWide, 8 * cellsHigh, c64Palette[0]);
  for (int i = 0; i < cellsWide * cellsHigh; ++i)
    paintShape(picture, i % cellsWide, i / cellsWide, i % shapes, 1 + (i / shapes) % colours);
  return picture;
}

}  // namespace editor::testing
