// Adding, copying and removing characters and tiles, and setting their counts.
#include "editor/operations/chars_and_tiles.h"

#include <algorithm>

namespace editor {
namespace {

constexpr int kCharBytes = ProjectData::kCharBytes;

}  // namespace

// The count n is also the index of the new character, so the slot is filled first and the count
// raised last. From a count of 3, bytes 24 to 31 and attribute 3 are written and the count becomes
// 4. The count must be below 256 on entry.
void addChar(Document& document) {
  const int n = document.data().charCount;
  // Whatever the slot held before is overwritten, so the new character starts blank.
  std::ranges::fill(document.bytes(Buffer::Charset, n * kCharBytes, kCharBytes), 0);
  document.byte(Buffer::Colours, n) = 1;
  document.setCharCount(n + 1);
}

// tileCount is the index of the new tile, and its cells lie in one run from `first`. It is read
// again for the new count, which works because the fills leave it alone.
void addTile(Document& document) {
  const ProjectData& p = document.data();
  const int first = p.tileIndex(p.tileCount, 0, 0), cells = p.tileCells();
  std::ranges::fill(document.bytes(Buffer::Tiles, first, cells), 0);
  // A new tile's cells are coloured as a new character is.
  if (p.attributeSource == AttributeSource::TileCell) std::ranges::fill(document.bytes(Buffer::TileColours, first, cells), 1);
  document.setTileCount(p.tileCount + 1);
}

// The range is checked before anything is added, so a refused copy changes nothing. Otherwise
// blanks are added until dest exists: with a count of 1 and dest 3, characters 1 to 3 are added
// and 3 is then overwritten. `from` is used as given, so it must be a valid character.
MaybeFailure copyChar(Document& document, int from, int dest) {
  if (dest < 0 || dest > 255) return Failure{"Invalid Destination Character", "Error"};
  while (dest >= document.data().charCount) addChar(document);
  const auto shape = document.bytes(Buffer::Charset, from * kCharBytes, kCharBytes);
  std::ranges::copy(shape, document.bytes(Buffer::Charset, dest * kCharBytes, kCharBytes).begin());
  document.byte(Buffer::Colours, dest) = document.data().colourData[from];
  return std::nullopt;
}

MaybeFailure copyTile(Document& document, int from, int dest) {
  if (dest < 0 || dest > 255) return Failure{"Invalid Destination Tile", "Error"};
  while (dest >= document.data().tileCount) addTile(document);
  const ProjectData& p = document.data();
  const int cells = p.tileCells();
  // Cell colours are copied under every colour source, though addTile fills them for TileCell
  // alone.
  for (const Buffer buffer : {Buffer::Tiles, Buffer::TileColours}) {
    const auto source = document.bytes(buffer, p.tileIndex(from, 0, 0), cells);
    std::ranges::copy(source, document.bytes(buffer, p.tileIndex(dest, 0, 0), cells).begin());
  }
  return std::nullopt;
}

// Unlike copyChar this never raises the count.
void pasteChar(Document& document, int c, const CharShape& shape) {
  if (!document.data().isDefinedChar(c)) return;
  std::ranges::copy(shape.rows, document.bytes(Buffer::Charset, c * kCharBytes, kCharBytes).begin());
  document.byte(Buffer::Colours, c) = shape.attribute;
}

std::optional<std::string> lastCharInUse(const ProjectData& p) {
  const int last = p.charCount - 1;
  // Cells of all tiles form one run, so k divided by the cells per tile is the tile number: with
  // 16 cells, k = 53 is in tile 3. Tiles past the count are not searched and do not hold a
  // character back.
  for (int k = 0; k < p.tileCount * p.tileCells(); ++k)
    if (p.tileData[k] == last)
      return "Tile " + std::to_string(k / p.tileCells()) + " contains character " + std::to_string(last) + ". Continue?";
  return std::nullopt;
}

std::optional<std::string> lastTileInUse(const ProjectData& p) {
  const int last = p.tileCount - 1;
  // Only the first use, row by row, is reported.
  for (int y = 0; y < p.mapHeight; ++y)
    for (int x = 0; x < p.mapWidth; ++x)
      if (p.mapCell(x, y) == last)
        return "Map coord (" + std::to_string(x) + "," + std::to_string(y) + ") contains tile " +
               std::to_string(last) + ". Continue?";
  return std::nullopt;
}

bool removeLastChar(Document& document, const ConfirmRemoval& confirm) {
  // confirm is called only when there is a question, so a character that no tile uses goes without
  // asking.
  if (const auto question = lastCharInUse(document.data()); question && !confirm(*question)) return false;
  document.setCharCount(document.data().charCount - 1);
  return true;
}

bool removeLastTile(Document& document, const ConfirmRemoval& confirm) {
  if (const auto question = lastTileInUse(document.data()); question && !confirm(*question)) return false;
  document.setTileCount(document.data().tileCount - 1);
  return true;
}

// Growing needs no question, so confirm may be empty then. Shrinking goes one at a time from the
// end, because each character may need its own question, and the first refusal ends the loop:
// going from 256 to 50 with character 100 kept leaves a count of 101.
void setCharCount(Document& document, int n, const ConfirmRemoval& confirm) {
  if (n >= document.data().charCount) return document.setCharCount(n);
  while (document.data().charCount > n && removeLastChar(document, confirm)) {
  }
}

// Works as setCharCount does, with the map as the user of tiles. Tiles removed here no longer
// count as users of a character, so the order of the two calls can change what is asked.
void setTileCount(Document& document, int n, const ConfirmRemoval& confirm) {
  if (n >= document.data().tileCount) return document.setTileCount(n);
  while (document.data().tileCount > n && removeLastTile(document, confirm)) {
  }
}

}  // namespace editor
