// CharPad's project files, version by version as their published layouts describe them: the
// first four with fixed headers and 8-bit maps, the fifth with 16-bit tiles and map, and from the
// sixth on a short header and numbered blocks.
#include <algorithm>

#include "editor/data/ctm_cursor.h"
#include "editor/data/ctm_project.h"
#include "platform/bytes/little_endian.h"

namespace editor {
namespace {

using Colouring = CtmProject::Colouring;
using Mode = CtmProject::Mode;

std::vector<std::uint16_t> words(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint16_t> out(bytes.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<std::uint16_t>(platform::readLittleEndian(&bytes[2 * i], 2));
  return out;
}
std::vector<std::uint16_t> widened(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }
std::vector<std::uint8_t> copied(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }
bool anyHighNybble(std::span<const std::uint8_t> bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return (b & 0xF0) != 0; });
}
// The colour nybbles of attribute bytes whose high nybble is a material.
std::vector<std::uint8_t> lowNybbles(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
  for (auto& b : out) b &= 15;
  return out;
}

std::size_t cells(const CtmProject& p) { return p.tileCount * static_cast<std::size_t>(p.tileWidth) * p.tileHeight; }
std::size_t mapCells(const CtmProject& p) { return static_cast<std::size_t>(p.mapWidth) * p.mapHeight; }

void setColouring(CtmCursor& in, CtmProject& p, int method, bool perCellKind) {
  if (method > 2) return in.fail("The CTM file's colouring method (" + std::to_string(method) + ") is none its layout defines.");
  const Colouring third = perCellKind ? Colouring::PerTileCell : Colouring::PerChar;
  p.colouring = method == 0 ? Colouring::Global : method == 1 ? Colouring::PerTile : third;
}
void setMode(CtmCursor& in, CtmProject& p, int mode, int highest) {
  if (mode > highest) return in.fail("The CTM file's screen mode (" + std::to_string(mode) + ") is none its layout defines.");
  p.mode = static_cast<Mode>(mode);
}
void headerColours(CtmCursor& in, CtmProject& p) {
  p.background = in.byte("header");
  p.multicolour1 = in.byte("header");
  p.multicolour2 = in.byte("header");
}

// Colours per tile need the tile system; the header says both.
void checkTileColouring(CtmCursor& in, const CtmProject& p) {
  if (p.colouring == Colouring::PerTile && !p.tileSystem) in.fail("The CTM file colours per tile but has no tiles.");
}

// The sequence a character set in its expanded state leaves out: every cell its own character.
void expandedTiles(CtmCursor& in, CtmProject& p) {
  if (p.charCount != cells(p))
    return in.fail("The CTM file's character set is marked expanded, but its " + std::to_string(p.charCount) +
                   " characters are not one for each of the " + std::to_string(cells(p)) + " tile cells.");
  p.tiles.resize(cells(p));
  for (std::size_t i = 0; i < p.tiles.size(); ++i) p.tiles[i] = static_cast<std::uint16_t>(i);
}

// Versions 1 to 4: a fixed header, tiles of 8 (version 1) or 16 bits, cell colours or
// attributes, tile colours, and a map of 8-bit cells.
void readClassic(CtmCursor& in, CtmProject& p) {
  const int v = p.version;
  headerColours(in, p);
  p.charColour = in.byte("header");
  setColouring(in, p, in.byte("header"), true);
  p.mode = in.byte("header") != 0 ? Mode::Multicolour : Mode::HiRes;
  if (v < 4) {
    p.mapWidth = in.word("header");
    p.mapHeight = in.word("header");
  }
  p.charCount = static_cast<std::size_t>(v == 1 ? in.byte("header") : in.word("header")) + 1;
  p.tileCount = static_cast<std::size_t>(in.byte("header")) + 1;
  bool expanded = false;
  if (v == 1) {
    p.tileWidth = p.tileHeight = 4;
  } else if (v < 4) {
    p.tileWidth = p.tileHeight = in.byte("header");
  } else {
    p.tileWidth = in.byte("header");
    p.tileHeight = in.byte("header");
    p.mapWidth = in.word("header");
    p.mapHeight = in.word("header");
  }
  if (v >= 3) expanded = in.byte("header") != 0;
  in.take(v == 4 ? 4 : v == 3 ? 1 : v == 2 ? 2 : 4, "header");
  if (v == 2) {
    // Each character's eight rows and its material.
    const auto chars = in.take(p.charCount * 9, "character data");
    for (std::size_t c = 0; c < chars.size() / 9; ++c) {
      p.charset.insert(p.charset.end(), chars.begin() + 9 * c, chars.begin() + 9 * c + 8);
      p.materials = p.materials || chars[9 * c + 8] != 0;
    }
  } else {
    p.charset = copied(in.take(p.charCount * 8, "character data"));
  }
  if (v == 4) {
    const auto attributes = in.take(p.charCount, "character attributes");
    p.charColours = lowNybbles(attributes);
    p.materials = p.materials || anyHighNybble(attributes);
  }
  if (expanded) expandedTiles(in, p);
  else p.tiles = v == 1 ? widened(in.take(cells(p), "tile data")) : words(in.take(cells(p) * 2, "tile data"));
  const auto tileColours = [&] { p.tileColours = copied(in.take(p.tileCount, "tile colours")); };
  if (v >= 3) {
    const auto attributes = in.take(cells(p), "tile cell attributes");
    p.materials = p.materials || anyHighNybble(attributes);
    if (p.colouring == Colouring::PerTileCell) p.cellColours = lowNybbles(attributes);
  } else if (p.colouring == Colouring::PerTileCell) {
    p.cellColours = copied(in.take(cells(p), "tile cell colours"));
  }
  if (p.colouring == Colouring::PerTile) tileColours();
  p.map = widened(in.take(mapCells(p), "map data"));
}

// Version 5: one header, the character attributes, 16-bit tiles and a 16-bit map.
void readVersion5(CtmCursor& in, CtmProject& p) {
  headerColours(in, p);
  p.charColour = in.byte("header");
  setColouring(in, p, in.byte("header"), false);
  const int flags = in.byte("header");
  p.tileSystem = (flags & 1) != 0;
  p.mode = (flags & 4) != 0 ? Mode::Multicolour : Mode::HiRes;
  p.charCount = static_cast<std::size_t>(in.word("header")) + 1;
  p.tileCount = static_cast<std::size_t>(in.word("header")) + 1;
  p.tileWidth = in.byte("header");
  p.tileHeight = in.byte("header");
  p.mapWidth = in.word("header");
  p.mapHeight = in.word("header");
  checkTileColouring(in, p);
  p.charset = copied(in.take(p.charCount * 8, "character data"));
  const auto attributes = in.take(p.charCount, "character attributes");
  p.charColours = lowNybbles(attributes);
  p.materials = anyHighNybble(attributes);
  if (p.tileSystem) {
    if ((flags & 2) != 0) expandedTiles(in, p);
    else p.tiles = words(in.take(cells(p) * 2, "tile data"));
    if (p.colouring == Colouring::PerTile) p.tileColours = copied(in.take(p.tileCount, "tile colours"));
  }
  p.map = words(in.take(mapCells(p) * 2, "map data"));
}

// Every `size`-th byte from the first: the colour a text mode shows of a bitmap mode's several.
std::vector<std::uint8_t> firstOfEach(std::span<const std::uint8_t> bytes, std::size_t size) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < bytes.size(); i += size) out.push_back(bytes[i] & 15);
  return out;
}

