// Painting: the map, the trigger map, brush stamps, tiles and character pixels.
#include "editor/operations/painting.h"

#include <algorithm>

namespace editor {
namespace {

// A given attribute wins over the character's own. The argument of value_or is worked out even
// then, so the mask keeps the lookup within entries 0 to 255 in both cases.
bool multicolourIn(const ProjectData& p, int c, std::optional<int> attribute) {
  return p.isMulticolourAttribute(attribute.value_or(p.colourData[c & 255]));
}

}  // namespace

// The caller sets left and top beforehand; everything else in the brush is overwritten, so a brush
// can be used again.
void captureBrush(const ProjectData& p, Brush& brush, int width, int height) {
  const std::size_t count = static_cast<std::size_t>(width) * height;
  const bool colours = p.attributeSource == AttributeSource::ScreenCell;
  // The zeros are what cells beyond the map's edge end up with, as the loop below skips those.
  brush.tiles.assign(count, 0);
  brush.trigs.assign(count, 0);
  brush.colourCells = colours ? p.tileCells() : 0;
  brush.colours.assign(colours ? count * p.tileCells() : 0, 0);
  brush.width = width;
  brush.height = height;
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c)
      if (p.containsCell(brush.left + c, brush.top + r)) {
        brush.tiles[r * width + c] = p.mapCell(brush.left + c, brush.top + r);
        brush.trigs[r * width + c] = p.trigCell(brush.left + c, brush.top + r);
        if (!colours) continue;
        const auto from = p.screenColours.begin() + p.screenIndex(brush.left + c, brush.top + r, 0, 0);
        // Colours lie in blocks of one cell after another. In a brush 3 wide, column 1 of row 1 is
        // cell 4; with 16 characters a tile its colours are bytes 64 to 79.
        std::copy(from, from + p.tileCells(), brush.colours.begin() + (r * width + c) * p.tileCells());
      }
}

void paintMapCell(Document& document, int x, int y, int tile, std::optional<int> screenAttribute) {
  const ProjectData& p = document.data();
  if (!p.containsCell(x, y)) return;
  document.byte(Buffer::Map, y * p.mapWidth + x) = static_cast<std::uint8_t>(tile);
  // recolourMapCell looks at the attribute source itself, so an attribute given while colours live
  // elsewhere has no effect and the tile is still painted.
  if (screenAttribute) recolourMapCell(document, x, y, *screenAttribute);
}

void recolourMapCell(Document& document, int x, int y, int attribute) {
  const ProjectData& p = document.data();
  if (!p.containsCell(x, y) || p.attributeSource != AttributeSource::ScreenCell) return;
  const auto colours = document.bytes(Buffer::ScreenColours, p.screenIndex(x, y, 0, 0), p.tileCells());
  std::fill(colours.begin(), colours.end(), static_cast<std::uint8_t>(attribute));
}

void paintTrigCell(Document& document, int x, int y, int trig) {
  if (!document.data().containsCell(x, y)) return;
  document.byte(Buffer::Trigs, y * document.data().mapWidth + x) = static_cast<std::uint8_t>(trig);
}

void stampBrush(Document& document, const Brush& brush, int x, int y, bool withTrigs) {
  const ProjectData& p = document.data();
  const int cells = p.tileCells();
  // The block sizes must agree, or the copy below would read the wrong bytes: a brush taken with 4
  // cells a tile has no 16 to give. The tiles are stamped all the same.
  const bool colours = p.attributeSource == AttributeSource::ScreenCell && brush.colourCells == cells;
  for (int r = 0; r < brush.height; ++r)
    for (int c = 0; c < brush.width; ++c)
      if (x + c < p.mapWidth && y + r < p.mapHeight) {
        const int from = r * brush.width + c;
        const int index = (y + r) * p.mapWidth + x + c;
        document.byte(Buffer::Map, index) = brush.tiles[from];
        if (withTrigs) document.byte(Buffer::Trigs, index) = brush.trigs[from];
        if (!colours) continue;
        const auto source = brush.colours.begin() + from * cells;
        std::copy(source, source + cells, document.bytes(Buffer::ScreenColours, p.screenIndex(x + c, y + r, 0, 0), cells).begin());
      }
}

void placeCharInTile(Document& document, int tile, int column, int row, int c, std::optional<int> tileAttribute) {
  // tileIndex takes the row before the column, the reverse of this function's own order.
  const int index = document.data().tileIndex(tile, row, column);
  document.byte(Buffer::Tiles, index) = static_cast<std::uint8_t>(c);
  if (tileAttribute && document.data().attributeSource == AttributeSource::TileCell)
    document.byte(Buffer::TileColours, index) = static_cast<std::uint8_t>(*tileAttribute);
}

void paintCharPixel(Document& document, int c, int x, int y, int source, std::optional<int> attribute) {
  std::uint8_t& bits = document.byte(Buffer::Charset, c * ProjectData::kCharBytes + y);
  if (multicolourIn(document.data(), c, attribute)) {
    // Pixels are paired from the left, the first pair in the top two bits. Pixels 4 and 5 are both
    // pair 2, which gives shift 2.
    const int shift = 6 - 2 * (x / 2);
    // The pair is cleared before the new bits go in; source must be 0 to 3 or it would spill into
    // the next pair. Source 1 at shift 2 turns 0xFF into 0xF3 and then 0xF7.
    bits = static_cast<std::uint8_t>((bits & ~(3 << shift)) | (source << shift));
  } else {
    const int mask = 0x80 >> x;
    bits = static_cast<std::uint8_t>(source != 0 ? bits | mask : bits & ~mask);
  }
}

// Reads back what paintCharPixel wrote under the same attribute, except that a hi-res pixel
// painted with source 1 or 2 comes back as 3, since one bit cannot tell them apart.
int pixelSource(const ProjectData& p, int c, int x, int y, std::optional<int> attribute) {
  const int bits = p.charRow(c, y);
  if (multicolourIn(p, c, attribute)) return (bits >> (6 - 2 * (x / 2))) & 3;
  return (bits & (0x80 >> x)) ? 3 : 0;
}

void setCharColour(Document& document, int c, int attribute) {
  document.byte(Buffer::Colours, c) = static_cast<std::uint8_t>(attribute);
}

}  // namespace editor
