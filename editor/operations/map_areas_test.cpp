/*
 * Checks copying, cutting, deleting and pasting of map rectangles, above all where they reach over
 * the map's edge. Every cell is first given a nonzero number, so a zero found later shows that the
 * cell was cleared or lay outside. Cut and delete run through the same table and must leave the
 * same map.
 */
#include "editor/operations/map_areas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/operations/fixture.h"

namespace editor {
namespace {

using testing::OpenDocument;

// A 10 x 6 map whose cell (x, y) holds tile 1 + 10y + x and trigger byte 100 + 10y + x.
void numberCells(ProjectData& p) {
  // Relies on the fixture's map being 10 x 6. Tiles run from 1 to 60 and trigger bytes from 100 to
  // 159, so all fit a byte and none is 0.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) {
      p.mapCell(x, y) = static_cast<std::uint8_t>(1 + 10 * y + x);
      p.trigCell(x, y) = static_cast<std::uint8_t>(100 + 10 * y + x);
    }
}

// The map as rows of "." (tile 0) and "#" (any other tile).
std::vector<std::string> picture(const ProjectData& p, bool trigs) {
  std::vector<std::string> rows;
  for (int y = 0; y < 6; ++y) {
    std::string row;
    for (int x = 0; x < 10; ++x) row += (trigs ? p.trigCell(x, y) : p.mapCell(x, y)) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(MapAreas, CutAndDeleteFillTheCellsInsideTheMapWithZeros) {
  const struct {
    const char* name;
    MapArea area;
    bool withTrigs;
    std::vector<std::string> after;  // the tiles; the trigger bytes too when cleared
  } cases[] = {
      {"inside", {2, 1, 3, 2}, true,
       {"##########", "##...#####", "##...#####", "##########", "##########", "##########"}},
      {"over the right and bottom edges", {8, 4, 5, 4}, true,
       {"##########", "##########", "##########", "##########", "########..", "########.."}},
      {"the top-left corner cell", {0, 0, 1, 1}, true,
       {".#########", "##########", "##########", "##########", "##########", "##########"}},
      {"the whole map and more", {0, 0, 12, 9}, false,
       {"..........", "..........", "..........", "..........", "..........", ".........."}},
      {"all off the map", {10, 0, 2, 2}, true,
       {"##########", "##########", "##########", "##########", "##########", "##########"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool cut : {false, true}) {
      OpenDocument d;
      numberCells(d.data());
      // Taken before the edit, since afterwards the cells to compare with are gone.
      const Brush before = copyMapArea(d.data(), c.area);
      Brush copied;
      if (cut) copied = cutMapArea(d.document, c.area, c.withTrigs);
      else deleteMapArea(d.document, c.area, c.withTrigs);
      const Changes changes = d.commit();
      EXPECT_EQ(picture(d.data(), false), c.after);
      if (c.withTrigs) EXPECT_EQ(picture(d.data(), true), c.after);
      else EXPECT_EQ(picture(d.data(), true), std::vector<std::string>(6, "##########")) << "trigger bytes stay";
      // The map's 60 cells have indices 0 to 59, so 60 is the first byte past it; a row not
      // clipped at the bottom right corner would reach it.
      EXPECT_EQ(d.data().mapData[60], 0);
      EXPECT_FALSE(changes[Buffer::Map].contains(60)) << "nothing past the map's last cell";
      if (cut) {
        // The brush keeps the full size asked for, 5 wide for the area at (8, 4), though only two
        // columns lie on the map.
        EXPECT_EQ(copied.width, c.area.width);
        EXPECT_EQ(copied.tiles, before.tiles) << "a cut copies the cells as they were";
        EXPECT_EQ(copied.trigs, before.trigs);
      }
    }
  }
}

TEST(MapAreas, ACopyTakesZerosBeyondTheEdgeAndAPasteStampsOnlyWhatFallsInside) {
  OpenDocument d;
  numberCells(d.data());
  const Brush cells = copyMapArea(d.data(), {8, 4, 3, 3});
  // Cell (8, 4) holds 1 + 40 + 8 = 49. The third column would be x = 10 and the third row y = 6,
  // both outside, hence the zeros.
  EXPECT_EQ(cells.tiles, (std::vector<std::uint8_t>{49, 50, 0, 59, 60, 0, 0, 0, 0}));
  EXPECT_EQ(cells.trigs, (std::vector<std::uint8_t>{148, 149, 0, 158, 159, 0, 0, 0, 0}));

  // Pasted with its top-left corner on (9, 5): one cell of nine lands on the map.
  stampBrush(d.document, cells, 9, 5, true);
  const Changes changes = d.commit();
  EXPECT_EQ(d.data().mapCell(9, 5), 49);
  EXPECT_EQ(d.data().trigCell(9, 5), 148);
  EXPECT_EQ(d.data().mapCell(8, 5), 59) << "left of the paste: untouched";
  // This 59 is an index, 5 * 10 + 9, not the tile number checked above; first and last being equal
  // means one cell changed.
  EXPECT_EQ(changes[Buffer::Map].first, 59);
  EXPECT_EQ(changes[Buffer::Map].last, 59);
}

}  // namespace
}  // namespace editor
