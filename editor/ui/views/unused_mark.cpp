/*
 * Fills a corner row by row and draws its black diagonal.
 */
#include "editor/ui/views/unused_mark.h"

namespace editor {
void drawUnusedMark(gfx::Image& image, int x, int y, int size) {
  // A 64-pixel cell gets 18 rows, from 18 pixels wide down to 1.
  const int side = size / 4 + 2;
  const int right = x + size - 1;
  for (int r = 0; r < side; ++r) image.fillRect(right - side + 1 + r, y + r, side - r, 1, kUnusedMarkColour);
  image.line(right - side, y, right, y + side, 0);
}

}  // namespace editor
