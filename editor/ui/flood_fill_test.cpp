// The fill tool in the window: Shift+click fills at once, "Tools > Flood Fill" (key F) makes
// every left click fill until it is unticked.
#include <gtest/gtest.h>

#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

// Works on the default map of 10 by 6 cells. The wall of tile 1 splits it into 3 * 6 = 18 cells on
// the left and 6 * 6 = 36 on the right, so the size of a filled area tells where the fill stopped.
class FloodFillTool : public testing::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ProjectData& p = editor.project();
    p.tileCount = 3;
    for (int y = 0; y < p.mapHeight; ++y) p.mapCell(3, y) = 1;  // a wall down column 3
    // The wall was written straight into the project, so the views have to be redrawn by hand.
    editor.views().redrawAll();
  }
  void clickAt(int image, int x, int y, bool shift) {
    // The pass between moving and clicking lets the editor take in the new pointer position,
    // because a fill starts from the cell under the pointer.
    ui.movePointerTo(window, image, {x, y});
    pass();
    ui.click(window, image, gui::Click::Left, shift);
    pass();
  }
  const std::string& undoText() const { return ui.window(window).menuItems.at(id::kUndo).text; }
  int cellsHolding(int tile) {
    int count = 0;
    for (int i = 0; i < 60; ++i) count += editor.project().mapData[i] == tile;
    return count;
  }
};

TEST_F(FloodFillTool, ShiftClickOrTheTickedToolFillsInTheMapAndBothEditors) {
  editor.state().selectedTile = 2;
  // Map cells are 64 pixels wide here, so this point lies in cell 1,1.
  clickAt(id::kMapImage, 64 + 5, 64 + 5, true);
  EXPECT_EQ(cellsHolding(2), 3 * 6) << "the cells left of the wall";
  EXPECT_EQ(editor.project().mapCell(4, 0), 0);
  EXPECT_EQ(undoText(), "Undo Fill Map");

  // Cell 5,0 is right of the wall. It now holds tile 2 and is left out by the next fill, which
  // replaces tile 0.
  clickAt(id::kMapImage, 64 * 5 + 5, 5, false);
  EXPECT_EQ(cellsHolding(2), 3 * 6 + 1) << "without Shift a click paints one cell";

  ui.pressKey(window, "F");
  pass();
  EXPECT_TRUE(ui.isMenuChecked(window, id::kFloodFill));
  EXPECT_EQ(editor.state().tool, Tool::Fill);
  editor.state().selectedTile = 1;
  clickAt(id::kMapImage, 64 * 6 + 5, 5, false);
  // 60 - 18 - 1 = 41: the 6 wall cells, which held tile 1 already, and 35 newly filled ones.
  EXPECT_EQ(cellsHolding(1), 60 - 3 * 6 - 1) << "the wall and everything right of it but the cell painted";

  ui.switchPage(window, id::kPanel, kTilePage);
  pass();
  editor.state().selectedTile = 0;
  editor.state().selectedChar = 0;
  editor.project().tileCell(0, 0, 0) = 1;  // tile 0 is all character 0 but this cell
  // Cells in the tile editor are 32 pixels wide, so this is cell 3,3, which already holds the
  // selected character 0.
  clickAt(id::kTileEditorImage, 32 * 3 + 5, 32 * 3 + 5, false);
  EXPECT_EQ(editor.project().tileCell(0, 0, 0), 1);
  EXPECT_EQ(editor.project().tileCell(0, 3, 3), 0) << "filling with the character already there";
  EXPECT_EQ(undoText(), "Undo Fill Map") << "an empty fill is no step";
  editor.state().selectedChar = 2;
  clickAt(id::kTileEditorImage, 32 * 3 + 5, 32 * 3 + 5, false);
  EXPECT_EQ(editor.project().tileCell(0, 3, 3), 2);
  EXPECT_EQ(editor.project().tileCell(0, 0, 1), 2);
  EXPECT_EQ(editor.project().tileCell(0, 0, 0), 1);
  EXPECT_EQ(undoText(), "Undo Fill Tile");

  editor.state().selectedChar = 0;
  editor.project().colourData[0] = 1;  // white on black
  menu(id::kFloodFill);
  EXPECT_FALSE(ui.isMenuChecked(window, id::kFloodFill));
  // The character editor shows each pixel 16 wide, so 3,3 is the top left pixel, and that is the
  // highest bit of row 0: 0x80.
  clickAt(id::kCharEditorImage, 3, 3, false);
  EXPECT_EQ(editor.project().charRow(0, 0), 0x80) << "unticked, a click paints one pixel";
  // Starts at pixel 7,7 and fills the 63 pixels still clear; with the one painted before, each row
  // becomes 0xFF.
  clickAt(id::kCharEditorImage, 16 * 7 + 3, 16 * 7 + 3, true);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(editor.project().charRow(0, y), 0xFF) << y;
  EXPECT_EQ(undoText(), "Undo Fill Character");
  // Samples 104,104, the middle of the enlarged pixel 6,6.
  EXPECT_EQ(gadget(id::kCharEditorImage).image->pixel(16 * 6 + 8, 16 * 6 + 8), gfx::rgb(255, 255, 255))
      << "the editor shows the filled pixels in the character colour";

  menu(id::kUndo);
  EXPECT_EQ(editor.project().charRow(0, 7), 0);
  EXPECT_EQ(editor.project().charRow(0, 0), 0x80) << "the fill was one step";
}

TEST_F(FloodFillTool, AFillClickLeavesTheBrushAsItIs) {
  menu(id::kMakeBrush);
  editor.state().selectedTile = 2;
  // Making a brush waits for a click on its first corner, but with Shift held the click fills the
  // 18 cells instead.
  clickAt(id::kMapImage, 5, 5, true);
  EXPECT_EQ(cellsHolding(2), 3 * 6);
  EXPECT_EQ(editor.state().brushState, BrushState::AwaitingTopLeft) << "the click set no corner";
}

// Ticking the fill tool keeps a brush being made or stamped, for when the tool is unticked
// again; the selection tool ends it.
TEST_F(FloodFillTool, TickingTheFillToolKeepsTheBrushTheSelectionToolEndsIt) {
  menu(id::kMakeBrush);
  menu(id::kFloodFill);
  EXPECT_EQ(editor.state().brushState, BrushState::AwaitingTopLeft);
  // Choosing the selection tool gives up the unfinished brush, so the state returns to Painting.
  menu(id::kSelectArea);
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);
}

}  // namespace
}  // namespace editor
