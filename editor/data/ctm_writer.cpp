/*
 * Turns a project into the bytes of a CTM file, or into a sentence saying why it cannot be one.
 * encodeCtm first refuses what neither layout can hold, then picks the layout by how the tiles are
 * coloured. Both layouts grow one vector from front to back through the shared put helpers. Only
 * the version byte is filled in afterwards, so the order of the calls is the order of the file.
 */
#include "editor/data/ctm_writer.h"

#include "platform/bytes/little_endian.h"

namespace editor {
namespace {

constexpr int kPerTileCell = 2, kPerTile = 1, kPerChar = 2;  // the colouring methods, as each version numbers them

// Compares only the low four bits, since only those are written: 0x14 and 0x24 count as one
// colour. Tiles of a single cell pass without a comparison.
bool tilesOfOneColour(const ProjectData& p) {
  const int cells = p.tileCells();
  for (int t = 0; t < p.tileCount; ++t)
    for (int i = 1; i < cells; ++i)
      if ((p.tileColours[t * cells + i] & 15) != (p.tileColours[t * cells] & 15)) return false;
  return true;
}

void putHeaderColours(std::vector<std::uint8_t>& out, const ProjectData& p) {
  out.insert(out.end(), {'C', 'T', 'M'});
  out.push_back(0);  // the version, set by the caller
  out.push_back(static_cast<std::uint8_t>(p.background & 15));
  out.push_back(static_cast<std::uint8_t>(p.multicolour0 & 15));
  out.push_back(static_cast<std::uint8_t>(p.multicolour1 & 15));
  out.push_back(static_cast<std::uint8_t>(p.colourData[0] & 15));  // the one colour of global colouring, unused
}

void putCharacters(std::vector<std::uint8_t>& out, const ProjectData& p) {
  out.insert(out.end(), p.charset.begin(), p.charset.begin() + ProjectData::kCharBytes * p.charCount);
  for (int c = 0; c < p.charCount; ++c) out.push_back(static_cast<std::uint8_t>(p.colourData[c] & 15));
}

void putTiles(std::vector<std::uint8_t>& out, const ProjectData& p) {
  for (int i = 0; i < p.tileCount * p.tileCells(); ++i) platform::putLittleEndian(out, p.tileData[i], 2);
}

// One side is widened before the product, which for two 16-bit sizes can exceed an int.
std::size_t mapCells(const ProjectData& p) { return static_cast<std::size_t>(p.mapWidth) * p.mapHeight; }

std::vector<std::uint8_t> version5(const ProjectData& p) {
  const bool perTile = p.attributeSource == AttributeSource::TileCell;
  std::vector<std::uint8_t> out;
  putHeaderColours(out, p);
  out[3] = 5;
  out.push_back(perTile ? kPerTile : kPerChar);
  // Gives 5 for a multicolour project and 1 for a hi-res one.
  out.push_back(static_cast<std::uint8_t>(1 | (p.hiResOnly ? 0 : 4)));  // tiles used, multicolour mode
  // Counts are stored less one, so 256 characters are written as 255. encodeCtm has refused zero,
  // which would wrap to 65535 here.
  platform::putLittleEndian(out, p.charCount - 1u, 2);
  platform::putLittleEndian(out, p.tileCount - 1u, 2);
  out.push_back(p.tileWidth);
  out.push_back(p.tileHeight);
  platform::putLittleEndian(out, p.mapWidth, 2);
  platform::putLittleEndian(out, p.mapHeight, 2);
  putCharacters(out, p);
  putTiles(out, p);
  // The first cell speaks for its whole tile, which holds because encodeCtm sends tiles of
  // differing cells to version4.
  if (perTile)
    for (int t = 0; t < p.tileCount; ++t) out.push_back(static_cast<std::uint8_t>(p.tileColours[t * p.tileCells()] & 15));
  for (std::size_t i = 0; i < mapCells(p); ++i) platform::putLittleEndian(out, p.mapData[i], 2);
  return out;
}

std::vector<std::uint8_t> version4(const ProjectData& p) {
  std::vector<std::uint8_t> out;
  putHeaderColours(out, p);
  out[3] = 4;
  out.push_back(kPerTileCell);
  out.push_back(p.hiResOnly ? 0 : 1);
  platform::putLittleEndian(out, p.charCount - 1u, 2);
  // One byte here, against two in version 5: counts from 1 to 256 fit, as 0 to 255.
  out.push_back(static_cast<std::uint8_t>(p.tileCount - 1));
  out.push_back(p.tileWidth);
  out.push_back(p.tileHeight);
  platform::putLittleEndian(out, p.mapWidth, 2);
  platform::putLittleEndian(out, p.mapHeight, 2);
  out.insert(out.end(), 5, 0);  // not expanded, and the unused bytes
  putCharacters(out, p);
  putTiles(out, p);
  for (int i = 0; i < p.tileCount * p.tileCells(); ++i) out.push_back(static_cast<std::uint8_t>(p.tileColours[i] & 15));
  // Map cells take one byte each here, where version 5 widens them to two.
  out.insert(out.end(), p.mapData.begin(), p.mapData.begin() + static_cast<std::ptrdiff_t>(mapCells(p)));
  return out;
}

}  // namespace

std::variant<std::vector<std::uint8_t>, std::string> encodeCtm(const ProjectData& p) {
  if (p.attributeSource == AttributeSource::ScreenCell)
    return std::string(
        "A CTM file keeps colours per character, per tile or per tile cell, but not per screen cell: "
        "choose Colour Per Character or Colour Per Tile Cell first.");
  if (p.charCount < 1 || p.tileCount < 1) return std::string("A CTM file holds at least one character and one tile.");
  if (p.attributeSource == AttributeSource::TileCell && !tilesOfOneColour(p)) return version4(p);
  return version5(p);
}

}  // namespace editor