// The tile blocks of versions 6 to 9: tiles, their colours (`colourSize` bytes each), tags, names.
void readTileBlocks(CtmCursor& in, CtmProject& p, std::size_t colourSize) {
  in.blockMarker("tile data");
  p.tileCount = static_cast<std::size_t>(in.word("tile data")) + 1;
  p.tileWidth = in.byte("tile data");
  p.tileHeight = in.byte("tile data");
  p.tiles = words(in.take(cells(p) * 2, "tile data"));
  if (p.colouring == Colouring::PerTile) {
    in.blockMarker("tile colours");
    p.tileColours = firstOfEach(in.take(p.tileCount * colourSize, "tile colours"), colourSize);
  }
  in.blockMarker("tile tags");
  const auto tags = in.take(p.tileCount, "tile tags");
  p.tileTags = std::any_of(tags.begin(), tags.end(), [](std::uint8_t t) { return t != 0; });
  in.blockMarker("tile names");
  // Each name is up to 32 characters and a zero.
  for (std::size_t t = 0; t < p.tileCount && !in.failed(); ++t) {
    int length = 0;
    while (in.byte("tile names") != 0 && !in.failed())
      if (++length > 32) return in.fail("A tile name in the CTM file is longer than 32 characters.");
    p.tileNames = p.tileNames || length > 0;
  }
}

