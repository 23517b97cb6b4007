#include "editor/convert/map_export.h"

#include "editor/data/renderers.h"

namespace editor {

gfx::Image mapPicture(const ProjectData& p) {
  gfx::Image picture(p.mapWidth * p.tileWidth * 8, p.mapHeight * p.tileHeight * 8);
  for (int y = 0; y < p.mapHeight; ++y)
    for (int x = 0; x < p.mapWidth; ++x)
      if (p.isDefinedTile(p.mapCell(x, y))) drawMapCell(picture, p, 8 * p.tileWidth * x, 8 * p.tileHeight * y, x, y, 1);
  return picture;
}

std::vector<std::uint8_t> characterMap(const ProjectData& p) {
  const int columns = 4 * p.mapWidth;
  std::vector<std::uint8_t> map(static_cast<std::size_t>(columns) * 4 * p.mapHeight);
  for (int y = 0; y < p.mapHeight; ++y)
    for (int x = 0; x < p.mapWidth; ++x)
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
          map[static_cast<std::size_t>(4 * y + r) * columns + 4 * x + c] = p.tileCell(p.mapCell(x, y), r, c);
  return map;
}

std::vector<std::uint8_t> charMapRectangle(const std::vector<std::uint8_t>& charMap, int columns, int width,
                                           int height) {
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    auto first = charMap.begin() + static_cast<std::ptrdiff_t>(row) * columns;
    out.insert(out.end(), first, first + width);
  }
  return out;
}

}  // namespace editor
