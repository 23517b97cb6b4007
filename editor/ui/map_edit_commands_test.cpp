// The map edits of menu "Map" as the user meets them: keys at the cell under the pointer, the
// questions of Replace Tile, and the refusals.
#include <string>

#include <gtest/gtest.h>

#include "editor/ui/testing/handler_fixture.h"

namespace editor {
namespace {

// Drives the map commands through simulated keys, menu choices and dialog answers, then checks the
// project, the messages and the text of the Undo item. Each test first fills a small map with
// known numbers, so that a moved cell can be told by its value. The pointer has to be placed
// before the key is pressed, since the row and column commands act on the cell below it.
class MapEdits : public testing::HandlerFixture {
 protected:
  // A width x height map whose cells count up from 1, the trigger map from 101.
  void numbered(int width, int height) {
    // The numbers go straight into the project and leave no undo step. The view is therefore reset
    // and redrawn by hand below.
    ProjectData& p = editor.project();
    p.mapWidth = static_cast<std::uint16_t>(width);
    p.mapHeight = static_cast<std::uint16_t>(height);
    p.tileCount = 3;
    for (int i = 0; i < width * height; ++i) {
      p.mapData[i] = static_cast<std::uint8_t>(i + 1);
      p.trigData[i] = static_cast<std::uint8_t>(i + 101);
    }
    editor.mapEditing().resetMapView();
    editor.views().redrawAll();
  }
  // A cell of a 4 x 4 tile is 16 * 4 = 64 pixels wide, and the 20 lands well inside it. Columns
  // and rows count from the view's top left, so on a scrolled map they are not map coordinates.
  void pointAtCell(int column, int row) { pointAt(id::kMapImage, 64 * column + 20, 64 * row + 20); }
  void key(const char* keys) {
    ui.pressKey(window, keys);
    pass();
  }
  std::string undoText() const { return ui.window(window).menuItems.at(id::kUndo).text; }
};

TEST_F(MapEdits, KeysInsertAndDeleteAtTheCellUnderThePointer) {
  // The map starts as 1 2 3 / 4 5 6, and each case works on the result of the one before.
  // Inserting at row 1 gives 1 2 3 / 0 0 0 / 4 5 6, so cell (0, 1) reads 0, and deleting that row
  // brings the 4 back. The last case removes column 0, which leaves 3 at (1, 0) and 5 at (0, 1).
  numbered(3, 2);
  const struct {
    const char* keys;
    int column, row;
    int width, height;
    int cell10, cell01;  // map cells (1, 0) and (0, 1) afterwards
    const char* step;
  } cases[] = {
      {"Ctrl+Shift+Down", 2, 1, 3, 3, 2, 0, "Insert Row"},
      {"Ctrl+Shift+Up", 2, 1, 3, 2, 2, 4, "Delete Row"},
      {"Ctrl+Shift+Right", 1, 0, 4, 2, 0, 4, "Insert Column"},
      {"Ctrl+Shift+Left", 1, 1, 3, 2, 2, 4, "Delete Column"},
      {"Ctrl+Shift+Down", 7, 2, 3, 3, 2, 4, "Insert Row"},  // the first row past the map: appended
      {"Ctrl+Shift+Left", 0, 0, 2, 3, 3, 5, "Delete Column"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " at " + std::to_string(c.column) + "," + std::to_string(c.row));
    pointAtCell(c.column, c.row);
    key(c.keys);
    const ProjectData& p = editor.project();
    EXPECT_EQ(p.mapWidth, c.width);
    EXPECT_EQ(p.mapHeight, c.height);
    EXPECT_EQ(p.mapCell(1, 0), c.cell10);
    EXPECT_EQ(p.mapCell(0, 1), c.cell01);
    // Trigger bytes start out 100 above their map cells, while an inserted cell is 0 in both maps.
    EXPECT_EQ(p.trigCell(1, 0), c.cell10 ? c.cell10 + 100 : 0) << "the trigger map moves along";
    EXPECT_EQ(text(id::kMapSize), "Map size: " + std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_EQ(undoText(), std::string("Undo ") + c.step);
  }
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(MapEdits, WithoutACellUnderThePointerOrAtTheLimitsNothingChanges) {
  numbered(3, 1);
  const std::string pointAtMap =
      "Point at a map cell and press the item's key: rows and columns go in and out at the cell under the pointer.";
  ui.movePointerOff();
  pass();
  menu(id::kInsertMapRow);  // the pointer has rested on no cell yet
  pointAtCell(1, 1);  // past the map: nothing to delete
  key("Ctrl+Shift+Up");
  pointAtCell(5, 0);
  key("Ctrl+Shift+Left");
  pointAtCell(0, 0);
  key("Ctrl+Shift+Up");  // the only row
  showPage(kTilePage);
  key("Ctrl+Shift+Down");  // the map is not shown
  const std::string chooseCell =
      "Point at a map cell or select some, then choose the item: rows and columns go in and out there.";
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{chooseCell, pointAtMap, pointAtMap, "Map needs at least one row!",
                                                      pointAtMap}));
  EXPECT_EQ(ui.dialogs()[3].title, "ERROR");

  showPage(kMapPage);
  numbered(256, 256);
  pointAtCell(0, 0);
  key("Ctrl+Shift+Down");
  EXPECT_EQ(ui.messages().back(), "Map can be 65536 bytes max!");
  EXPECT_EQ(editor.project().mapHeight, 256);
  EXPECT_FALSE(ui.isMenuEnabled(window, id::kUndo));
}

// Chosen from the menu, a row or column command acts where the user pointed before going to the
// menu: the cell the pointer last rested on, not one it crossed on the way nor the one under the
// menu item; with a selection, at its top-left cell.
TEST_F(MapEdits, FromTheMenuTheyActWhereThePointerRestedOrAtTheSelection) {
  const struct {
    int item;
    int width, height;
    int cell64;  // map cell (6, 4) afterwards
  } cases[] = {
      {id::kInsertMapRow, 8, 7, 0},
      {id::kDeleteMapRow, 8, 5, 47},
      {id::kInsertMapColumn, 9, 6, 0},
      {id::kDeleteMapColumn, 7, 6, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ui.window(window).menuItems.at(c.item).text);
    numbered(8, 6);
    pointAtCell(6, 4);
    pass();  // it rests there
    pointAtCell(4, 3);  // on the way to the menu bar, outside the client area
    ui.movePointerOff();
    pass();
    ui.openMenu();
    pointAtCell(2, 1);  // the item lies over cell (2, 1)
    pass();
    ui.chooseMenuItem(window, c.item);
    pass();
    const ProjectData& p = editor.project();
    EXPECT_EQ(p.mapWidth, c.width);
    EXPECT_EQ(p.mapHeight, c.height);
    EXPECT_EQ(p.mapCell(6, 4), c.cell64);
    EXPECT_EQ(p.mapCell(4, 3), 29) << "the cell crossed is left as it was";
    EXPECT_EQ(p.mapCell(2, 1), 11) << "the cell under the menu is left as it was";
  }

  // A selection decides for the menu; the keys still act under the pointer.
  numbered(8, 6);
  editor.state().selectedArea = MapArea{3, 2, 2, 2};
  pointAtCell(6, 4);
  pass();
  ui.openMenu();
  ui.chooseMenuItem(window, id::kDeleteMapColumn);
  pass();
  EXPECT_EQ(editor.project().mapCell(3, 0), 5);
  key("Ctrl+Shift+Up");
  EXPECT_EQ(editor.project().mapHeight, 5);
  EXPECT_EQ(editor.project().mapCell(0, 4), 41);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(MapEdits, DeletingTheLastRowsKeepsTheViewInsideTheMap) {
  // The view shows 6 rows of 4 x 4 tiles, so 20 rows can scroll to 20 - 6 = 14. View row 5 is then
  // map row 19, the last, and without it the limit drops to 13.
  numbered(40, 20);
  ui.userMoves(window, id::kMapScrollY, 14);
  pass();
  ASSERT_EQ(editor.state().scrollY, 14);
  pointAtCell(0, 5);
  key("Ctrl+Shift+Up");
  EXPECT_EQ(editor.project().mapHeight, 19);
  EXPECT_EQ(editor.state().scrollY, 13);
  EXPECT_EQ(text(id::kMapCoords), "Map coords:0,13");
  menu(id::kUndo);
  EXPECT_EQ(editor.project().mapHeight, 20);
  // The last row's first cell was numbered 761, which is 249 once cut to a byte.
  EXPECT_EQ(editor.project().mapCell(0, 19), static_cast<std::uint8_t>(19 * 40 + 1));
}

TEST_F(MapEdits, ReplaceTileProposesTheTileUnderThePointerAndTheSelectedOne) {
  ProjectData& p = editor.project();
  p.tileCount = 3;
  p.mapCell(2, 1) = 2;
  p.mapCell(5, 5) = 2;
  editor.views().redrawAll();
  editor.state().selectedTile = 1;
  pointAtCell(2, 1);
  // One accepted proposal for each of the two questions: 2 from the hovered cell, then 1 from the
  // selection.
  ui.acceptProposedInput();
  ui.acceptProposedInput();
  key("Ctrl+H");
  EXPECT_EQ(p.mapCell(2, 1), 1);
  EXPECT_EQ(p.mapCell(5, 5), 1);
  EXPECT_EQ(p.mapCell(0, 0), 0);
  ASSERT_EQ(ui.dialogs().size(), 2u);
  EXPECT_EQ(ui.dialogs()[0].text, "Replace which tile (0-255)?");
  EXPECT_EQ(ui.dialogs()[0].initial, "2");
  EXPECT_EQ(ui.dialogs()[1].text, "Replace it with which tile?");
  EXPECT_EQ(ui.dialogs()[1].initial, "1");
  EXPECT_EQ(undoText(), "Undo Replace Tile");

  // From the menu, with no cell under the pointer: the selected tile is proposed. An answer
  // out of range is asked again, a tile not defined is refused, cancelling does nothing.
  ui.movePointerOff();
  pass();
  ui.answerInput("300");
  ui.answerInput("$01");
  ui.answerInput("7");
  menu(id::kReplaceTile);
  EXPECT_EQ(ui.dialogs()[2].initial, "1");
  // Two dialogs are left from the first run. The first question then comes twice because 300 is
  // out of range, followed by the second question and the refusal.
  EXPECT_EQ(ui.dialogs().size(), 6u);
  EXPECT_EQ(ui.messages().back(), "Tile 7 is not defined: tiles 0 to 2 are.");
  EXPECT_EQ(p.mapCell(2, 1), 1);
  ui.answerInput("1");
  ui.cancelInput();
  menu(id::kReplaceTile);
  EXPECT_EQ(p.mapCell(2, 1), 1);
  EXPECT_EQ(undoText(), "Undo Replace Tile");
  // A single undo takes back the first replacement, which shows that neither the refused nor the
  // cancelled attempt added a step.
  menu(id::kUndo);
  EXPECT_EQ(p.mapCell(2, 1), 2);
  EXPECT_EQ(p.mapCell(5, 5), 2);
}

TEST_F(MapEdits, AltAndTheArrowsShiftTheMapWithWrapAround) {
  // The map goes from 1 2 3 / 4 5 6 to 2 3 1 / 5 6 4, then 5 6 4 / 2 3 1, then 4 5 6 / 1 2 3, and
  // the last shift restores it. The trigger map moves the same way, 100 higher.
  numbered(3, 2);
  const struct {
    const char* keys;
    int cell00, trig20;  // map cell (0, 0) and trigger (2, 0) afterwards
  } cases[] = {{"Alt+Left", 2, 101}, {"Alt+Up", 5, 104}, {"Alt+Right", 4, 106}, {"Alt+Down", 1, 103}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    key(c.keys);
    EXPECT_EQ(editor.project().mapCell(0, 0), c.cell00);
    EXPECT_EQ(editor.project().trigCell(2, 0), c.trig20);
  }
  EXPECT_EQ(undoText(), "Undo Shift Map Down");
}

}  // namespace
}  // namespace editor
