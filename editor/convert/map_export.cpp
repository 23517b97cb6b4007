#include "editor/convert/map_export.h"

#include "editor/data/renderers.h"

namespace editor {

namespace {

// Map row y's cells into the picture from pixel row `top`; undefined tiles stay as they are.
void drawMapRow(gfx::Image& picture, const ProjectData& p, int y, int top) {
  for (int x = 0; x < p.mapWidth; ++x)
    if (p.isDefinedTile(p.mapCell(x, y))) drawMapCell(picture, p, 8 * p.tileWidth * x, top, x, y, 1);
}

}  // namespace

gfx::Image mapPicture(const ProjectData& p) {
  gfx::Image picture(p.mapWidth * p.tileWidth * 8, p.mapHeight * p.tileHeight * 8);
  for (int y = 0; y < p.mapHeight; ++y) drawMapRow(picture, p, y, 8 * p.tileHeight * y);
  return picture;
}

MapPictureRows::MapPictureRows(const ProjectData& project)
    : project_(project), band_(8 * project.tileWidth * project.mapWidth, 8 * project.tileHeight) {}

const gfx::Rgb* MapPictureRows::operator()(int y) {
  const int bandHeight = band_.height(), mapRow = y / bandHeight;
  if (mapRow != drawn_) {
    band_.fillRect(0, 0, band_.width(), bandHeight, 0);
    drawMapRow(band_, project_, mapRow, 0);
    drawn_ = mapRow;
  }
  return band_.row(y % bandHeight);
}

namespace {

// One byte per character of the map, rows of W x mapWidth, the byte of cell (row, col) of map
// cell (x, y) as `byteAt` gives it.
template <typename ByteAt>
std::vector<std::uint8_t> perCharacter(const ProjectData& p, ByteAt byteAt) {
  const int w = p.tileWidth, h = p.tileHeight, columns = w * p.mapWidth;
  std::vector<std::uint8_t> map(static_cast<std::size_t>(columns) * h * p.mapHeight);
  // With 4 x 4 tiles and 40 columns, cell (1, 1) of map cell (2, 0) lands at (4 * 0 + 1) * 40 + 4
  // * 2 + 1 = 49.
  for (int y = 0; y < p.mapHeight; ++y)
    for (int x = 0; x < p.mapWidth; ++x)
      for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
          map[static_cast<std::size_t>(h * y + r) * columns + w * x + c] = static_cast<std::uint8_t>(byteAt(x, y, r, c));
  return map;
}

}  // namespace

std::vector<std::uint8_t> characterMap(const ProjectData& p) {
  // Unlike mapPicture, this does not ask whether the tile is defined; the bytes stored for it are
  // taken as they are.
  return perCharacter(p, [&p](int x, int y, int r, int c) { return p.tileCell(p.mapCell(x, y), r, c); });
}

std::vector<std::uint8_t> colourMap(const ProjectData& p) {
  return perCharacter(p, [&p](int x, int y, int r, int c) { return p.mapAttribute(x, y, r, c); });
}

std::vector<std::uint8_t> charMapRectangle(const std::vector<std::uint8_t>& charMap, int columns, int width,
                                           int height) {
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    // Rows are `columns` apart whatever the width taken, so width must not exceed columns, and the
    // map must hold at least height rows.
    auto first = charMap.begin() + static_cast<std::ptrdiff_t>(row) * columns;
    out.insert(out.end(), first, first + width);
  }
  return out;
}

}  // namespace editor
