// Colours that live in the screen cells, picked and painted on the map page.
#include <gtest/gtest.h>

#include "editor/data/palette.h"
#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

// Cell (1, 0) has a different colour on each of its 16 characters, so a colour read back tells
// which character it came from.
class MapColours : public testing::EditorFixture {
 protected:
  // Two tiles of 4 x 4; map cell (1, 0) holds tile 1 with screen colours 0..15 over its
  // characters, cells 0, 2 and 3 of row 0 tile 0 in colour 2.
  void SetUp() override {
    EditorFixture::SetUp();
    ProjectData& p = editor.project();
    p.attributeSource = AttributeSource::ScreenCell;
    p.tileCount = 2;
    // Four cells of 16 characters. This run covers cell (1, 0) too, so it has to come before that
    // cell gets its own colours.
    for (int i = 0; i < 4 * 16; ++i) p.screenColours[i] = 2;
    p.mapCell(1, 0) = 1;
    for (int i = 0; i < 16; ++i) p.screenColours[p.screenIndex(1, 0, 0, 0) + i] = static_cast<std::uint8_t>(i);
    // The lines above write straight into the project, so the history is emptied to give the undo
    // checks a known start, and the views are redrawn by hand.
    editor.document().clearHistory();
    editor.views().redrawAll();
  }
  void pointAtChar(int column, int row, int charCol, int charRow) {
    // At the default zoom a character is 16 pixels and a cell of four is 64; the 5 moves the point
    // inside the character. Column 1, character 3 gives x 64 + 48 + 5 = 117.
    pointAtMap(64 * column + 16 * charCol + 5, 64 * row + 16 * charRow + 5);
  }
  void altClick() {
    ui.click(window, id::kMapImage, gui::Click::Left, false, true);
    pass();
  }
  int colourAt(int x, int y, int row, int col) { return editor.project().mapAttribute(x, y, row, col); }
  std::string undoText() const { return ui.window(window).menuItems.at(id::kUndo).text; }
};

TEST_F(MapColours, TheMapPageHasAColourStripWhileColoursLiveInTheCells) {
  EXPECT_TRUE(ui.isShown(window, id::kMapColourStrip));
  // A colour is 12 x 8 pixels; the colour being placed is framed.
  const gfx::Image& strip = *gadget(id::kMapColourStrip).image;
  EXPECT_EQ(strip.pixel(12 * 3 + 5, 8 + 4), paletteColour(3));
  // Reads the top left corner of the colour's field, a pixel the frame covers.
  EXPECT_NE(strip.pixel(12 * 1, 0), paletteColour(1)) << "colour 1 (placed first) is framed";
  // x 63 lies in field 5 and y 11 in the second row of eight colours: 8 + 5 = 13.
  ui.movePointerTo(window, id::kMapColourStrip, {12 * 5 + 3, 8 + 3});
  click(id::kMapColourStrip, gui::Click::Left);
  EXPECT_EQ(editor.state().paintAttribute, 13);
  EXPECT_EQ(strip.pixel(12 * 1, 0), paletteColour(1)) << "the frame moved";
  EXPECT_NE(strip.pixel(12 * 5, 8), paletteColour(13));

  menu(id::kColourPerCharacter);
  EXPECT_FALSE(ui.isShown(window, id::kMapColourStrip));
  // This point lies on colour 0, so a click that got through would turn the 13 into 0.
  ui.movePointerTo(window, id::kMapColourStrip, {3, 3});
  ui.click(window, id::kMapColourStrip, gui::Click::Left);
  pass();
  EXPECT_EQ(editor.state().paintAttribute, 13) << "a hidden strip takes no click";
  menu(id::kColourPerTileCell);
  EXPECT_TRUE(ui.isShown(window, id::kMapColourStrip));
}

TEST_F(MapColours, ARightClickPicksTheCellsColourWithItsTile) {
  pointAtChar(1, 0, 3, 2);
  click(id::kMapImage, gui::Click::Right);
  EXPECT_EQ(editor.state().selectedTile, 1);
  // Character row 2, column 3 is number 11 of the cell, and SetUp gave it colour 11.
  EXPECT_EQ(editor.state().paintAttribute, 2 * 4 + 3);
  // Where colours belong to characters, the colour being placed stays.
  editor.project().attributeSource = AttributeSource::Character;
  // This character has screen colour 4, so a pick that still read the screen colours would give 4
  // and not keep 11.
  pointAtChar(1, 0, 0, 1);
  click(id::kMapImage, gui::Click::Right);
  EXPECT_EQ(editor.state().paintAttribute, 11);
}

TEST_F(MapColours, AnAltStrokeRecoloursTheCellsPassedInOneStepAndKeepsTheirTiles) {
  editor.state().paintAttribute = 7;
  editor.state().selectedTile = 0;
  pointAtChar(0, 0, 1, 1);
  ui.pressLeft();
  altClick();
  pointAtChar(2, 0, 1, 1);  // passes (1, 0) on the way
  ui.releaseLeft();
  pass();
  // All 16 characters of a cell change, though the press touched only one of them.
  for (int x = 0; x < 3; ++x)
    for (int i = 0; i < 16; ++i) EXPECT_EQ(colourAt(x, 0, i / 4, i % 4), 7) << x << " " << i;
  EXPECT_EQ(editor.project().mapCell(1, 0), 1) << "the tile stays";
  EXPECT_EQ(colourAt(3, 0, 0, 0), 2) << "a cell not passed";
  EXPECT_EQ(undoText(), "Undo Recolour Map");
  editor.undo();
  EXPECT_EQ(colourAt(0, 0, 0, 0), 2);
  // The last character's own 15 shows that undo brings back each character's colour, not one
  // colour for the whole cell.
  EXPECT_EQ(colourAt(1, 0, 3, 3), 15);
  // Relies on the history SetUp emptied: a single undo leaves nothing only if the three cells were
  // one step.
  EXPECT_FALSE(editor.document().history().canUndo()) << "the stroke was one step";

  // Without Alt the click paints the tile as before.
  pointAtChar(1, 0, 0, 0);
  // Tile 0 is still selected, so the cell goes from tile 1 to 0.
  click(id::kMapImage, gui::Click::Left);
  EXPECT_EQ(editor.project().mapCell(1, 0), 0);
}

TEST_F(MapColours, WithEditTrigsAnAltClickPaintsTheTriggerByte) {
  menu(id::kUseTrigMap);
  ui.userSets(window, id::kEditTrigs, 1);
  click(id::kEditTrigs);
  editor.state().currentTrig = 5;
  // Differs from the 0 this character starts with, so a recolouring would show.
  editor.state().paintAttribute = 7;
  pointAtChar(1, 0, 0, 0);
  altClick();
  ui.releaseLeft();
  pass();
  EXPECT_EQ(editor.project().trigCell(1, 0), 5);
  EXPECT_EQ(colourAt(1, 0, 0, 0), 0) << "no colour changed";
}

TEST_F(MapColours, AltChangesNoColourWhereColoursDoNotLiveInTheScreen) {
  editor.project().attributeSource = AttributeSource::TileCell;
  editor.state().paintAttribute = 7;
  editor.state().selectedTile = 0;
  pointAtChar(1, 0, 0, 0);
  altClick();
  EXPECT_EQ(editor.project().mapCell(1, 0), 0) << "an Alt click paints as a click does";
  // SetUp left 0 here; a 7 would mean that Alt had recoloured the cell.
  EXPECT_EQ(editor.project().screenColours[editor.project().screenIndex(1, 0, 0, 0)], 0);
}

}  // namespace
}  // namespace editor
