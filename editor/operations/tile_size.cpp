// Changing the tile size and the place of the colours while the map keeps its picture.
#include "editor/operations/tile_size.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "editor/data/character_grid.h"

namespace editor {
namespace {

std::string size(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

Failure mapTooBig(int tileWidth, int tileHeight) {
  return Failure{"Tiles of " + size(tileWidth, tileHeight) + " make a map larger than 65536 cells; nothing was changed.",
                 "ERROR"};
}

// The trigger bytes of the map as cut again: each one moves to the new cell that holds its old
// cell's top-left character.
void moveTrigs(const ProjectData& before, ProjectData& after) {
  std::fill_n(after.trigData.begin(), ProjectData::kMapCapacity, 0);
  std::vector<bool> taken(ProjectData::kMapCapacity, false);
  for (int y = 0; y < before.mapHeight; ++y)
    for (int x = 0; x < before.mapWidth; ++x) {
      const int trig = before.trigCell(x, y);
      if (trig == 0) continue;
      const int nx = x * before.tileWidth / after.tileWidth, ny = y * before.tileHeight / after.tileHeight;
      if (!after.containsCell(nx, ny) || taken[ny * after.mapWidth + nx]) continue;
      taken[ny * after.mapWidth + nx] = true;
      after.trigCell(nx, ny) = static_cast<std::uint8_t>(trig);
    }
}

// Characters in their own colours for every cell of the grid: a shape shown in a colour no
// character of that shape has becomes a new character. False past 256 characters.
bool colourCharacters(CharacterGrid& grid, ProjectData& p) {
  for (std::size_t i = 0; i < grid.chars.size(); ++i) {
    const int c = grid.chars[i], attribute = grid.attributes[i];
    if (!p.isDefinedChar(c) || p.colourData[c] == attribute) continue;
    int match = 0;
    while (match < p.charCount && !(p.colourData[match] == attribute &&
                                     std::memcmp(&p.charset[match * 8], &p.charset[c * 8], 8) == 0))
      ++match;
    if (match == p.charCount) {
      if (p.charCount == ProjectData::kMaxChars) return false;
      std::copy_n(&p.charset[c * 8], 8, &p.charset[match * 8]);
      p.colourData[match] = static_cast<std::uint8_t>(attribute);
      ++p.charCount;
    }
    grid.chars[i] = static_cast<std::uint8_t>(match);
  }
  return true;
}

// Cuts the map of `before` into the model of `after` and makes that the document.
MaybeFailure recut(Document& document, std::unique_ptr<ProjectData> after) {
  const ProjectData& before = document.data();
  CharacterGrid grid = characterGridOf(before);
  if (after->attributeSource == AttributeSource::Character && before.attributeSource != AttributeSource::Character &&
      !colourCharacters(grid, *after))
    return Failure{"The map shows more than 256 pairs of character and colour; the colours stay where they are.",
                   "ERROR"};
  switch (cutIntoTiles(grid, *after, GridEdge::Covered)) {
    case CutResult::TooManyTiles:
      return Failure{"The map needs more than 256 tiles of " + size(after->tileWidth, after->tileHeight) +
                         "; nothing was changed.",
                     "ERROR"};
    case CutResult::MapTooBig: return mapTooBig(after->tileWidth, after->tileHeight);
    case CutResult::Done: break;
  }
  moveTrigs(before, *after);
  ProjectData& p = document.whole();
  document.setTileSize(after->tileWidth, after->tileHeight);
  document.setAttributeSource(after->attributeSource);
  document.setCharCount(after->charCount);
  document.setTileCount(after->tileCount);
  document.setMapSize(after->mapWidth, after->mapHeight);
  p.charset = after->charset;
  p.colourData = after->colourData;
  p.tileData = after->tileData;
  p.tileColours = after->tileColours;
  p.mapData = after->mapData;
  p.trigData = after->trigData;
  p.screenColours = std::move(after->screenColours);
  return std::nullopt;
}

}  // namespace

MaybeFailure setTileSize(Document& document, int width, int height) {
  const ProjectData& p = document.data();
  if (width == p.tileWidth && height == p.tileHeight) return std::nullopt;
  if (width < 1 || height < 1 || width > ProjectData::kMaxTileSide || height > ProjectData::kMaxTileSide)
    return Failure{"Tiles are 1 to 8 characters wide and high.", "ERROR"};
  // The map's size in the new tiles follows from the sizes alone: a map too large is refused
  // before the characters are gathered.
  if (!mapFits(p.mapWidth * p.tileWidth, p.mapHeight * p.tileHeight, width, height, GridEdge::Covered))
    return mapTooBig(width, height);
  auto after = std::make_unique<ProjectData>(p);
  after->tileWidth = static_cast<std::uint8_t>(width);
  after->tileHeight = static_cast<std::uint8_t>(height);
  return recut(document, std::move(after));
}

MaybeFailure setAttributeSource(Document& document, AttributeSource source) {
  const ProjectData& p = document.data();
  if (source == p.attributeSource) return std::nullopt;
  auto after = std::make_unique<ProjectData>(p);
  after->attributeSource = source;
  return recut(document, std::move(after));
}

}  // namespace editor
