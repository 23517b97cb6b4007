/*
 * Turns a document into the bytes of a project file and back. Loading has two stages: layoutOf
 * walks the fields and checks them against the file's size, and only when it returns a layout does
 * loadProjectFile copy anything into the document. encodeProject writes the same fields in the
 * same order, so a change to the format has to be made in both. Colours per screen cell are
 * ordered differently in the file and in memory; forEachTileRow holds that mapping for both
 * directions.
 */
#include "editor/data/project_file.h"

#include <algorithm>
#include <cstring>

#include "platform/bytes/little_endian.h"

namespace editor {
namespace {

// Adds up as 4 + 1 + 3 + 2 + 2 + 2 + 4, the size of a first-form file with no characters, tiles or
// map cells.
constexpr std::size_t kFixedBytes = 18;  // length, flag, colours, counts, tile size, map size
// The flag byte: bit 0 hi-res only; bit 1 marks the extended form, which carries any tile size
// and the place of the colour attributes. Today's form has 0 or 1 there, so a reader that knows
// only that form refuses an extended file instead of misreading it.
constexpr std::uint8_t kHiResFlag = 1, kExtendedFlag = 2;

// Where the parts of a project file lie, found by walking its fields without trusting them.
struct Layout {
  bool extended = false;
  unsigned chars = 0, tileWidth = 4, tileHeight = 4, tiles = 0, width = 0, height = 0;
  AttributeSource source = AttributeSource::Character;
  // Offsets from the start of the file. A part that is absent takes no room: without screen
  // colours, screenColours and trigData are equal.
  std::size_t charset = 0, tileData = 0, tileColours = 0, mapData = 0, screenColours = 0, trigData = 0, trigBytes = 0;

