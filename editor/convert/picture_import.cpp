#include "editor/convert/picture_import.h"

#include <algorithm>
#include <cstring>

namespace editor {
namespace {

constexpr int kTileSize = 4;
constexpr const char* kTooManyChars = "WARNING: More than 256 unique chars in image!\r";
constexpr const char* kTooManyTiles = "WARNING: More than 256 tiles!\r";

// Character pass: converts every cell and folds equal characters; false when a cell failed.
bool convertCharacters(const gfx::Image& picture, ProjectData& p, std::vector<std::uint8_t>& cells, int cellsWide,
                       int cellsHigh, ImportResult& result) {
  const SharedColours shared{p.background, p.multicolour0, p.multicolour1, p.hiResOnly};
  p.charCount = 0;
  for (int cy = 0; cy < cellsHigh; ++cy)
    for (int cx = 0; cx < cellsWide; ++cx) {
      const CellResult cell = convertCell(picture, cx, cy, shared);
      if (!cell.error.empty()) {
        result.messages.push_back("ERROR:" + cell.error + "\r");
        result.failed = true;
        return false;
      }
      const std::uint16_t reusable = reusableAttributes(cell, p.hiResOnly);
      int match = 0;
      while (match < p.charCount && !(std::memcmp(&p.charset[match * 8], cell.bytes.data(), 8) == 0 &&
                                      (reusable >> (p.colourData[match] & 15) & 1)))
        ++match;
      if (match == p.charCount) {
        if (p.charCount == ProjectData::kMaxChars) {
          result.messages.push_back(kTooManyChars);
          result.leftOut = true;
          return true;
        }
        std::copy(cell.bytes.begin(), cell.bytes.end(), &p.charset[match * 8]);
        p.colourData[match] = cell.attribute;
        ++p.charCount;
      }
      cells[cy * cellsWide + cx] = static_cast<std::uint8_t>(match);
    }
  return true;
}

// Tile pass: groups the cells into 4 x 4 tiles, folds equal tiles and builds the map.
void buildTilesAndMap(ProjectData& p, const std::vector<std::uint8_t>& cells, int cellsWide, int cellsHigh,
                      ImportResult& result) {
  p.mapWidth = static_cast<std::uint16_t>(cellsWide / kTileSize);
  p.mapHeight = static_cast<std::uint16_t>(cellsHigh / kTileSize);
  p.tileCount = 0;
  for (int ty = 0; ty < p.mapHeight; ++ty)
    for (int tx = 0; tx < p.mapWidth; ++tx) {
      std::uint8_t tile[16];
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) tile[r * 4 + c] = cells[(ty * 4 + r) * cellsWide + tx * 4 + c];
      int match = 0;
      while (match < p.tileCount && std::memcmp(&p.tileData[match * 16], tile, 16) != 0) ++match;
      if (match == p.tileCount) {
        if (p.tileCount == ProjectData::kMaxTiles) {
          result.messages.push_back(kTooManyTiles);
          result.leftOut = true;
          return;
        }
        std::copy_n(tile, 16, &p.tileData[match * 16]);
        ++p.tileCount;
      }
      p.mapCell(tx, ty) = static_cast<std::uint8_t>(match);
    }
}

}  // namespace

ImportCheck checkImportSize(int width, int height) {
  const long long cellsWide = width / 8, cellsHigh = height / 8;
  if (cellsWide <= 0 || cellsHigh <= 0) return ImportCheck::NoCells;
  if ((cellsWide / kTileSize) * (cellsHigh / kTileSize) > ProjectData::kMapCapacity || cellsWide / kTileSize > 65535 ||
      cellsHigh / kTileSize > 65535)
    return ImportCheck::MapTooBig;
  return ImportCheck::Ok;
}

ImportResult importPictureInto(const gfx::Image& picture, ProjectData& p) {
  ImportResult result;
  const int cellsWide = picture.width() / 8, cellsHigh = picture.height() / 8;
  std::vector<std::uint8_t> cells(static_cast<std::size_t>(cellsWide) * cellsHigh, 0);
  p.charset.fill(0);
  p.colourData.fill(0);
  p.tileData.fill(0);
  p.mapData.fill(0);
  if (convertCharacters(picture, p, cells, cellsWide, cellsHigh, result))
    buildTilesAndMap(p, cells, cellsWide, cellsHigh, result);
  if (p.charCount == 0) p.charCount = 1;
  return result;
}

}  // namespace editor
