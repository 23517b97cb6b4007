/*
 * Runs the flood fills on small grids written as digit strings, and once on a map of 65536 cells.
 * For each table case, load puts the digits into a fresh document outside any undo step, fill
 * calls the operation that belongs to the grid, and read turns the document back into strings of
 * the same shape for comparison. The step is opened between loading and filling, so what commit
 * reports comes from the fill alone. The large case is built by code, and is checked by counting
 * cells and by the range of bytes changed.
 */
#include "editor/operations/flood_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/operations/fixture.h"
#include "editor/operations/painting.h"

namespace editor {
namespace {

// What a case fills. Its rows are digits: tile numbers, trigger bytes, a tile's character
// numbers, or a character's colour sources (a hi-res pixel is 0 or 3, a multicolour row has its
// four pairs).
enum class Grid { Map, Trigs, HiResChar, MulticolourChar, Tile };
using Rows = std::vector<std::string>;

// Neither index is 0, so a fill that ignored the number it was given would miss the cells that
// load and read use.
constexpr int kChar = 5, kTile = 2;

// Writes through unrecorded(), so it must run before a step is opened. Pixels are ORed in and
// never cleared, so the character has to start out blank, as it does in a new document.
void load(Document& d, Grid grid, const Rows& rows) {
  ProjectData& p = d.unrecorded();
  for (int y = 0; y < static_cast<int>(rows.size()); ++y)
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      const int value = rows[y][x] - '0';
      if (grid == Grid::Map || grid == Grid::Trigs) {
        // The width has to be set before it serves as the stride in the index below. It comes from
        // row 0, so the rows of a case must all be equally long.
        p.mapWidth = static_cast<std::uint16_t>(rows[0].size());
        p.mapHeight = static_cast<std::uint16_t>(rows.size());
        (grid == Grid::Map ? p.mapData : p.trigData)[y * p.mapWidth + x] = static_cast<std::uint8_t>(value);
      } else if (grid == Grid::Tile) {
        // tileCell takes the row before the column, whereas fillTile takes the column first.
        p.tileCell(kTile, y, x) = static_cast<std::uint8_t>(value);
      } else {
        const bool multicolour = grid == Grid::MulticolourChar;
        // The colour byte decides how the character's pixels are read back, so it must match the
        // grid kind.
        p.colourData[kChar] = multicolour ? 9 : 1;
        // The leftmost pixel is the highest bit. Pair 2 with source 2 gives 2 << 2 = 8; hi-res
        // pixel 2 with digit 3 gives 1 << 5 = 32, as any digit but 0 sets the one bit.
        const int bits = multicolour ? value << (6 - 2 * x) : (value != 0) << (7 - x);
        p.charset[kChar * 8 + y] = static_cast<std::uint8_t>(p.charset[kChar * 8 + y] | bits);
      }
    }
}

// Only the size of `shape` matters: each of its digits is overwritten. Values must stay within 0
// to 9 to come back as digits.
Rows read(const Document& d, Grid grid, const Rows& shape) {
  const ProjectData& p = d.data();
  Rows rows = shape;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y)
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      int value = 0;
      if (grid == Grid::Map) value = p.mapCell(x, y);
      if (grid == Grid::Trigs) value = p.trigCell(x, y);
      if (grid == Grid::Tile) value = p.tileCell(kTile, y, x);
      if (grid == Grid::HiResChar) value = pixelSource(p, kChar, x, y);
      // Pair x starts at pixel 2x, so pair 3 is read at pixel 6.
      if (grid == Grid::MulticolourChar) value = pixelSource(p, kChar, 2 * x, y);
      rows[y][x] = static_cast<char>('0' + value);
    }
  return rows;
}

// Both character grids share the default branch, since fillCharPixels works out the mode from the
// character itself. The optional attributes are left at their defaults.
void fill(Document& d, Grid grid, int x, int y, int value) {
  switch (grid) {
    case Grid::Map: return fillMap(d, x, y, value);
    case Grid::Trigs: return fillTrigs(d, x, y, value);
    case Grid::Tile: return fillTile(d, kTile, x, y, value);
    default: return fillCharPixels(d, kChar, x, y, value);
  }
}

