#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/data/zeroed_bytes.h"

namespace editor {

// Where the colour attribute of a character on screen lives: with the character (one colour per
// shape), with each cell of a tile, or with each character cell of the map (as colour RAM).
enum class AttributeSource : std::uint8_t { Character, TileCell, ScreenCell };

// The document: a character set, its colour attributes, the tile set, the map and the trigger
// map. Every buffer has its full capacity for the whole run; the counts and sizes say how much
// is in use, and bytes beyond that are never shown, saved or checksummed.
struct ProjectData {
  static constexpr int kMaxChars = 256;
  static constexpr int kCharBytes = 8;
  static constexpr int kMaxTiles = 256;
  static constexpr int kMaxTileSide = 8;
  static constexpr int kMaxTileCells = kMaxTileSide * kMaxTileSide;
  static constexpr int kTileCapacity = kMaxTiles * kMaxTileCells;
  static constexpr int kMapCapacity = 65536;
  static constexpr int kMaxMapSide = 65535;  // the width and the height are 16-bit numbers
  static constexpr int kScreenCapacity = kMapCapacity * kMaxTileCells;
  static constexpr int kDefaultMapWidth = 10;
  static constexpr int kDefaultMapHeight = 6;
  static constexpr int kDefaultBackground = 0;
  static constexpr int kDefaultMulticolour0 = 1;
  static constexpr int kDefaultMulticolour1 = 2;

  std::string name = "New";
  std::array<std::uint8_t, kMaxChars * kCharBytes> charset{};
  std::uint16_t charCount = 1;
  std::array<std::uint8_t, kMaxChars> colourData{};
  std::uint8_t tileWidth = 4;
  std::uint8_t tileHeight = 4;
  // Tile t's cells, rows of tileWidth, top first, are bytes t x cells .. t x cells + cells - 1.
  std::array<std::uint8_t, kTileCapacity> tileData{};
  std::uint16_t tileCount = 1;
  AttributeSource attributeSource = AttributeSource::Character;
  // The attribute of each tile cell, at the cell's index in tileData.
  std::array<std::uint8_t, kTileCapacity> tileColours{};
  std::uint16_t mapWidth = kDefaultMapWidth;
  std::uint16_t mapHeight = kDefaultMapHeight;
  std::array<std::uint8_t, kMapCapacity> mapData{};
  std::array<std::uint8_t, kMapCapacity> trigData{};
  // The attribute of each character cell of the map: for map cell i, bytes i x cells onwards in
  // the order of a tile's cells. Four megabytes that most documents never use: made zero
  // without being written.
  ZeroedBytes screenColours = ZeroedBytes(kScreenCapacity);
  int background = kDefaultBackground;
  int multicolour0 = kDefaultMulticolour0;
  int multicolour1 = kDefaultMulticolour1;
  bool hiResOnly = false;

  std::uint8_t charRow(int c, int r) const { return charset[(c & 255) * kCharBytes + (r & 7)]; }
  // Bit 3 of the attribute selects multicolour, unless the whole set is hi-res only.
  bool isMulticolourAttribute(int attribute) const { return (attribute & 8) != 0 && !hiResOnly; }
  // C64 colour numbers of the eight pixels (left first) of row r of character c shown with the
  // attribute (its own by default); in multicolour both pixels of a pair have the pair's colour.
  std::array<int, 8> rowColours(int c, int r, int attribute) const;
  std::array<int, 8> rowColours(int c, int r) const { return rowColours(c, r, colourData[c & 255]); }
  int pixelColour(int c, int x, int r) const { return rowColours(c, r)[x & 7]; }

  // Today's model, which the project file writes in its first form: 4 x 4 tiles whose
  // characters bring their own colours.
  bool isClassicModel() const {
    return tileWidth == 4 && tileHeight == 4 && attributeSource == AttributeSource::Character;
  }
  int tileCells() const { return tileWidth * tileHeight; }
  // Where cell (row, col) of tile t lies in tileData and tileColours.
  int tileIndex(int t, int row, int col) const { return ((t & 255) * tileCells() + row * tileWidth + col) & (kTileCapacity - 1); }
  std::uint8_t& tileCell(int t, int row, int col) { return tileData[tileIndex(t, row, col)]; }
  std::uint8_t tileCell(int t, int row, int col) const { return tileData[tileIndex(t, row, col)]; }
  // Where the attribute of character (row, col) of map cell (x, y) lies in screenColours.
  int screenIndex(int x, int y, int row, int col) const {
    return mapIndex(x, y) * tileCells() + ((row * tileWidth + col) & (kMaxTileCells - 1));
  }
  // The attribute shown at cell (row, col) of tile t; where colours belong to the screen, a tile
  // has none of its own and `screenAttribute` (the colour being painted with) stands for it.
  int tileAttribute(int t, int row, int col, int screenAttribute) const;
  // The attribute character c is shown and drawn in on its own (character editor, character
  // set): its own where colours belong to characters, else `paintAttribute`, the colour it
  // would be placed with.
  int charAttribute(int c, int paintAttribute) const {
    return attributeSource == AttributeSource::Character ? colourData[c & 255] : paintAttribute;
  }
  // The attribute shown at character (row, col) of map cell (x, y).
  int mapAttribute(int x, int y, int row, int col) const;
  std::uint8_t& mapCell(int x, int y) { return mapData[mapIndex(x, y)]; }
  std::uint8_t mapCell(int x, int y) const { return mapData[mapIndex(x, y)]; }
  std::uint8_t& trigCell(int x, int y) { return trigData[mapIndex(x, y)]; }
  std::uint8_t trigCell(int x, int y) const { return trigData[mapIndex(x, y)]; }
  bool isDefinedChar(int n) const { return n >= 0 && n < charCount; }
  bool isDefinedTile(int n) const { return n >= 0 && n < tileCount; }
  bool containsCell(int x, int y) const { return x >= 0 && y >= 0 && x < mapWidth && y < mapHeight; }

 private:
  // The map never exceeds the buffer (width x height <= 65536); the mask keeps a stray index in it.
  static int maskIndex(long index) { return static_cast<int>(index & (kMapCapacity - 1)); }
  int mapIndex(int x, int y) const { return maskIndex(static_cast<long>(y) * mapWidth + x); }
};

inline int ProjectData::tileAttribute(int t, int row, int col, int screenAttribute) const {
  switch (attributeSource) {
    case AttributeSource::Character: return colourData[tileCell(t, row, col)];
    case AttributeSource::TileCell: return tileColours[tileIndex(t, row, col)];
    case AttributeSource::ScreenCell: break;
  }
  return screenAttribute;
}

inline int ProjectData::mapAttribute(int x, int y, int row, int col) const {
  if (attributeSource == AttributeSource::ScreenCell) return screenColours[screenIndex(x, y, row, col)];
  return tileAttribute(mapCell(x, y), row, col, 0);
}

// Inline: every renderer decodes its rows through it.
inline std::array<int, 8> ProjectData::rowColours(int c, int r, int attribute) const {
  const int bits = charRow(c, r);
  std::array<int, 8> colours;
  if (isMulticolourAttribute(attribute)) {
    const int shared[4] = {background, multicolour0, multicolour1, attribute & 7};
    for (int x = 0; x < 8; ++x) colours[x] = shared[(bits >> (6 - 2 * (x / 2))) & 3];
  } else {
    for (int x = 0; x < 8; ++x) colours[x] = (bits & (0x80 >> x)) ? attribute & 15 : background;
  }
  return colours;
}

}  // namespace editor
