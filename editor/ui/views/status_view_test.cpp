/*
 * Checks the status line through a running editor. Each test writes to the project directly, puts
 * the pointer over a gadget, runs a pass and compares the window's status text. Where a test
 * changes what the use counts or the pictures are made from, redrawAll comes before the pointer
 * moves, since writing to the project reports no change to the views.
 */
#include <gtest/gtest.h>

#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

class StatusLine : public testing::EditorFixture {
 protected:
  std::string status() const { return ui.statusText(window); }
  // Runs a pass after the move, so that the status read next belongs to the new position.
  void pointAt(int gadget, int x, int y) {
    ui.movePointerTo(window, gadget, {x, y});
    pass();
  }
  void showTilePage() {
    ui.switchPage(window, id::kPanel, kTilePage);
    pass();
  }
  // Map cell (1, 0) holds tile 2, whose character at column 1, row 2 is 17 in colour 6; the
  // cell's trigger byte is 9.
  void buildMap() {
    ProjectData& p = editor.project();
    p.tileCount = 3;
    p.charCount = 20;
    p.mapCell(1, 0) = 2;
    p.tileCell(2, 2, 1) = 17;
    p.colourData[17] = 6;
    p.trigCell(1, 0) = 9;
    editor.views().redrawAll();
  }
};

TEST_F(StatusLine, TellsTheMapCellTileCharacterAndColourUnderThePointer) {
  buildMap();
  // A map cell is 64 pixels wide here and a character 16: x = 83 falls in cell 1, character column
  // 1, and y = 35 in character row 2. The extra 3 keeps the pointer off the character's edge.
  pointAt(id::kMapImage, 64 + 16 + 3, 32 + 3);
  EXPECT_EQ(status(), "Map 1,0  tile 2  char 17 (1,2)  colour 6");
  menu(id::kUseTrigMap);
  pass();
  EXPECT_EQ(status(), "Map 1,0  tile 2  char 17 (1,2)  colour 6  trig 9") << "with the trigger map on";
  // Scrolled one cell right, the same map cell sits one view cell further left.
  editor.state().scrollX = 1;
  pointAt(id::kMapImage, 16 + 3, 32 + 3);
  EXPECT_EQ(status(), "Map 1,0  tile 2  char 17 (1,2)  colour 6  trig 9");

  struct Case {
    const char* what;
    int x, y;
    const char* line;
  } cases[] = {
      {"a cell of tile 0", 64 * 2 + 5, 5, "Map 3,0  tile 0  char 0 (0,0)  colour 0  trig 0"},
      {"off the view", 640, 5, ""},
      {"a cell further down", 5, 64 * 5 + 5, "Map 1,5  tile 0  char 0 (0,0)  colour 0  trig 0"},
  };
  for (const auto& c : cases) {
    pointAt(id::kMapImage, c.x, c.y);
    EXPECT_EQ(status(), c.line) << c.what;
  }
  // Tile 7 lies beyond the three tiles in use, so the line ends after its number. With the map cut
  // to 4 cells, column 3 is the last one; view column 3 plus the scroll of 1 gives column 4, just
  // outside.
  editor.project().mapCell(3, 0) = 7;
  editor.project().mapWidth = 4;
  pointAt(id::kMapImage, 64 * 2 + 5, 5);
  EXPECT_EQ(status(), "Map 3,0  tile 7 (not defined)");
  pointAt(id::kMapImage, 64 * 3 + 5, 5);
  EXPECT_EQ(status(), "Map 4,0  outside the map");
}

TEST_F(StatusLine, AddsTheCellsOwnColourWhereColoursLiveInTheCells) {
  buildMap();
  ProjectData& p = editor.project();
  p.attributeSource = AttributeSource::ScreenCell;
  p.screenColours[p.screenIndex(1, 0, 2, 1)] = 11;
  pointAt(id::kMapImage, 64 + 16 + 3, 32 + 3);
  EXPECT_EQ(status(), "Map 1,0  tile 2  char 17 (1,2)  colour 6  screen colour 11");
  p.attributeSource = AttributeSource::TileCell;
  p.tileColours[p.tileIndex(2, 2, 1)] = 4;
  // The pointer stays where it is: the pass alone has to bring the new colour source into the
  // line.
  pass();
  EXPECT_EQ(status(), "Map 1,0  tile 2  char 17 (1,2)  colour 6  tile cell colour 4");
}

TEST_F(StatusLine, TellsTheCharacterEditorsPixelSourceAndTheCharacterSetsUsage) {
  ProjectData& p = editor.project();
  p.charCount = 40;
  p.charset[0] = 0x1B;  // multicolour pairs 00, 01, 10, 11
  // Bit 3 of a character's colour turns on multicolour, leaving colour 5 in the low bits.
  p.colourData[0] = 8 + 5;
  // Both cells belong to tile 0, so the count of 2 expected below shows that uses are counted per
  // cell and not per tile.
  p.tileCell(0, 0, 0) = p.tileCell(0, 1, 1) = 35;
  editor.views().redrawAll();
  showTilePage();
  const char* sources[] = {"background", "multicolour 0", "multicolour 1", "character colour"};
  for (int pair = 0; pair < 4; ++pair) {
    // A character's pixel is 16 pixels wide in the editor, a multicolour pair 32. Pair 2 is
    // pointed at with x = 67, which is pixel 4, the left one of its pair.
    pointAt(id::kCharEditorImage, 32 * pair + 3, 3);
    EXPECT_EQ(status(), "Char 0  pixel " + std::to_string(2 * pair) + ",0  " + sources[pair]);
  }
  p.colourData[0] = 5;  // hi-res: bit 3 of row 0 is set
  editor.views().redrawAll();
  pointAt(id::kCharEditorImage, 16 * 4 + 3, 3);
  EXPECT_EQ(status(), "Char 0  pixel 4,0  character colour");
  pointAt(id::kCharEditorImage, 16 * 5 + 3, 3);
  EXPECT_EQ(status(), "Char 0  pixel 5,0  background");

  // The set shows 16 characters to a row, 16 pixels each: column 3 of row 2 is 2 * 16 + 3 = 35.
  pointAt(id::kCharsetImage, 16 * 3 + 8, 16 * 2 + 8);
  EXPECT_EQ(status(), "Char 35  used in tiles: 2");
  // The last cell, 15 * 16 + 15 = 255, is past the 40 characters in use.
  pointAt(id::kCharsetImage, 16 * 15 + 8, 16 * 15 + 8);
  EXPECT_EQ(status(), "Char 255 (not defined)");
  // The map page's line is not shown on the other page.
  ui.switchPage(window, id::kPanel, kMapPage);
  pass();
  pointAt(id::kMapImage, 5, 5);
  // Compares only the start of the line; character 35 is there because it was put in the top-left
  // cell of tile 0 above.
  EXPECT_EQ(status().rfind("Map 0,0  tile 0  char 35 (0,0)", 0), 0u) << status();
}

}  // namespace
}  // namespace editor