// In the no-change cases `after` repeats `before`, and the checks below take from that whether a
// step should exist at all.
TEST(FloodFill, JoinsTheStartsNeighboursOfTheSameValueOnly) {
  const struct {
    const char* name;
    Grid grid;
    Rows before;
    int x, y, value;  // for a character, x is a pixel (0..7) also in multicolour
    Rows after;
  } cases[] = {
      {"reaches every edge of the map", Grid::Map, {"0000", "0110", "0000"}, 3, 2, 2, {"2222", "2112", "2222"}},
      {"stopped by other tiles", Grid::Map, {"00000", "01110", "01010", "01110"}, 2, 2, 4, {"00000", "01110", "01410", "01110"}},
      {"diagonal neighbours not joined", Grid::Map, {"010", "101", "010"}, 1, 1, 2, {"010", "121", "010"}},
      {"a winding path", Grid::Map, {"0001", "1101", "0001", "0111"}, 0, 0, 3, {"3331", "1131", "3331", "3111"}},
      {"the same tile changes nothing", Grid::Map, {"001", "011"}, 0, 0, 0, {"001", "011"}},
      {"a cell outside the map changes nothing", Grid::Map, {"00", "00"}, 2, 0, 5, {"00", "00"}},
      {"trigger bytes", Grid::Trigs, {"000", "090", "009"}, 0, 2, 7, {"777", "797", "779"}},
      {"the same trigger byte changes nothing", Grid::Trigs, {"12", "21"}, 1, 0, 2, {"12", "21"}},
      {"hi-res: any source but background sets",
       Grid::HiResChar,
       {"00000000", "00333300", "00300300", "00333300", "00000000", "33333333", "00000000", "00000000"},
       3, 2, 1,
       {"00000000", "00333300", "00333300", "00333300", "00000000", "33333333", "00000000", "00000000"}},
      {"hi-res: background clears a joined area",
       Grid::HiResChar,
       {"33000000", "33000000", "00300000", "00000000", "00000000", "00000000", "00000000", "00000000"},
       1, 1, 0,
       {"00000000", "00000000", "00300000", "00000000", "00000000", "00000000", "00000000", "00000000"}},
      {"hi-res: a set pixel set again changes nothing",
       Grid::HiResChar,
       {"30000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000"},
       0, 0, 2,
       {"30000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000"}},
      {"multicolour: pairs, pixel 5 is pair 2",
       Grid::MulticolourChar,
       {"1111", "1221", "1201", "1111", "3333", "0000", "0000", "0000"},
       5, 1, 3,
       {"1111", "1331", "1301", "1111", "3333", "0000", "0000", "0000"}},
      {"multicolour: pairs beyond a row of another source stay",
       Grid::MulticolourChar,
       {"0000", "0000", "0000", "0000", "2222", "0000", "0000", "0000"},
       0, 0, 1,
       {"1111", "1111", "1111", "1111", "2222", "0000", "0000", "0000"}},
      {"multicolour: the same source changes nothing",
       Grid::MulticolourChar,
       {"0123", "0123", "0123", "0123", "0123", "0123", "0123", "0123"},
       7, 3, 3,
       {"0123", "0123", "0123", "0123", "0123", "0123", "0123", "0123"}},
      {"tile cells of the same character", Grid::Tile, {"0011", "0101", "0100", "0000"}, 0, 0, 9, {"9911", "9191", "9199", "9999"}},
      {"the same character changes nothing", Grid::Tile, {"0011", "0101", "0100", "0000"}, 2, 0, 1, {"0011", "0101", "0100", "0000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The document is laid out before the step opens, so that the step sees only the fill.
    Document d(std::make_unique<ProjectData>());
    load(d, c.grid, c.before);
    d.begin("fill", {});
    fill(d, c.grid, c.x, c.y, c.value);
    const bool changed = d.commit().any();
    EXPECT_EQ(read(d, c.grid, c.before), c.after);
    EXPECT_EQ(changed, c.before != c.after);
    EXPECT_EQ(d.history().steps(), changed ? 1u : 0u) << "an empty fill records no step";
    // Tiles and trigger bytes lie in separate buffers of the same layout. load wrote only trigger
    // bytes here, so every tile must still be 0.
    if (c.grid == Grid::Trigs) {
      EXPECT_EQ(read(d, Grid::Map, c.before), Rows(c.before.size(), std::string(c.before[0].size(), '0')));
    }
  }
}

// Covers the depth of the fill and the exact range of bytes it reports, on a map that takes up the
// whole 65536-byte buffer.
TEST(FloodFill, AWholeMapOfTheLargestSizeIsOneChange) {
  testing::OpenDocument d;
  d.data().mapWidth = 256;
  d.data().mapHeight = 256;
  // Rows of zeros joined through one gap at alternate ends of the rows of ones between them: a
  // path over half the map, which a fill that recursed per cell would follow tens of thousands
  // of calls deep.
  for (int y = 0; y < 256; y += 2)
    for (int x = 0; x < 256; ++x) d.data().mapCell(x, y + 1) = x == (y % 4 == 0 ? 255 : 0) ? 0 : 1;
  fillMap(d.document, 0, 0, 7);
  const Changes changes = d.commit();
  int filled = 0;
  for (int i = 0; i < 65536; ++i) filled += d.data().mapData[i] == 7;
  // The 128 even rows give 256 cells each, and the 128 odd rows one gap each: 32768 + 128 = 32896.
  EXPECT_EQ(filled, 128 * 256 + 128);
  // Row 253 has its gap at x = 255, so the path enters row 254 here and leaves it at x = 0 into
  // row 255.
  EXPECT_EQ(d.data().mapCell(255, 254), 7);
  EXPECT_EQ(d.data().mapCell(0, 255), 7);
  EXPECT_EQ(d.data().mapCell(1, 255), 1);
  EXPECT_EQ(changes[Buffer::Map].first, 0);
  // `last` is the index of the last changed cell itself: (0, 255) is 255 * 256 = 65280, and the
  // rest of that row holds ones.
  EXPECT_EQ(changes[Buffer::Map].last, 255 * 256);
  EXPECT_TRUE(changes[Buffer::Trigs].empty());
}

}  // namespace
}  // namespace editor
