// Painting: the map, the trigger map, brush stamps, tiles and character pixels.
#include "editor/operations/painting.h"

namespace editor {

void captureBrush(const ProjectData& p, Brush& brush, int width, int height) {
  brush.tiles.assign(static_cast<std::size_t>(width) * height, 0);
  brush.trigs.assign(static_cast<std::size_t>(width) * height, 0);
  brush.width = width;
  brush.height = height;
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c)
      if (p.containsCell(brush.left + c, brush.top + r)) {
        brush.tiles[r * width + c] = p.mapCell(brush.left + c, brush.top + r);
        brush.trigs[r * width + c] = p.trigCell(brush.left + c, brush.top + r);
      }
}

void paintMapCell(Document& document, int x, int y, int tile) {
  if (!document.data().containsCell(x, y)) return;
  document.byte(Buffer::Map, y * document.data().mapWidth + x) = static_cast<std::uint8_t>(tile);
}

void paintTrigCell(Document& document, int x, int y, int trig) {
  if (!document.data().containsCell(x, y)) return;
  document.byte(Buffer::Trigs, y * document.data().mapWidth + x) = static_cast<std::uint8_t>(trig);
}

void stampBrush(Document& document, const Brush& brush, int x, int y, bool withTrigs) {
  const ProjectData& p = document.data();
  for (int r = 0; r < brush.height; ++r)
    for (int c = 0; c < brush.width; ++c)
      if (x + c < p.mapWidth && y + r < p.mapHeight) {
        const int index = (y + r) * p.mapWidth + x + c;
        document.byte(Buffer::Map, index) = brush.tiles[r * brush.width + c];
        if (withTrigs) document.byte(Buffer::Trigs, index) = brush.trigs[r * brush.width + c];
      }
}

void placeCharInTile(Document& document, int tile, int column, int row, int c) {
  document.byte(Buffer::Tiles, document.data().tileIndex(tile, row, column)) = static_cast<std::uint8_t>(c);
}

void paintCharPixel(Document& document, int c, int x, int y, int source) {
  std::uint8_t& bits = document.byte(Buffer::Charset, c * ProjectData::kCharBytes + y);
  if (document.data().isMulticolour(c)) {
    const int shift = 6 - 2 * (x / 2);
    bits = static_cast<std::uint8_t>((bits & ~(3 << shift)) | (source << shift));
  } else {
    const int mask = 0x80 >> x;
    bits = static_cast<std::uint8_t>(source != 0 ? bits | mask : bits & ~mask);
  }
}

int pixelSource(const ProjectData& p, int c, int x, int y) {
  const int bits = p.charRow(c, y);
  if (p.isMulticolour(c)) return (bits >> (6 - 2 * (x / 2))) & 3;
  return (bits & (0x80 >> x)) ? 3 : 0;
}

void setCharColour(Document& document, int c, int attribute) {
  document.byte(Buffer::Colours, c) = static_cast<std::uint8_t>(attribute);
}

}  // namespace editor
