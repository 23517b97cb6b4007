#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace editor {

// The document: a character set, its colour attributes, the tile set, the map and the trigger
// map. Every buffer has its full capacity for the whole run; the counts and sizes say how much
// is in use, and bytes beyond that are never shown, saved or checksummed.
struct ProjectData {
  static constexpr int kMaxChars = 256;
  static constexpr int kCharBytes = 8;
  static constexpr int kMaxTiles = 256;
  static constexpr int kTileCells = 16;
  static constexpr int kMapCapacity = 65536;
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
  std::array<std::uint8_t, kMaxTiles * kTileCells> tileData{};
  std::uint16_t tileCount = 1;
  std::uint16_t mapWidth = kDefaultMapWidth;
  std::uint16_t mapHeight = kDefaultMapHeight;
  std::array<std::uint8_t, kMapCapacity> mapData{};
  std::array<std::uint8_t, kMapCapacity> trigData{};
  int background = kDefaultBackground;
  int multicolour0 = kDefaultMulticolour0;
  int multicolour1 = kDefaultMulticolour1;
  bool hiResOnly = false;

  std::uint8_t charRow(int c, int r) const { return charset[(c & 255) * kCharBytes + (r & 7)]; }
  // Bit 3 of the attribute selects multicolour, unless the whole set is hi-res only.
  bool isMulticolour(int c) const { return (colourData[c & 255] & 8) != 0 && !hiResOnly; }
  // C64 colour numbers of the eight pixels (left first) of row r of character c; in
  // multicolour both pixels of a pair have the pair's colour.
  std::array<int, 8> rowColours(int c, int r) const;
  int pixelColour(int c, int x, int r) const { return rowColours(c, r)[x & 7]; }

  std::uint8_t& tileCell(int t, int row, int col) { return tileData[(t & 255) * kTileCells + (row & 3) * 4 + (col & 3)]; }
  std::uint8_t tileCell(int t, int row, int col) const { return tileData[(t & 255) * kTileCells + (row & 3) * 4 + (col & 3)]; }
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

// Inline: every renderer decodes its rows through it.
inline std::array<int, 8> ProjectData::rowColours(int c, int r) const {
  const int attribute = colourData[c & 255];
  const int bits = charRow(c, r);
  std::array<int, 8> colours;
  if (isMulticolour(c)) {
    const int shared[4] = {background, multicolour0, multicolour1, attribute & 7};
    for (int x = 0; x < 8; ++x) colours[x] = shared[(bits >> (6 - 2 * (x / 2))) & 3];
  } else {
    for (int x = 0; x < 8; ++x) colours[x] = (bits & (0x80 >> x)) ? attribute & 15 : background;
  }
  return colours;
}

}  // namespace editor
