#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace editor {

// A CharPad project (".ctm") as its file holds it, every version read into one shape before it
// is fitted to the document. Counts are as large as the file says (up to 65536), not as large as
// the document allows.
struct CtmProject {
  // Where the colour of a character on screen comes from.
  enum class Colouring : std::uint8_t { Global, PerTile, PerTileCell, PerChar };
  enum class Mode : std::uint8_t { HiRes, Multicolour, ExtendedColour, BitmapHiRes, BitmapMulticolour };

  int version = 0;  // as the file names it (82 for the files that call themselves 8.2)
  int background = 0, multicolour1 = 0, multicolour2 = 0;
  int charColour = 0;  // the one colour of every character when the colouring is global
  Colouring colouring = Colouring::Global;
  Mode mode = Mode::HiRes;
  // Without the tile system the map holds characters.
  bool tileSystem = true;
  int tileWidth = 1, tileHeight = 1;
  std::size_t charCount = 0, tileCount = 0;
  std::vector<std::uint8_t> charset;      // eight rows for each character
  std::vector<std::uint8_t> charColours;  // one for each character where the file keeps them
  std::vector<std::uint16_t> tiles;       // the character of each tile cell, rows of tileWidth
  std::vector<std::uint8_t> tileColours;  // one for each tile, when colouring per tile
  std::vector<std::uint8_t> cellColours;  // one for each tile cell, when colouring per tile cell
  int mapWidth = 0, mapHeight = 0;
  std::vector<std::uint16_t> map;
  // What the file carries that the document has no place for.
  bool materials = false, tileTags = false, tileNames = false;
};

// Reads a CTM file of version 1 to 9 (and 82, laid out as 8) as its published layout says, or
// says why it is none: not a CTM, a version not known, cut short, a count its length disagrees
// with, or a value the layout does not define.
std::variant<CtmProject, std::string> readCtm(const std::vector<std::uint8_t>& file);

}  // namespace editor
