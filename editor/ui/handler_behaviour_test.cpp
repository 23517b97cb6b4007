// The main window's gadgets as the user meets them: each answers its own kinds of click (a double
// click arrives, as from Qt, after the single click of its first press), and what its command
// changes shows in the window.
#include <gtest/gtest.h>

#include "editor/ui/testing/handler_fixture.h"

namespace editor {
namespace {

using gui::Click;
using HandlerBehaviour = testing::HandlerFixture;

TEST_F(HandlerBehaviour, MapCellsAnswerLeftAndRightClicksOnly) {
  bigMap();
  auto& p = editor.project();
  p.mapCell(1, 1) = 1;
  menu(id::kNextTileKey);
  menu(id::kNextTileKey);
  ASSERT_EQ(text(id::kSelectedTileCaption), "Selected Tile:2");

  clickMapCell(4, 3, Click::Left);
  EXPECT_EQ(p.mapCell(4, 3), 2) << "a left click paints the selected tile";
  clickMapCell(1, 1, Click::Right);
  EXPECT_EQ(p.mapCell(1, 1), 1) << "a right click only picks";
  EXPECT_EQ(text(id::kSelectedTileCaption), "Selected Tile:1");
  EXPECT_EQ(gadget(id::kSelectedTileSpin).value, 1);
  EXPECT_EQ(ui.window(window).focus, id::kSelectedTileSpin);

  // Double clicks mean nothing more on the map than their first click.
  pointAt(id::kMapImage, 64 * 6 + 20, 20);
  click(id::kMapImage, Click::LeftDouble);
  click(id::kMapImage, Click::RightDouble);
  EXPECT_EQ(p.mapCell(6, 0), 0);
  EXPECT_EQ(text(id::kSelectedTileCaption), "Selected Tile:1");
}

TEST_F(HandlerBehaviour, ARightDoubleClickOnTheCharacterSetCopiesTheSelectedCharacter) {
  auto& p = editor.project();
  for (int row = 0; row < 8; ++row) p.charset[8 + row] = static_cast<std::uint8_t>(0x11 * row);
  p.colourData[1] = 5;
  p.charCount = 2;
  editor.views().redrawAll();
  showPage(1);
  clickAt(id::kCharsetImage, 16 + 4, 4, Click::Left);  // selects character 1
  EXPECT_EQ(text(id::kSelectedCharCaption), "Selected Character:1");

  // A single right click copies nothing; the double click onto cell (5, 2) copies to 37.
  clickAt(id::kCharsetImage, 16 * 6 + 4, 16 * 2 + 4, Click::Right);
  EXPECT_EQ(p.charCount, 2);
  doubleClickAt(id::kCharsetImage, 16 * 5 + 4, 16 * 2 + 4, Click::Right, Click::RightDouble);
  EXPECT_EQ(p.charCount, 38);
  EXPECT_EQ(text(id::kCharCount), "Char Count:38");
  EXPECT_EQ(p.charRow(37, 7), 0x77);
  EXPECT_EQ(p.colourData[37], 5);
  // A left double click only selects.
  doubleClickAt(id::kCharsetImage, 16 * 4 + 4, 16 * 2 + 4, Click::Left, Click::LeftDouble);
  EXPECT_EQ(p.charCount, 38);
  EXPECT_EQ(text(id::kSelectedCharCaption), "Selected Character:36");
}

TEST_F(HandlerBehaviour, ARightDoubleClickOnTheTileStripCopiesTheSelectedTile) {
  auto& p = editor.project();
  showPage(1);
  click(id::kTileCountPlus);
  click(id::kTileCountPlus);
  EXPECT_EQ(text(id::kTileCount), "Tile Count:3");
  for (int i = 0; i < 16; ++i) p.tileData[i] = static_cast<std::uint8_t>(i + 1);
  // Slot 5 shows the selected tile 0, slot 7 tile 2.
  clickAt(id::kTileStrip, 64 * 7 + 10, 10, Click::Right);
  EXPECT_EQ(p.tileData[2 * 16 + 15], 0) << "a single right click copies nothing";
  doubleClickAt(id::kTileStrip, 64 * 7 + 10, 10, Click::Right, Click::RightDouble);
  EXPECT_EQ(p.tileData[2 * 16 + 15], 16);
  EXPECT_EQ(text(id::kSelectedTileCaption), "Selected Tile:0");

  // The strip under the map selects with a left click and copies nothing.
  showPage(0);
  doubleClickAt(id::kMapStrip, 64 * 6 + 10, 10, Click::Right, Click::RightDouble);
  EXPECT_EQ(p.tileData[1 * 16 + 15], 0);
  clickAt(id::kMapStrip, 64 * 6 + 10, 10, Click::Left);
  EXPECT_EQ(text(id::kSelectedTileCaption), "Selected Tile:1");
  EXPECT_EQ(gadget(id::kSelectedTileSpin).value, 1);
}

TEST_F(HandlerBehaviour, TileAndCharacterEditorsPlaceWithTheLeftButtonAndPickWithTheRight) {
  auto& p = editor.project();
  p.charCount = 3;
  editor.views().redrawAll();
  showPage(1);
  click(id::kNextChar);
  click(id::kNextChar);
  EXPECT_EQ(text(id::kSelectedCharCaption), "Selected Character:2");
  clickAt(id::kTileEditorImage, 32 * 2 + 5, 32 * 1 + 5, Click::Left);
  EXPECT_EQ(p.tileCell(0, 1, 2), 2);
  click(id::kPreviousChar);
  clickAt(id::kTileEditorImage, 32 * 2 + 5, 32 * 1 + 5, Click::Right);
  EXPECT_EQ(p.tileCell(0, 1, 2), 2) << "a right click only picks";
  EXPECT_EQ(text(id::kSelectedCharCaption), "Selected Character:2");

  // Hi-res character 2 in colour 1: the left button paints a pixel, the right one picks.
  clickAt(id::kCharEditorImage, 16 * 3 + 4, 16 * 4 + 4, Click::Left);
  EXPECT_EQ(p.charRow(2, 4), 0x10);
  clickAt(id::kCharEditorImage, 16 * 5 + 4, 16 * 4 + 4, Click::Right);
  EXPECT_EQ(p.charRow(2, 4), 0x10) << "a right click only picks";
  EXPECT_EQ(gadget(id::kSourceBackground).value, 1) << "the picked pixel is background";
  clickAt(id::kCharEditorImage, 16 * 3 + 4, 16 * 4 + 4, Click::Left);
  EXPECT_EQ(p.charRow(2, 4), 0) << "painted with the picked background";
}

TEST_F(HandlerBehaviour, SwatchesAndColourOptionsChooseWhatThePenPaints) {
  auto& p = editor.project();
  showPage(1);
  // Make character 0 multicolour with colour 2 from the colour strip's second row.
  clickAt(id::kColourStrip, 16 * 2 + 4, 16 + 4, Click::Left);
  ASSERT_EQ(p.colourData[0], 10);
  const struct {
    int id;  // swatch or option
    int pair;
  } pens[] = {{id::kMulticolour1Swatch, 2},  {id::kSourceCharColour, 3}, {id::kMulticolour0Swatch, 1},
              {id::kBackgroundSwatch, 0},    {id::kSourceMulticolour1, 2}, {id::kSourceMulticolour0, 1}};
  for (const auto& pen : pens) {
    clickAt(pen.id, 4, 4, Click::Left);
    clickAt(id::kCharEditorImage, 4, 16 * 3 + 4, Click::Left);
    EXPECT_EQ(p.charRow(0, 3) >> 6, pen.pair) << pen.id;
    const int selected[] = {ui.value(window, id::kSourceBackground), ui.value(window, id::kSourceMulticolour0),
                            ui.value(window, id::kSourceMulticolour1), ui.value(window, id::kSourceCharColour)};
    EXPECT_EQ(selected[pen.pair], 1) << pen.id;
    EXPECT_EQ(selected[0] + selected[1] + selected[2] + selected[3], 1) << pen.id;
  }
}

TEST_F(HandlerBehaviour, SpinsActOnlyOnTheirOwnPage) {
  auto& p = editor.project();
  bigMap();
  // The tile spin selects on the map page and is ignored on the tile page.
  showPage(1);
  setSpin(id::kSelectedTileSpin, 2);
  EXPECT_EQ(text(id::kSelectedTileCaption), "Selected Tile:0");
  showPage(0);
  setSpin(id::kSelectedTileSpin, 2);
  EXPECT_EQ(text(id::kSelectedTileCaption), "Selected Tile:2");
  // The colour spins set the shared colours on the tile page only.
  setSpin(id::kMulticolour1Spin, 7);
  EXPECT_EQ(p.multicolour1, 2);
  showPage(1);
  for (int spin : {id::kBackgroundSpin, id::kMulticolour0Spin, id::kMulticolour1Spin}) setSpin(spin, 9);
  EXPECT_EQ(p.background, 9);
  EXPECT_EQ(p.multicolour0, 9);
  EXPECT_EQ(p.multicolour1, 9);
}

TEST_F(HandlerBehaviour, TriggerEditingPaintsAndPicksThroughItsSpin) {
  auto& p = editor.project();
  menu(id::kUseTrigMap);
  tick(id::kHideTrigs, true);
  p.trigCell(2, 1) = 17;
  click(id::kEditTrigs);
  EXPECT_EQ(gadget(id::kHideTrigs).value, 0) << "trigger editing shows the numbers";
  setSpin(id::kCurrentTrigSpin, 42);
  clickMapCell(4, 3, Click::Left);
  EXPECT_EQ(p.trigCell(4, 3), 42);
  EXPECT_TRUE(cellShowsNumber(2, 1));
  clickMapCell(2, 1, Click::Right);
  EXPECT_EQ(gadget(id::kCurrentTrigSpin).value, 17);
  clickMapCell(5, 3, Click::Left);
  EXPECT_EQ(p.trigCell(5, 3), 17) << "the picked byte paints next";
  tick(id::kHideTrigs, true);
  EXPECT_FALSE(cellShowsNumber(2, 1));
}

}  // namespace
}  // namespace editor
