// A CharPad project fitted to the document: its colouring becomes the nearest place for the
// colours (one colour for all and colours per character become colours per character; colours
// per tile and per tile cell become colours per tile cell), and a project without tiles gets a
// 1 x 1 tile for each character, so that its map shows the same.
#include "editor/data/ctm_fit.h"

#include <algorithm>
#include <optional>

namespace editor {
namespace {

using Colouring = CtmProject::Colouring;
using Mode = CtmProject::Mode;

std::string size(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// Gives the first reason that applies. fitCtm copies and narrows without looking at sizes again,
// so a limit loosened here has to be matched by room in ProjectData.
std::optional<std::string> refusal(const CtmProject& p) {
  if (p.mode == Mode::ExtendedColour)
    return "This CTM project uses extended colour mode, which mosaiker does not edit yet.";
  if (p.mode == Mode::BitmapHiRes || p.mode == Mode::BitmapMulticolour)
    return "This CTM project uses bitmap mode, which mosaiker does not edit.";
  if (p.charCount > ProjectData::kMaxChars)
    return "This CTM project has " + std::to_string(p.charCount) + " characters; mosaiker keeps 256 at most.";
  // A version 5 header gives a tile size and count even when the tile system is off; they are not
  // used then, so they are not checked.
  if (p.tileSystem) {
    if (p.tileWidth < 1 || p.tileHeight < 1 || p.tileWidth > ProjectData::kMaxTileSide ||
        p.tileHeight > ProjectData::kMaxTileSide)
      return "This CTM project's tiles are " + size(p.tileWidth, p.tileHeight) +
             " characters; mosaiker's tiles are 1 to 8 characters a side.";
    if (p.tileCount > ProjectData::kMaxTiles)
      return "This CTM project has " + std::to_string(p.tileCount) + " tiles; mosaiker keeps 256 at most.";
  }
  // Has to come before the map cell loop below, which divides by mapWidth.
  if (p.mapWidth < 1 || p.mapHeight < 1) return "This CTM project's map is " + size(p.mapWidth, p.mapHeight) + ", empty.";
  if (p.map.size() > ProjectData::kMapCapacity)
    return "This CTM project's map is " + size(p.mapWidth, p.mapHeight) + " cells; mosaiker keeps 65536 at most.";
  const std::size_t cells = static_cast<std::size_t>(p.tileWidth) * p.tileHeight;
  // Without the tile system `tiles` is empty, so a side of 0 in an unchecked header never reaches
  // the division. With 2 x 3 tiles, cell 7 is reported as in tile 7 / 6 = 1.
  for (std::size_t i = 0; i < p.tiles.size(); ++i)
    if (p.tiles[i] > 255)
      return "Tile " + std::to_string(i / cells) + " of this CTM project holds character " + std::to_string(p.tiles[i]) +
             "; mosaiker keeps characters 0 to 255.";
  // In a map 3 wide, index 4 is reported as 1,1: column 4 % 3, row 4 / 3.
  for (std::size_t i = 0; i < p.map.size(); ++i)
    if (p.map[i] > 255)
      return "Map cell " + std::to_string(i % p.mapWidth) + "," + std::to_string(i / p.mapWidth) +
             " of this CTM project holds " + (p.tileSystem ? "tile " : "character ") + std::to_string(p.map[i]) +
             "; mosaiker keeps 256 at most.";
  return std::nullopt;
}

// Colours per tile cell and per character add no note, as the document has a place for both.
std::vector<std::string> notes(const CtmProject& p) {
  std::vector<std::string> n;
  if (p.colouring == Colouring::Global)
    n.push_back("Its one character colour, " + std::to_string(p.charColour & 15) + ", is each character's colour.");
  if (p.colouring == Colouring::PerTile) n.push_back("Each tile's colour is the colour of each of its cells.");
  if (!p.tileSystem) n.push_back("It has no tiles: each character is a 1 x 1 tile of its own number.");
  if (p.materials) n.push_back("The characters' materials are not kept.");
  if (p.tileTags) n.push_back("The tiles' tags are not kept.");
  if (p.tileNames) n.push_back("The tiles' names are not kept.");
  return n;
}

}  // namespace

std::variant<CtmDocument, std::string> fitCtm(const CtmProject& p) {
  if (auto why = refusal(p)) return *why;
  auto d = std::make_unique<ProjectData>();
  d->hiResOnly = p.mode == Mode::HiRes;
  // Colours are 0 to 15, but the reader hands over whole bytes: 0xF6 becomes 6.
  d->background = p.background & 15;
  d->multicolour0 = p.multicolour1 & 15;
  d->multicolour1 = p.multicolour2 & 15;
  d->charCount = static_cast<std::uint16_t>(p.charCount);
  std::copy(p.charset.begin(), p.charset.end(), d->charset.begin());
  for (std::size_t c = 0; c < p.charCount; ++c) {
    // A global colouring wins even where the file also keeps character attributes. Files that keep
    // no colours per character, such as versions 1 to 3, fall back to the one colour.
    const bool own = p.colouring != Colouring::Global && c < p.charColours.size();
    d->colourData[c] = static_cast<std::uint8_t>((own ? p.charColours[c] : p.charColour) & 15);
  }
  if (p.tileSystem) {
    d->tileWidth = static_cast<std::uint8_t>(p.tileWidth);
    d->tileHeight = static_cast<std::uint8_t>(p.tileHeight);
    d->tileCount = static_cast<std::uint16_t>(p.tileCount);
    std::copy(p.tiles.begin(), p.tiles.end(), d->tileData.begin());
  } else {
    // Tile number and character number are the same here, so the map can be copied below without
    // translation.
    d->tileWidth = d->tileHeight = 1;
    d->tileCount = d->charCount;
    for (std::size_t c = 0; c < p.charCount; ++c) d->tileData[c] = static_cast<std::uint8_t>(c);
  }
  const std::size_t cells = d->tileCells();
  // Neither colouring occurs without tiles: the reader refuses it per tile, and per tile cell
  // comes from versions 1 to 4, which have tiles. So the colour vectors cover each index used
  // here.
  if (p.colouring == Colouring::PerTile || p.colouring == Colouring::PerTileCell) {
    d->attributeSource = AttributeSource::TileCell;
    // A tile's colour is repeated over its cells: with 6 cells a tile, indexes 6 to 11 take
    // tileColours[1].
    for (std::size_t i = 0; i < d->tileCount * cells; ++i) {
      const std::uint8_t colour = p.colouring == Colouring::PerTile ? p.tileColours[i / cells] : p.cellColours[i];
      d->tileColours[i] = colour & 15;
    }
  }
  // The reader takes both sides from 16-bit words, so the casts lose nothing.
  d->mapWidth = static_cast<std::uint16_t>(p.mapWidth);
  d->mapHeight = static_cast<std::uint16_t>(p.mapHeight);
  std::copy(p.map.begin(), p.map.end(), d->mapData.begin());
  return CtmDocument{std::move(d), notes(p)};
}

}  // namespace editor
