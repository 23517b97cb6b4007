/*
 * Runs the map edits on small maps whose cells are numbered, so that the text of the rows shows
 * where each cell went. The cases write a starting map straight into the project data of an
 * OpenDocument, apply an edit, and compare the rows of the map, and where cells move also those of
 * the trigger map, with the expected text. What the commit reports then tells whether the size
 * changed, or whether a refused edit left everything alone. The last test repeats the edits in the
 * fixture's models to see that screen colours go along with their cells.
 */
#include "editor/operations/map_edits.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/operations/fixture.h"

namespace editor {
namespace {

using testing::Model;
using testing::OpenDocument;
using testing::colourCellsByTile;
using testing::describe;
using testing::kModels;
using testing::screenColourOf;
using testing::screenColoursFollowTheTiles;
using testing::setModel;

// A map of width x height whose cells count up from 1 row by row; triggers count up from 101.
void numbered(ProjectData& p, int width, int height) {
  p.mapWidth = static_cast<std::uint16_t>(width);
  p.mapHeight = static_cast<std::uint16_t>(height);
  for (int i = 0; i < width * height; ++i) {
    // The values are bytes and wrap on a large map: cell 255 holds 0 again, and so does trigger
    // 155. The maps compared as text have at most 9 cells, well below that.
    p.mapData[i] = static_cast<std::uint8_t>(i + 1);
    p.trigData[i] = static_cast<std::uint8_t>(i + 101);
  }
}

// The map's rows as text, "1 2 3/4 5 6", of the map or (with `trigs`) the trigger map less 100.
std::string rows(const ProjectData& p, bool trigs = false) {
  std::string text;
  for (int y = 0; y < p.mapHeight; ++y) {
    if (y) text += "/";
    for (int x = 0; x < p.mapWidth; ++x) {
      if (x) text += " ";
      const int v = trigs ? p.trigCell(x, y) : p.mapCell(x, y);
      // A trigger byte of 0 prints as 0 and not as -100, so a new cell looks the same in both maps
      // and one expected text serves for both: trigger 104 prints as 4, like map cell 4.
      text += std::to_string(trigs && v ? v - 100 : v);
    }
  }
  return text;
}

TEST(MapEdits, ReplaceTileTouchesEveryCellOfItAndOnlyTheMap) {
  OpenDocument d;
  ProjectData& p = d.data();
  p.tileCount = 4;
  p.mapWidth = 3;
  p.mapHeight = 2;
  const std::uint8_t cells[] = {2, 0, 2, 9, 2, 1, 2};  // the last lies beyond the map
  std::copy(std::begin(cells), std::end(cells), p.mapData.begin());
  EXPECT_FALSE(replaceTile(d.document, 2, 3));
  EXPECT_EQ(rows(p), "3 0 3/9 3 1");
  // Index 6 is the first byte after the 3 x 2 cells. It held the tile being replaced, so an edit
  // running on through the buffer would have turned it into 3.
  EXPECT_EQ(p.mapData[6], 2);
  EXPECT_FALSE(replaceTile(d.document, 9, 0)) << "an undefined tile can be replaced";
  EXPECT_EQ(rows(p), "3 0 3/0 3 1");
  // With four tiles defined, 4 is the first number past the end. Tile 1 does occur on the map, so
  // the unchanged rows below show that the refusal wrote nothing.
  const auto undefined = replaceTile(d.document, 1, 4);
  ASSERT_TRUE(undefined);
  EXPECT_EQ(undefined->text, "Tile 4 is not defined: tiles 0 to 3 are.");
  EXPECT_EQ(rows(p), "3 0 3/0 3 1");
  d.commit();
  // The replacements above were closed by the commit; this step holds nothing but the search for
  // tile 7, so what its commit reports comes from that alone.
  d.document.begin("nothing", {});
  EXPECT_FALSE(replaceTile(d.document, 7, 1));
  EXPECT_FALSE(d.commit().any()) << "a tile not on the map changes nothing";
}

TEST(MapEdits, RowsAndColumnsGoInAndOutWithTheTriggerMap) {
  const struct {
    const char* name;
    MaybeFailure (*edit)(Document&, int);
    // A row or a column, depending on the edit. An insertion may also name the position just past
    // the end, as row 2 of a map with 2 rows; a deletion may not.
    int at;
    const char* after;
  } cases[] = {
      {"insert row at the top", insertMapRow, 0, "0 0 0/1 2 3/4 5 6"},
      {"insert row in the middle", insertMapRow, 1, "1 2 3/0 0 0/4 5 6"},
      {"insert row below the last", insertMapRow, 2, "1 2 3/4 5 6/0 0 0"},
      {"delete the first row", deleteMapRow, 0, "4 5 6"},
      {"delete the last row", deleteMapRow, 1, "1 2 3"},
      {"insert column at the left", insertMapColumn, 0, "0 1 2 3/0 4 5 6"},
      {"insert column right of the last", insertMapColumn, 3, "1 2 3 0/4 5 6 0"},
      {"delete the first column", deleteMapColumn, 0, "2 3/5 6"},
      {"delete the middle column", deleteMapColumn, 1, "1 3/4 6"},
      {"delete the last column", deleteMapColumn, 2, "1 2/4 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenDocument d;
    numbered(d.data(), 3, 2);
    d.arranged();
    EXPECT_FALSE(c.edit(d.document, c.at));
    EXPECT_EQ(rows(d.data()), c.after);
    EXPECT_EQ(rows(d.data(), true), c.after) << "the trigger map moves with the map";
    EXPECT_TRUE(d.commit().fields);
  }
}

// Worked sizes: 255 x 257 is 65535 cells, and another row makes 65790; 256 x 255 plus a row is
// exactly 65536, which fits. A width of 65535 is refused one more column although 65536 cells
// would fit the buffer, since 65536 does not go into the 16 bits the width is stored in; the
// height likewise.
TEST(MapEdits, TheMapStaysWithinItsBufferAndKeepsOneRowAndColumn) {
  const struct {
    const char* name;
    int width, height;
    MaybeFailure (*edit)(Document&, int);
    const char* failure;  // nothing: it works
  } cases[] = {
      {"a row too many", 255, 257, insertMapRow, "Map can be 65536 bytes max!"},
      {"a column too many", 257, 255, insertMapColumn, "Map can be 65536 bytes max!"},
      {"the widest map", 65535, 1, insertMapColumn, "Map can be 65536 bytes max!"},
      {"the last cell that fits", 65534, 1, insertMapColumn, nullptr},
      {"a row that fits", 255, 256, insertMapRow, nullptr},
      {"the row that fills the map", 256, 255, insertMapRow, nullptr},
      {"the highest map", 1, 65535, insertMapRow, "Map can be 65536 bytes max!"},
      {"the only row", 7, 1, deleteMapRow, "Map needs at least one row!"},
      {"the only column", 1, 7, deleteMapColumn, "Map needs at least one column!"},
      {"a row of a full map", 256, 256, deleteMapRow, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenDocument d;
    numbered(d.data(), c.width, c.height);
    d.arranged();
    const auto failure = c.edit(d.document, 0);
    const Changes changes = d.commit();
    if (!c.failure) {
      EXPECT_FALSE(failure);
      EXPECT_TRUE(changes.fields);
      EXPECT_LE(d.data().mapWidth * d.data().mapHeight, 65536);
      continue;
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text, c.failure);
    EXPECT_EQ(failure->caption, "ERROR");
    // A refused edit must leave the step empty, not half done.
    EXPECT_FALSE(changes.any());
  }
}

TEST(MapEdits, ShiftingWrapsBothMapsAround) {
  const struct {
    const char* name;
    int dx, dy;
    const char* after;
  } cases[] = {
      {"left", -1, 0, "2 3 1/5 6 4"},
      {"right", 1, 0, "3 1 2/6 4 5"},
      {"up", 0, -1, "4 5 6/1 2 3"},
      {"down", 0, 1, "4 5 6/1 2 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenDocument d;
    numbered(d.data(), 3, 2);
    d.arranged();
    shiftMap(d.document, c.dx, c.dy);
    EXPECT_EQ(rows(d.data()), c.after);
    EXPECT_EQ(rows(d.data(), true), c.after);
    EXPECT_FALSE(d.commit().fields) << "the size stays";
  }
  // With two rows, up and down give the same map, so it takes three to tell them apart: dy = 1
  // brings 7 8 9 from the bottom to the top, and dy = -1 takes it back.
  OpenDocument d;
  numbered(d.data(), 3, 3);
  shiftMap(d.document, 0, 1);
  EXPECT_EQ(rows(d.data()), "7 8 9/1 2 3/4 5 6");
  shiftMap(d.document, 0, -1);
  EXPECT_EQ(rows(d.data()), "1 2 3/4 5 6/7 8 9");
}

TEST(MapEdits, ScreenColoursMoveWithTheirCellsInEveryModel) {
  struct Case {
    const char* name;
    std::function<MaybeFailure(Document&)> edit;
  };
  // shiftMap returns nothing, so its entry adds an empty MaybeFailure after a comma to fit the
  // common signature.
  const Case cases[] = {
      {"insert row", [](Document& d) { return insertMapRow(d, 1); }},
      {"delete row", [](Document& d) { return deleteMapRow(d, 0); }},
      {"insert column", [](Document& d) { return insertMapColumn(d, 0); }},
      {"delete column", [](Document& d) { return deleteMapColumn(d, 1); }},
      {"shift", [](Document& d) { return shiftMap(d, 1, -1), MaybeFailure{}; }},
      {"replace tile", [](Document& d) { return replaceTile(d, 2, 0); }},
  };
  for (const Model& model : kModels)
    for (const Case& c : cases) {
      SCOPED_TRACE(describe(model) + ": " + c.name);
      OpenDocument d;
      ProjectData& p = d.data();
      setModel(p, model);
      numbered(p, 3, 2);
      colourCellsByTile(p);
      const std::string before = rows(p);
      d.arranged();
      ASSERT_FALSE(c.edit(d.document));
      // Colours would trivially match a map that never moved, so the edit has to show in the rows
      // first.
      ASSERT_NE(rows(p), before);
      // The std::string makes this compare the text and not two pointers. Replacing a tile is the
      // exception to the check below: cell (1, 0) now holds tile 0 but keeps the colours of tile
      // 2, so colours and tiles no longer agree.
      if (c.name == std::string("replace tile")) {
        EXPECT_EQ(p.screenColours[p.screenIndex(1, 0, 0, 0)], screenColourOf(2, 0)) << "the cell keeps its colours";
        continue;
      }
      EXPECT_TRUE(screenColoursFollowTheTiles(p)) << rows(p);
    }
}

}  // namespace
}  // namespace editor
