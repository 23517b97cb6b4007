#include "editor/convert/picture_import.h"

#include <algorithm>
#include <cstring>

#include "editor/data/character_grid.h"

namespace editor {
namespace {

constexpr const char* kTooManyChars = "WARNING: More than 256 unique chars in image!\r";
constexpr const char* kTooManyTiles = "WARNING: More than 256 tiles!\r";

// The character already made that the cell can show as: with colours per character, equal
// bytes and an attribute the cell may reuse; where colours live in tiles or on the screen, equal
// bytes alone, since the cell's attribute goes with it.
int matchingCharacter(const ProjectData& p, const CellResult& cell) {
  const bool ownColours = p.attributeSource == AttributeSource::Character;
  const std::uint16_t reusable = ownColours ? reusableAttributes(cell, p.hiResOnly) : 0xFFFF;
  int match = 0;
  while (match < p.charCount && !(std::memcmp(&p.charset[match * 8], cell.bytes.data(), 8) == 0 &&
                                  (reusable >> (p.colourData[match] & 15) & 1)))
    ++match;
  return match;
}

// Character pass: converts every cell into the grid and folds equal characters; false when a
// cell failed. Past 256 characters the remaining cells stay character 0.
bool convertCharacters(const gfx::Image& picture, ProjectData& p, CharacterGrid& grid, ImportResult& result) {
  const SharedColours shared{p.background, p.multicolour0, p.multicolour1, p.hiResOnly};
  p.charCount = 0;
  for (int cy = 0; cy < grid.height; ++cy)
    for (int cx = 0; cx < grid.width; ++cx) {
      const CellResult cell = convertCell(picture, cx, cy, shared);
      if (!cell.error.empty()) {
        result.messages.push_back("ERROR:" + cell.error + "\r");
        result.failed = true;
        return false;
      }
      const int match = matchingCharacter(p, cell);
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
      grid.chars[grid.index(cx, cy)] = static_cast<std::uint8_t>(match);
      grid.attributes[grid.index(cx, cy)] = cell.attribute;
    }
  return true;
}

}  // namespace

ImportCheck checkImportSize(int width, int height, int tileWidth, int tileHeight) {
  const long long cellsWide = width / 8, cellsHigh = height / 8;
  if (cellsWide <= 0 || cellsHigh <= 0) return ImportCheck::NoCells;
  const long long mapWidth = cellsWide / tileWidth, mapHeight = cellsHigh / tileHeight;
  if (mapWidth * mapHeight > ProjectData::kMapCapacity || mapWidth > 65535 || mapHeight > 65535)
    return ImportCheck::MapTooBig;
  return ImportCheck::Ok;
}

ImportResult importPictureInto(const gfx::Image& picture, ProjectData& p) {
  ImportResult result;
  CharacterGrid grid;
  grid.width = picture.width() / 8;
  grid.height = picture.height() / 8;
  grid.chars.assign(static_cast<std::size_t>(grid.width) * grid.height, 0);
  grid.attributes.assign(grid.chars.size(), 0);
  p.charset.fill(0);
  p.colourData.fill(0);
  p.tileData.fill(0);
  p.tileColours.fill(0);
  p.mapData.fill(0);
  if (p.attributeSource == AttributeSource::ScreenCell) std::ranges::fill(p.screenColours, 0);
  const bool converted = convertCharacters(picture, p, grid, result);
  if (converted && cutIntoTiles(grid, p, GridEdge::WholeTilesOnly) == CutResult::TooManyTiles) {
    result.messages.push_back(kTooManyTiles);
    result.leftOut = true;
  }
  if (p.charCount == 0) p.charCount = 1;
  return result;
}

}  // namespace editor
