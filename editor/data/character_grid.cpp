/*
 * Converts between a tile map and a flat grid of characters with attributes. characterGridOf
 * expands each map cell into its tile's characters; cutIntoTiles goes the other way and rebuilds
 * the tile set and map from a grid, with the tile or screen colours if attributeSource says they
 * hold the attributes. mapFits and cutIntoTiles both size the map through mapSide, so the check
 * and the cut agree.
 */
#include "editor/data/character_grid.h"

#include <algorithm>
#include <cstring>

namespace editor {

CharacterGrid characterGridOf(const ProjectData& p) {
  CharacterGrid grid;
  grid.width = p.mapWidth * p.tileWidth;
  grid.height = p.mapHeight * p.tileHeight;
  grid.chars.assign(static_cast<std::size_t>(grid.width) * grid.height, 0);
  grid.attributes.assign(grid.chars.size(), 0);
  for (int y = 0; y < p.mapHeight; ++y)
    for (int x = 0; x < p.mapWidth; ++x) {
      const bool defined = p.isDefinedTile(p.mapCell(x, y));
      for (int row = 0; row < p.tileHeight; ++row)
        for (int col = 0; col < p.tileWidth; ++col) {
          const std::size_t at = grid.index(x * p.tileWidth + col, y * p.tileHeight + row);
          const int c = defined ? p.tileCell(p.mapCell(x, y), row, col) : 0;
          grid.chars[at] = static_cast<std::uint8_t>(c);
          const bool screen = p.attributeSource == AttributeSource::ScreenCell;
          // Screen colours belong to the place on the map, so they are read even under an
          // undefined tile. Otherwise such a cell takes the first colour entry, to go with its
          // character 0.
          grid.attributes[at] = static_cast<std::uint8_t>(defined || screen ? p.mapAttribute(x, y, row, col) : p.colourData[0]);
        }
    }
  return grid;
}

namespace {

int mapSide(int gridSide, int tileSide, GridEdge edge) {
  // Adding tileSide - 1 rounds up: 41 cells in tiles of 2 make 21 map cells when covered, 20 when
  // only whole tiles count.
  return edge == GridEdge::Covered ? (gridSide + tileSide - 1) / tileSide : gridSide / tileSide;
}

}  // namespace

bool mapFits(int gridWidth, int gridHeight, int tileWidth, int tileHeight, GridEdge edge) {
  const long long mapWidth = mapSide(gridWidth, tileWidth, edge), mapHeight = mapSide(gridHeight, tileHeight, edge);
  // Each side must also fit the 16-bit map size: 65536 x 1 has few enough cells but is refused.
  // The sides are long long so that their product cannot overflow.
  return mapWidth * mapHeight <= ProjectData::kMapCapacity && mapWidth <= 65535 && mapHeight <= 65535;
}

CutResult cutIntoTiles(const CharacterGrid& grid, ProjectData& p, GridEdge edge) {
  const int w = p.tileWidth, h = p.tileHeight, cells = p.tileCells();
  if (!mapFits(grid.width, grid.height, w, h, edge)) return CutResult::MapTooBig;
  const int mapWidth = mapSide(grid.width, w, edge), mapHeight = mapSide(grid.height, h, edge);
  const bool tileColours = p.attributeSource == AttributeSource::TileCell;
  const bool screenColours = p.attributeSource == AttributeSource::ScreenCell;
  p.mapWidth = static_cast<std::uint16_t>(mapWidth);
  p.mapHeight = static_cast<std::uint16_t>(mapHeight);
  p.tileCount = 0;
  std::vector<std::uint8_t> chars(cells), attributes(cells);
  for (int ty = 0; ty < mapHeight; ++ty)
    for (int tx = 0; tx < mapWidth; ++tx) {
      for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
          const int gx = tx * w + col, gy = ty * h + row;
          // Only a Covered cut reaches past the grid, in its last column or row of tiles.
          const bool inside = gx < grid.width && gy < grid.height;
          chars[row * w + col] = inside ? grid.chars[grid.index(gx, gy)] : 0;
          attributes[row * w + col] = inside ? grid.attributes[grid.index(gx, gy)] : 0;
        }
      // Attributes count only when tiles own them: two tiles with the same characters but
      // different attributes are then kept apart, and in the other modes they share one number.
      const auto same = [&](int t) {
        const int first = p.tileIndex(t, 0, 0);
        return std::memcmp(&p.tileData[first], chars.data(), cells) == 0 &&
               (!tileColours || std::memcmp(&p.tileColours[first], attributes.data(), cells) == 0);
      };
      int match = 0;
      while (match < p.tileCount && !same(match)) ++match;
      // No earlier tile matched, so match is also the next free number. At kMaxTiles the cut stops
      // before storing anything for this map cell.
      if (match == p.tileCount) {
        if (p.tileCount == ProjectData::kMaxTiles) return CutResult::TooManyTiles;
        const int first = p.tileIndex(match, 0, 0);
        std::ranges::copy(chars, &p.tileData[first]);
        if (tileColours) std::ranges::copy(attributes, &p.tileColours[first]);
        ++p.tileCount;
      }
      p.mapCell(tx, ty) = static_cast<std::uint8_t>(match);
      // Written for every map cell, a shared tile included, since the same tile may have different
      // colours at each place.
      if (screenColours) std::ranges::copy(attributes, &p.screenColours[p.screenIndex(tx, ty, 0, 0)]);
    }
  return CutResult::Done;
}

}  // namespace editor