  // Widened before multiplying, because the counts come straight from the file and a product of
  // them could pass 32 bits.
  std::size_t tileBytes() const { return static_cast<std::size_t>(tiles) * tileWidth * tileHeight; }
  std::size_t cells() const { return static_cast<std::size_t>(width) * height; }
  std::size_t screenBytes() const { return cells() * tileWidth * tileHeight; }
};

// The caller must have checked that both bytes lie inside the file.
unsigned u16(std::span<const std::uint8_t> f, std::size_t at) { return platform::readLittleEndian(&f[at], 2); }

bool validTileSide(unsigned side) { return side >= 1 && side <= ProjectData::kMaxTileSide; }

// Each group of fields is checked to lie inside the file before it is read, since its place
// depends on the counts before it. Nothing is returned when a field does not fit.
std::optional<Layout> layoutOf(std::span<const std::uint8_t> f) {
  if (f.size() < kFixedBytes) return std::nullopt;
  const std::uint32_t total = platform::readLittleEndian(f.data(), 4);
  // The stored length counts the whole file, itself included, so a file cut short or with bytes
  // added is refused here.
  if (total != f.size()) return std::nullopt;
  // A flag byte the form knows and three C64 colours.
  if ((f[4] & ~(kHiResFlag | kExtendedFlag)) != 0 || f[5] > 15 || f[6] > 15 || f[7] > 15) return std::nullopt;
  Layout l;
  l.extended = (f[4] & kExtendedFlag) != 0;
  l.chars = u16(f, 8);
  l.charset = 10;
  // Nine bytes for each character, eight of shape and one of colour: with 3 characters the tile
  // header is at 10 + 27 = 37.
  std::size_t at = l.charset + 9 * static_cast<std::size_t>(l.chars);
  if (l.chars > ProjectData::kMaxChars || at + 4 > f.size()) return std::nullopt;
  l.tileWidth = f[at];
  l.tileHeight = f[at + 1];
  if (l.extended ? !validTileSide(l.tileWidth) || !validTileSide(l.tileHeight) : l.tileWidth != 4 || l.tileHeight != 4)
    return std::nullopt;
  l.tiles = u16(f, at + 2);
  l.tileData = at + 4;
  if (l.tiles > ProjectData::kMaxTiles) return std::nullopt;
  // This may point past the end; the next check on `at` catches that before anything is read
  // there.
  at = l.tileData + l.tileBytes();
  if (l.extended) {
    if (at + 1 > f.size() || f[at] > static_cast<int>(AttributeSource::ScreenCell)) return std::nullopt;
    l.source = static_cast<AttributeSource>(f[at]);
    // Steps over the source byte. Tile colours, if the source has them, start here; otherwise the
    // map size does.
    l.tileColours = ++at;
    if (l.source == AttributeSource::TileCell) at += l.tileBytes();
  }
  if (at + 4 > f.size()) return std::nullopt;
  l.width = u16(f, at);
  l.height = u16(f, at + 2);
  l.mapData = at + 4;
  // A map of 256 x 256 just fits. Bounding the cells first also keeps screenBytes to four
  // megabytes below.
  if (l.cells() > ProjectData::kMapCapacity || l.mapData + l.cells() > f.size()) return std::nullopt;
  l.screenColours = l.mapData + l.cells();
  l.trigData = l.screenColours + (l.source == AttributeSource::ScreenCell ? l.screenBytes() : 0);
  if (l.trigData > f.size()) return std::nullopt;
  // Triggers have no flag or count of their own: what is left after the other parts is taken as
  // triggers, up to one byte for each map cell. A file saved without them gives 0.
  l.trigBytes = std::min(f.size() - l.trigData, l.cells());
  return l;
}

// Calls copy(grid, row) for each tile row of colours in file order (rows of the map's character
// grid, top first), `grid` counting them in that order and `row` where the row lies in
// screenColours. Each is one piece of tileWidth bytes; the width is made a constant, so that
// the copy of a piece is a move or two rather than a call.
template <typename Copy>
void forEachTileRow(const ProjectData& p, Copy copy) {
  const auto walk = [&p, &copy]<int Width>() {
    const std::size_t cells = static_cast<std::size_t>(p.tileCells());
    std::size_t grid = 0;
    for (int y = 0; y < p.mapHeight; ++y)
      for (int row = 0; row < p.tileHeight; ++row) {
        // In memory a map cell's characters lie together, so the same row of the next cell is
        // `cells` bytes on. With 2 x 3 tiles on a map 7 wide, row 1 starts at 2 and goes on at 8
        // and 14, while `grid` runs 14, 16, 18.
        std::size_t at = static_cast<std::size_t>(p.screenIndex(0, y, row, 0));
        for (int x = 0; x < p.mapWidth; ++x, at += cells, grid += Width)
          if (!copy.template operator()<Width>(grid, at)) return;
      }
  };
  // The default case stands for 8, the widest side layoutOf accepts.
  switch (p.tileWidth) {
    case 1: return walk.template operator()<1>();
    case 2: return walk.template operator()<2>();
    case 3: return walk.template operator()<3>();
    case 4: return walk.template operator()<4>();
    case 5: return walk.template operator()<5>();
    case 6: return walk.template operator()<6>();
    case 7: return walk.template operator()<7>();
    default: return walk.template operator()<8>();
  }
}

}  // namespace

void putScreenColours(std::vector<std::uint8_t>& out, const ProjectData& p) {
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(p.mapWidth) * p.mapHeight * p.tileCells());
  // Taken after the resize, which may move the vector's storage.
  std::uint8_t* const to = out.data() + start;
  forEachTileRow(p, [&]<int Width>(std::size_t grid, std::size_t at) {
    std::memcpy(to + grid, &p.screenColours[at], Width);
    return true;
  });
}

// The tile size and map size of `p` must be set already, because the walk is laid out by them.
void takeScreenColours(std::span<const std::uint8_t> in, ProjectData& p) {
  std::uint8_t* const screen = p.screenColours.data();
  forEachTileRow(p, [&]<int Width>(std::size_t grid, std::size_t at) {
    // With 5 bytes and tiles 2 wide, the pieces at 0 and 2 are copied whole and the one at 4 gets
    // a single byte.
    if (grid + Width > in.size()) {
      // Taking stops where the bytes end, within a tile row too.
      if (grid < in.size()) std::memcpy(screen + at, in.data() + grid, in.size() - grid);
      return false;
    }
    std::memcpy(screen + at, in.data() + grid, Width);
    return true;
  });
}

