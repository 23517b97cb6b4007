/*
 * Draws characters, tiles and map cells into an image, with a crossed grey mark in place of an
 * undefined character. Tiles and map cells are loops over drawChar and differ in where the
 * attribute of each character comes from. drawChar first resolves a character to 64 colours, then
 * writes them directly when it fits the picture at scale 1, 2 or 4, and through a clipping path
 * otherwise.
 */
#include "editor/data/renderers.h"

#include <algorithm>

#include "editor/data/palette.h"

namespace editor {

void drawUndefinedMark(gfx::Image& target, int x, int y, int size) { drawUndefinedMark(target, x, y, size, size); }

void drawUndefinedMark(gfx::Image& target, int x, int y, int width, int height) {
  target.fillRect(x, y, width, height, kUndefinedFill);
  // Both ends of a line are drawn, hence the - 1: a mark of width 8 at x = 0 ends at column 7.
  target.line(x, y, x + width - 1, y + height - 1, kUndefinedDiagonals);
  target.line(x + width - 1, y, x, y + height - 1, kUndefinedDiagonals);
}

namespace {

// The colours of one character: its eight pixel rows resolved to palette colours.
struct CharColours {
  gfx::Rgb pixels[8][8];
};

// Looks each colour up once, before scaling, so at scale 4 the 1024 pixels written need only 64
// palette lookups.
CharColours resolve(const ProjectData& project, int n, int attribute) {
  CharColours out;
  for (int r = 0; r < 8; ++r) {
    const std::array<int, 8> colours = project.rowColours(n, r, attribute);
    for (int px = 0; px < 8; ++px) out.pixels[r][px] = paletteColour(colours[px]);
  }
  return out;
}

// Writes a character that lies wholly inside the picture, each pixel as a Scale x Scale square.
template <int Scale>
void putInside(gfx::Image& target, int x, int y, const CharColours& colours) {
  for (int r = 0; r < 8; ++r) {
    // Nothing is checked here: the pointer runs 8 * Scale pixels from x, so the caller must have
    // made sure that the whole square lies in the picture.
    gfx::Rgb* first = target.row(y + r * Scale) + x;
    for (int px = 0; px < 8; ++px)
      for (int k = 0; k < Scale; ++k) first[px * Scale + k] = colours.pixels[r][px];
    // The first line of each pixel row is built once and copied to the Scale - 1 lines below it;
    // at scale 2, row 3 is built at y + 6 and copied to y + 7.
    for (int i = 1; i < Scale; ++i) std::copy(first, first + 8 * Scale, target.row(y + r * Scale + i) + x);
  }
}

// The same for a character that may stick out of the picture, or at a scale without a
// specialised form.
void putClipped(gfx::Image& target, int x, int y, int scale, const CharColours& colours) {
  // Room for 8 * 16 = 128 pixels, enough because drawChar clamps the scale before it comes here.
  gfx::Rgb row[8 * kMostCharScale];
  for (int r = 0; r < 8; ++r) {
    for (int px = 0; px < 8; ++px)
      for (int k = 0; k < scale; ++k) row[px * scale + k] = colours.pixels[r][px];
    for (int i = 0; i < scale; ++i) target.putRow(x, y + r * scale + i, row, 8 * scale);
  }
}

}  // namespace

void drawChar(gfx::Image& target, const ProjectData& project, int x, int y, int n, int scale) {
  // This lookup happens before drawChar tests the number, so the mask keeps the index within
  // 0-255: 300 reads entry 44.
  drawChar(target, project, x, y, n, scale, project.colourData[n & 255]);
}

void drawChar(gfx::Image& target, const ProjectData& project, int x, int y, int n, int scale, int attribute) {
  scale = std::clamp(scale, 1, kMostCharScale);
  if (!project.isDefinedChar(n)) {
    drawUndefinedMark(target, x, y, 8 * scale);
    return;
  }
  const CharColours colours = resolve(project, n, attribute);
  const int size = 8 * scale;
  // Touching the edge still counts as inside: in a picture 64 wide, a 16-pixel character may start
  // at x = 48.
  const bool inside = x >= 0 && y >= 0 && x + size <= target.width() && y + size <= target.height();
  if (!inside) putClipped(target, x, y, scale, colours);
  else if (scale == 1) putInside<1>(target, x, y, colours);
  else if (scale == 2) putInside<2>(target, x, y, colours);
  else if (scale == 4) putInside<4>(target, x, y, colours);
  else putClipped(target, x, y, scale, colours);
}

void drawTile(gfx::Image& target, const ProjectData& project, int x, int y, int t, int scale, int screenAttribute) {
  for (int r = 0; r < project.tileHeight; ++r)
    for (int c = 0; c < project.tileWidth; ++c)
      drawChar(target, project, x + 8 * scale * c, y + 8 * scale * r, project.tileCell(t, r, c), scale,
               project.tileAttribute(t, r, c, screenAttribute));
}

void drawMapCell(gfx::Image& target, const ProjectData& project, int x, int y, int mapX, int mapY, int scale) {
  const int t = project.mapCell(mapX, mapY);
  for (int r = 0; r < project.tileHeight; ++r)
    for (int c = 0; c < project.tileWidth; ++c)
      drawChar(target, project, x + 8 * scale * c, y + 8 * scale * r, project.tileCell(t, r, c), scale,
               project.mapAttribute(mapX, mapY, r, c));
}

}  // namespace editor
