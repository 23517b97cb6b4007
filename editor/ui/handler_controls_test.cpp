// The main window's counts, keys, check boxes and menu items as the user meets them: each reaches
// its command within its bounds, and what the command changes shows in the window.
#include <gtest/gtest.h>

#include "editor/ui/testing/handler_fixture.h"

namespace editor {
namespace {

using gui::Click;
using HandlerBehaviour = testing::HandlerFixture;

// The colour looked for at pixel (64, 300) of the map view. Cells are 64 pixels wide, so x = 64 is
// the left edge of the second column, where a vertical grid line shows.
constexpr gfx::Rgb kGrid = gfx::rgb(80, 80, 80);

TEST_F(HandlerBehaviour, CountButtonsKeepToOneAndTwoHundredFiftySix) {
  auto& p = editor.project();
  showPage(1);
  click(id::kCharCountMinus);
  click(id::kTileCountMinus);
  EXPECT_EQ(text(id::kCharCount), "Char Count:1");
  EXPECT_EQ(text(id::kTileCount), "Tile Count:1");
  // Set straight in the project to save hundreds of clicks. From 255 the first pass of the loop
  // reaches 256, and the second pass has to leave it there.
  p.charCount = 255;
  p.tileCount = 255;
  for (int i = 0; i < 2; ++i) {
    click(id::kCharCountPlus);
    click(id::kTileCountPlus);
  }
  EXPECT_EQ(text(id::kCharCount), "Char Count:256");
  EXPECT_EQ(text(id::kTileCount), "Tile Count:256");
}

TEST_F(HandlerBehaviour, KeysScrollAndStepThroughTilesWithinBounds) {
  bigMap();
  // Each row holds what the window shows after its key, and the rows build on one another: scroll
  // position and selection carry over, so a row moved or removed changes what the later ones must
  // expect.
  const struct {
    int key;
    const char* coords;
    const char* tile;
  } steps[] = {{id::kScrollRight, "Map coords:1,0", "Selected Tile:0"},
               {id::kScrollDown, "Map coords:1,1", "Selected Tile:0"},
               {id::kScrollDown, "Map coords:1,2", "Selected Tile:0"},
               {id::kScrollUp, "Map coords:1,1", "Selected Tile:0"},
               {id::kScrollLeft, "Map coords:0,1", "Selected Tile:0"},
               {id::kNextTileKey, "Map coords:0,1", "Selected Tile:1"},
               {id::kNextTileKey, "Map coords:0,1", "Selected Tile:2"},
               {id::kNextTileKey, "Map coords:0,1", "Selected Tile:2"},  // the last tile
               {id::kPreviousTileKey, "Map coords:0,1", "Selected Tile:1"}};
  for (const auto& step : steps) {
    menu(step.key);
    EXPECT_EQ(text(id::kMapCoords), step.coords) << step.key;
    EXPECT_EQ(text(id::kSelectedTileCaption), step.tile) << step.key;
    EXPECT_EQ(editor.state().selectedChar, 0) << "keys step tiles, not characters";
  }
  // The pointer readout counts from the scroll position.
  pointAt(id::kMapImage, 64 * 2 + 10, 64 * 3 + 10);
  // The keys left the map scrolled to 0,1. Pixel (138, 202) lies in cell 2,3 of the view, as 138 /
  // 64 = 2 and 202 / 64 = 3, and adding the scroll gives 2,4.
  EXPECT_EQ(text(id::kMousePosition), "Mouse position: 2,4");
}

TEST_F(HandlerBehaviour, ArrowKeysStopWithTheMapsLastCellsInView) {
  bigMap();  // 40 x 20 cells, 10 x 6 in view
  // The furthest scroll is the map size less the view: 40 - 10 = 30 across and 20 - 6 = 14 down.
  // Each row starts where the one before stopped, so the y of 14 persists while scrolling left.
  const struct {
    int key, x, y;
  } stops[] = {{id::kScrollRight, 30, 0}, {id::kScrollDown, 30, 14}, {id::kScrollLeft, 0, 14}, {id::kScrollUp, 0, 0}};
  for (const auto& stop : stops) {
    // Fifty presses are more than either limit, so the surplus ones test the stop at the edge.
    for (int i = 0; i < 50; ++i) menu(stop.key);
    EXPECT_EQ(editor.state().scrollX, stop.x) << stop.key;
    EXPECT_EQ(editor.state().scrollY, stop.y) << stop.key;
    EXPECT_EQ(gadget(id::kMapScrollY).value, stop.y) << stop.key;
  }
}

TEST_F(HandlerBehaviour, ShowGridFollowsItsCheckBox) {
  tick(id::kShowGrid, false);
  // Row 4 of the view starts at y = 256, so y = 300 is well inside a cell and no horizontal line
  // can be mistaken for the vertical one.
  EXPECT_NE(mapView().pixel(64, 300), kGrid);
  tick(id::kShowGrid, true);
  EXPECT_EQ(mapView().pixel(64, 300), kGrid);
}

TEST_F(HandlerBehaviour, CopyTileMovesItsTargetOn) {
  auto& p = editor.project();
  showPage(1);
  for (int i = 0; i < 16; ++i) p.tileData[i] = 9;
  // Tile 4 lies beyond the single tile there is. The copy therefore has to raise the count to 5,
  // and the target moves on to 5, the next free number.
  ui.userTypes(window, id::kCopyTileTarget, "4");
  click(id::kCopyTile);
  EXPECT_EQ(p.tileData[4 * 16], 9);
  EXPECT_EQ(text(id::kTileCount), "Tile Count:5");
  EXPECT_EQ(gadget(id::kCopyTileTarget).value, 5);
}

TEST_F(HandlerBehaviour, ARightClickOnTheMapEndsStamping) {
  bigMap();
  auto& p = editor.project();
  // Tile 1 in the corner makes the brush differ from the selected tile 0, so the last click shows
  // which of the two was painted.
  p.mapCell(0, 0) = 1;
  menu(id::kMakeBrush);
  // Two left clicks on the same cell complete a brush of that one cell and tick Use Brush, which
  // the assertion confirms before the right click is tried.
  clickMapCell(0, 0, Click::Left);
  clickMapCell(0, 0, Click::Left);
  ASSERT_EQ(gadget(id::kUseBrush).value, 1);
  clickMapCell(3, 3, Click::Right);
  EXPECT_EQ(gadget(id::kUseBrush).value, 0);
  clickMapCell(5, 5, Click::Left);
  EXPECT_EQ(p.mapCell(5, 5), 0) << "the selected tile 0 is painted, not the brush";
}

// Every menu item reaches its own command: its first dialog says which (all are cancelled).
TEST_F(HandlerBehaviour, MenuItemsOpenTheirOwnDialogs) {
  // The order matters at the end of the table: the row without a title turns the trigger map on,
  // and the two rows after it open their dialogs only because of that.
  const struct {
    int item;
    const char* title;
  } items[] = {
      {id::kLoadProject, "Mosaiker - Load Project.."},
      {id::kImportPicture, "Mosaiker - Load Image For Conversion.."},
      {id::kSaveProject, "Mosaiker - Save Project As.."},
      {id::kSave, "Mosaiker - Save Project As.."},  // no file yet
      {id::kLoadCharset, "Mosaiker - Load Character Set.."},
      {id::kLoadColourData, "Mosaiker - Load Colour Data.."},
      {id::kLoadTileData, "Mosaiker - Load Tile Data.."},
      {id::kLoadMapData, "Mosaiker - Load Map Data.."},
      {id::kSaveCharset, "Mosaiker - Save Character Set As.."},
      {id::kSaveColourData, "Mosaiker - Save Colour Data As.."},
      {id::kSaveTileData, "Mosaiker - Save Tile Data As.."},
      {id::kSaveMapData, "Mosaiker - Save Map Data As.."},
      {id::kExportMapPicture, "Mosaiker - Save Map As Image.."},
      {id::kUseTrigMap, nullptr},  // the trigger map's items work only while it is on
      {id::kLoadTrigmapData, "Mosaiker - Load Trigger Map Data.."},
      {id::kSaveTrigmapData, "Mosaiker - Save Trigger Map Data As.."},
  };
  for (const auto& item : items) {
    if (!item.title) {
      menu(item.item);
      continue;
    }
    // The answer is queued first because the command asks for the file while menu() is still
    // running. The empty name stands for a cancelled dialog.
    ui.answerFile("");
    menu(item.item);
    EXPECT_EQ(lastFileDialogTitle(), item.title) << item.item;
  }
  // The character map export proposes the whole map and asks for a file last.
  ui.acceptProposedInput();
  // One acceptance for each of the two size questions, whose proposals are checked below as 40 and
  // 24.
  ui.acceptProposedInput();
  ui.answerFile("");
  menu(id::kExportCharMap);
  const auto& dialogs = ui.dialogs();
  ASSERT_GE(dialogs.size(), 4u);
  // Counted from the back, since the list still holds the dialogs of the loop above. The last four
  // are the two sizes, the file dialog and the error message that the empty file name leads to.
  EXPECT_EQ(dialogs[dialogs.size() - 4].initial, "40");
  EXPECT_EQ(dialogs[dialogs.size() - 3].initial, "24");
  EXPECT_EQ(dialogs[dialogs.size() - 2].title, "Mosaiker - Save Character Map As..");
  EXPECT_EQ(dialogs.back().text, "ERROR: Cannot create file\r");
}

TEST_F(HandlerBehaviour, AnAboutWindowNobodyClosesFailsTheTestInsteadOfWaitingForEver) {
  // No answer is queued for the About window, so the fake toolkit runs out of script inside menu()
  // and throws.
  EXPECT_THROW(menu(id::kAbout), gui::FakeToolkit::ScriptExhausted);
}

}  // namespace
}  // namespace editor
