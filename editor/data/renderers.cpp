#include "editor/data/renderers.h"

#include <algorithm>

#include "editor/data/palette.h"

namespace editor {

void drawUndefinedMark(gfx::Image& target, int x, int y, int size) {
  target.fillRect(x, y, size, size, kUndefinedFill);
  target.line(x, y, x + size - 1, y + size - 1, kUndefinedDiagonals);
  target.line(x + size - 1, y, x, y + size - 1, kUndefinedDiagonals);
}

void drawChar(gfx::Image& target, const ProjectData& project, int x, int y, int n, int scale) {
  if (!project.isDefinedChar(n)) {
    drawUndefinedMark(target, x, y, 8 * scale);
    return;
  }
  scale = std::clamp(scale, 1, 4);
  const int attribute = project.colourData[n];
  const bool multicolour = project.isMulticolour(n);
  const gfx::Rgb shared[4] = {paletteColour(project.background), paletteColour(project.multicolour0),
                              paletteColour(project.multicolour1), paletteColour(attribute & 7)};
  const gfx::Rgb background = shared[0];
  const gfx::Rgb foreground = paletteColour(attribute & 15);
  // Build each pixel row once at its scaled width, then copy it into `scale` image rows.
  gfx::Rgb row[8 * 4];
  const int width = 8 * scale;
  for (int r = 0; r < 8; ++r) {
    const int bits = project.charRow(n, r);
    for (int px = 0; px < 8; ++px) {
      gfx::Rgb colour = multicolour ? shared[(bits >> (6 - 2 * (px / 2))) & 3]
                                    : ((bits & (0x80 >> px)) ? foreground : background);
      for (int i = 0; i < scale; ++i) row[px * scale + i] = colour;
    }
    for (int i = 0; i < scale; ++i) target.putRow(x, y + r * scale + i, row, width);
  }
}

void drawTile(gfx::Image& target, const ProjectData& project, int x, int y, int t, int scale) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) drawChar(target, project, x + 8 * scale * c, y + 8 * scale * r, project.tileCell(t, r, c), scale);
}

}  // namespace editor