std::vector<std::uint8_t> encodeProject(const ProjectData& p, bool withTrigs) {
  const bool extended = !p.isClassicModel();
  const std::size_t chars = p.charCount, tileBytes = static_cast<std::size_t>(p.tileCount) * p.tileCells();
  const std::size_t mapCells = static_cast<std::size_t>(p.mapWidth) * p.mapHeight;
  const bool tileColours = p.attributeSource == AttributeSource::TileCell;
  const bool screenColours = p.attributeSource == AttributeSource::ScreenCell;
  // Must match what is appended below, or layoutOf refuses the file. A new document gives 18 + 9 +
  // 16 + 60 = 103 bytes, or 163 with triggers.
  const std::size_t total = kFixedBytes + 9 * chars + tileBytes + mapCells * (withTrigs ? 2 : 1) +
                            (extended ? 1 : 0) + (tileColours ? tileBytes : 0) +
                            (screenColours ? mapCells * p.tileCells() : 0);
  std::vector<std::uint8_t> out;
  out.reserve(total);
  platform::putLittleEndian(out, total, 4);
  out.push_back(static_cast<std::uint8_t>((p.hiResOnly ? kHiResFlag : 0) | (extended ? kExtendedFlag : 0)));
  // The three colours must be 0 to 15, as layoutOf refuses a file with a larger one.
  out.push_back(static_cast<std::uint8_t>(p.background));
  out.push_back(static_cast<std::uint8_t>(p.multicolour0));
  out.push_back(static_cast<std::uint8_t>(p.multicolour1));
  platform::putLittleEndian(out, p.charCount, 2);
  out.insert(out.end(), p.charset.begin(), p.charset.begin() + 8 * chars);
  out.insert(out.end(), p.colourData.begin(), p.colourData.begin() + chars);
  out.push_back(p.tileWidth);
  out.push_back(p.tileHeight);
  platform::putLittleEndian(out, p.tileCount, 2);
  out.insert(out.end(), p.tileData.begin(), p.tileData.begin() + tileBytes);
  if (extended) out.push_back(static_cast<std::uint8_t>(p.attributeSource));
  if (tileColours) out.insert(out.end(), p.tileColours.begin(), p.tileColours.begin() + tileBytes);
  platform::putLittleEndian(out, p.mapWidth, 2);
  platform::putLittleEndian(out, p.mapHeight, 2);
  out.insert(out.end(), p.mapData.begin(), p.mapData.begin() + mapCells);
  if (screenColours) putScreenColours(out, p);
  // Triggers have to come last, because loading recognises them only as the bytes left over.
  if (withTrigs) out.insert(out.end(), p.trigData.begin(), p.trigData.begin() + mapCells);
  return out;
}

// An empty result means refused, with `p` untouched; 0 means loaded without triggers. The
// document's name is left alone either way.
std::optional<std::size_t> loadProjectFile(std::span<const std::uint8_t> f, ProjectData& p) {
  const std::optional<Layout> l = layoutOf(f);
  if (!l) return std::nullopt;
  // Overwrites only as many bytes as the file has, so the rest of each buffer keeps its old
  // content. layoutOf has bounded the counts by the buffers' capacities.
  const auto copy = [&f](std::size_t from, std::size_t count, auto& buffer) {
    std::copy_n(f.begin() + from, count, buffer.begin());
  };
  p.hiResOnly = (f[4] & kHiResFlag) != 0;
  p.background = f[5];
  p.multicolour0 = f[6];
  p.multicolour1 = f[7];
  p.charCount = static_cast<std::uint16_t>(l->chars);
  copy(l->charset, 8 * l->chars, p.charset);
  copy(l->charset + 8 * l->chars, l->chars, p.colourData);
  p.tileWidth = static_cast<std::uint8_t>(l->tileWidth);
  p.tileHeight = static_cast<std::uint8_t>(l->tileHeight);
  p.tileCount = static_cast<std::uint16_t>(l->tiles);
  copy(l->tileData, l->tileBytes(), p.tileData);
  p.attributeSource = l->source;
  if (l->source == AttributeSource::TileCell) copy(l->tileColours, l->tileBytes(), p.tileColours);
  p.mapWidth = static_cast<std::uint16_t>(l->width);
  p.mapHeight = static_cast<std::uint16_t>(l->height);
  copy(l->mapData, l->cells(), p.mapData);
  // Comes after the tile and map sizes are stored, which takeScreenColours reads from `p`.
  if (l->source == AttributeSource::ScreenCell) takeScreenColours(f.subspan(l->screenColours, l->screenBytes()), p);
  // If the file has fewer triggers than map cells, the remaining cells keep what `p` held; the
  // returned count tells the caller how many were read.
  copy(l->trigData, l->trigBytes, p.trigData);
  return l->trigBytes;
}

std::string projectNameFromPath(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  // Cuts at the first dot, not the last: "maps/level.v2.bin" gives "level". A name without a dot
  // is kept whole.
  return file.substr(0, file.find('.'));
}

}  // namespace editor
