/*
 * Finds the colour number of a single character pixel, from a bit pair in multicolour or one bit
 * in hi-res.
 */
#include "editor/data/project_data.h"

namespace editor {

int ProjectData::pixelColour(int c, int x, int r) const {
  const int attribute = colourData[c & 255];
  const int bits = charRow(c, r);
  if (isMulticolour(c)) {
    // For x = 5 the pair is 2 and the shift 6 - 4 = 2.
    const int pair = (bits >> (6 - 2 * ((x & 7) / 2))) & 3;
    switch (pair) {
      case 0: return background;
      case 1: return multicolour0;
      case 2: return multicolour1;
      default: return attribute & 7;
    }
  }
  return (bits & (0x80 >> (x & 7))) ? attribute & 15 : background;
}

}  // namespace editor