void readMapBlock(CtmCursor& in, CtmProject& p) {
  in.blockMarker("map data");
  p.mapWidth = in.word("map data");
  p.mapHeight = in.word("map data");
  p.map = words(in.take(mapCells(p) * 2, "map data"));
}

void readCharsetBlock(CtmCursor& in, CtmProject& p) {
  in.blockMarker("character data");
  p.charCount = static_cast<std::size_t>(in.word("character data")) + 1;
  p.charset = copied(in.take(p.charCount * 8, "character data"));
}

// Versions 6 and 7: characters with their attributes in one block.
void readVersion6Or7(CtmCursor& in, CtmProject& p) {
  headerColours(in, p);
  if (p.version == 7) in.byte("header");  // the fourth background colour, for extended colour mode
  p.charColour = in.byte("header");
  setColouring(in, p, in.byte("header"), false);
  if (p.version == 7) setMode(in, p, in.byte("header"), 2);
  const int flags = in.byte("header");
  if (p.version == 6) p.mode = (flags & 1) != 0 ? Mode::Multicolour : Mode::HiRes;
  p.tileSystem = (flags & (p.version == 6 ? 2 : 1)) != 0;
  checkTileColouring(in, p);
  readCharsetBlock(in, p);
  in.blockMarker("character attributes");
  const auto attributes = in.take(p.charCount, "character attributes");
  p.charColours = lowNybbles(attributes);
  p.materials = anyHighNybble(attributes);
  if (p.tileSystem) readTileBlocks(in, p, 1);
  readMapBlock(in, p);
}

// Versions 8 and 9: materials and colours in blocks of their own, colours several bytes each in
// the bitmap modes.
void readVersion8Or9(CtmCursor& in, CtmProject& p) {
  setMode(in, p, in.byte("header"), 4);
  setColouring(in, p, in.byte("header"), false);
  p.tileSystem = (in.byte("header") & 1) != 0;
  if (p.version == 9) in.take(5, "header");  // the grid of the tile editor
  headerColours(in, p);
  in.byte("header");  // the fourth background colour
  p.charColour = in.byte("header");
  in.take(2, "header");  // the bitmap modes' other colours
  checkTileColouring(in, p);
  const std::size_t colourSize = p.mode == Mode::BitmapHiRes ? 2 : p.mode == Mode::BitmapMulticolour ? 3 : 1;
  readCharsetBlock(in, p);
  in.blockMarker("character materials");
  const auto materials = in.take(p.charCount, "character materials");
  p.materials = std::any_of(materials.begin(), materials.end(), [](std::uint8_t m) { return m != 0; });
  if (p.colouring == Colouring::PerChar) {
    in.blockMarker("character colours");
    p.charColours = firstOfEach(in.take(p.charCount * colourSize, "character colours"), colourSize);
  }
  if (p.tileSystem) readTileBlocks(in, p, colourSize);
  readMapBlock(in, p);
}

}  // namespace

std::variant<CtmProject, std::string> readCtm(const std::vector<std::uint8_t>& file) {
  if (file.size() < 4 || file[0] != 'C' || file[1] != 'T' || file[2] != 'M')
    return std::string("This is not a CharPad project: a CTM file begins with \"CTM\".");
  CtmProject p;
  p.version = file[3];
  CtmCursor in(file);
  in.take(4, "header");
  switch (p.version) {
    case 1: case 2: case 3: case 4: readClassic(in, p); break;
    case 5: readVersion5(in, p); break;
    case 6: case 7: readVersion6Or7(in, p); break;
    case 8: case 82: case 9: readVersion8Or9(in, p); break;
    default: return "CTM version " + std::to_string(p.version) + " is not one mosaiker reads (it reads 1 to 9).";
  }
  if (in.failed()) return in.failure();
  if (in.left() > 0)
    return "The CTM file is " + std::to_string(in.left()) + (in.left() == 1 ? " byte" : " bytes") +
           " longer than its counts say.";
  return p;
}

}  // namespace editor
