/*
 * Drives the brush through menu commands, gadget clicks and key presses on a simulated window,
 * then checks the map data, the editor state and the drawn pixels. The fixture's map holds a known
 * number in its cells, so a stamped value tells which cell it was captured from. A capture needs
 * the menu command and then two clicks in order, top left before bottom right; later clicks stamp.
 * Further tests cover how stamping ends and resumes through "Use Brush", "Edit Trigs", a right
 * click and Esc.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/commands/command_ids.h"
#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

class BrushTest : public testing::EditorFixture {
 protected:
  // Cell (2, 1) holds tile 12 and trigger 202. Columns repeat every ten, and the tiles end at 199
  // while triggers start at 200, so the two can't be mistaken for each other and both fit in a
  // byte.
  void SetUp() override {
    EditorFixture::SetUp();
    auto& p = editor.project();
    p.mapWidth = 40;
    p.mapHeight = 20;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 40; ++x) {
        p.mapCell(x, y) = static_cast<std::uint8_t>(y * 10 + x % 10);
        p.trigCell(x, y) = static_cast<std::uint8_t>(200 + x % 10);
      }
    editor.mapEditing().resetMapView();
  }
  // Column and row count from the corner of the view, not of the map: with the view scrolled by
  // 29, column 9 is map column 38.
  void clickCell(int column, int row) {
    pointAtMap(64 * column + 20, 64 * row + 30);
    click(id::kMapImage, gui::Click::Left);
  }
  void capture(int x0, int y0, int x1, int y1) {
    menu(id::kMakeBrush);
    clickCell(x0, y0);
    clickCell(x1, y1);
  }
  const gfx::Image& view() const { return *gadget(id::kMapImage).image; }
};

TEST_F(BrushTest, CapturesTheRectangleAndStampsItClippedToTheMap) {
  capture(2, 1, 4, 3);
  EXPECT_EQ(editor.state().brushState, BrushState::Stamping);
  EXPECT_EQ(gadget(id::kUseBrush).value, 1);
  EXPECT_TRUE(gadget(id::kUseBrush).enabled);
  EXPECT_TRUE(editor.state().brushCaptured);

  // Stamp at map cell (38, 0): only two of the three columns fit.
  for (int i = 0; i < 29; ++i) menu(id::kScrollRight);
  ASSERT_EQ(editor.state().scrollX, 29);
  clickCell(9, 0);
  auto& p = editor.project();
  EXPECT_EQ(p.mapCell(38, 0), 12);  // brush cell (0, 0) = map cell (2, 1)
  EXPECT_EQ(p.mapCell(39, 2), 33);  // brush cell (1, 2) = map cell (3, 3)
  EXPECT_EQ(p.mapCell(38, 3), 38) << "below the brush: untouched";
  EXPECT_EQ(p.trigCell(38, 0), 208) << "trigger bytes stay without Include Trigs";

  // Changing the option stops stamping but keeps the brush, so "Use Brush" must be ticked again
  // before the next stamp.
  editor.mapEditing().toggleIncludeTrigsInBrush();
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);
  ui.userSets(window, id::kUseBrush, 1);
  click(id::kUseBrush);
  EXPECT_EQ(editor.state().brushState, BrushState::Stamping);
  clickCell(0, 5);  // map cell (29, 5)
  EXPECT_EQ(p.mapCell(29, 5), 12);
  EXPECT_EQ(p.trigCell(29, 5), 202) << "captured trigger bytes are stamped now";
}

TEST_F(BrushTest, ADragStampsSideBySideFromWhereItBeganAsOneStep) {
  struct Case {
    gui::Point from, to;
    std::vector<std::string> rows;  // rows 0..7, columns 0..9: "." untouched, else the tile's last digit
  };
  const Case cases[] = {
      // to the right: stamps at columns 2, 4, 6
      {{2, 2}, {7, 2},
       {"..........", "..........", "..010101..", "..010101..",
        "..........", "..........", "..........", ".........."}},
      // to the left: 7, 5, 3
      {{7, 2}, {2, 2},
       {"..........", "..........", "...010101.", "...010101.",
        "..........", "..........", "..........", ".........."}},
      // up: rows 5, 3, 1
      {{4, 5}, {4, 1},
       {"..........", "....01....", "....01....", "....01....",
        "....01....", "....01....", "....01....", ".........."}},
  };
  capture(0, 0, 1, 1);  // tiles 0 1 / 10 11
  auto& p = editor.project();
  for (const Case& c : cases) {
    // 99 is not among the brush's tiles 0, 1, 10 and 11, so a cell still holding it was not
    // stamped.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) p.mapCell(x, y) = 99;
    pointAtMap(64 * c.from.x + 20, 64 * c.from.y + 30);
    ui.pressLeft();
    click(id::kMapImage, gui::Click::Left);
    // The pointer jumps straight to the end with the button held, so the drag has to fill in the
    // stamps between. From column 2 to 7 with a brush two wide they start at 2, 4 and 6; from 7
    // back to 2 at 7, 5 and 3, and column 2 stays untouched because a whole brush no longer fits.
    pointAtMap(64 * c.to.x + 20, 64 * c.to.y + 30);
    ui.releaseLeft();
    pass();
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        const char want = c.rows[y][x];
        const int cell = p.mapCell(x, y);
        EXPECT_EQ(cell == 99 ? '.' : static_cast<char>('0' + cell % 10), want)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y << " at " << x << "," << y;
      }
    // The pictures above keep only the last digit, where tile 10 looks like tile 0, so the second
    // row is checked by its full number.
    EXPECT_EQ(p.mapCell(c.from.x, c.from.y + 1), 10) << "the stamp's second row";
    EXPECT_EQ(ui.window(window).menuItems.at(id::kUndo).text, "Undo Stamp Brush");
    menu(id::kUndo);
    EXPECT_EQ(p.mapCell(c.from.x, c.from.y), 99) << "one undo takes the whole drag back";
    EXPECT_EQ(p.mapCell(c.to.x, c.to.y), 99);
  }
}

TEST_F(BrushTest, BackwardsCornersEndBrushModeWithoutABrush) {
  // The second corner lies left of and above the first, giving a width of 2 - 4 + 1 = -1 and a
  // height of -1.
  capture(4, 3, 2, 1);
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);
  EXPECT_EQ(gadget(id::kUseBrush).value, 0);
  EXPECT_FALSE(gadget(id::kUseBrush).enabled);
  EXPECT_FALSE(editor.state().brushCaptured);
  capture(5, 5, 5, 5);
  EXPECT_EQ(editor.state().brushState, BrushState::Stamping) << "one cell is a brush";
}

TEST_F(BrushTest, SecondCornerAfterScrollingSpansTheColumnsBetween) {
  menu(id::kMakeBrush);
  clickCell(1, 0);  // map (1, 0)
  for (int i = 0; i < 20; ++i) menu(id::kScrollRight);
  // View column 2 plus a scroll of 20 is map column 22. With the first corner in column 1 the
  // brush is 22 - 1 + 1 = 22 cells wide, more than the view shows at once.
  clickCell(2, 0);  // map (22, 0)
  EXPECT_EQ(editor.state().scrollX, 0) << "the view goes back to the first corner's position";
  EXPECT_EQ(gadget(id::kMapScrollX).value, 0);
  // The last brush column lands on map column 21. Cell (21, 2) held 21 and must now hold 2, the
  // tile from column 22 of row 0.
  clickCell(0, 2);
  EXPECT_EQ(editor.project().mapCell(21, 2), editor.project().mapData[22]) << "22 columns wide";
}

TEST_F(BrushTest, MarksFollowTheStateAndLeaveOutAFarCornerBeyondTheView) {
  menu(id::kMakeBrush);
  pointAtMap(64 * 3 + 5, 64 * 2 + 5);
  // Each state marks the hovered cell in its own colour: red for the first corner, green for the
  // second, blue for stamping.
  EXPECT_EQ(view().pixel(64 * 3 + 30, 64 * 2 + 1), gfx::rgb(255, 0, 0));
  clickCell(3, 2);
  pointAtMap(64 * 6 + 5, 64 * 5 + 5);
  EXPECT_EQ(view().pixel(64 * 6 + 62, 64 * 5 + 30), gfx::rgb(0, 255, 0));
  clickCell(6, 5);  // a 4 x 4 brush
  pointAtMap(64 * 8 + 5, 64 * 4 + 5);
  EXPECT_EQ(view().pixel(64 * 8 + 1, 64 * 4 + 30), gfx::rgb(0, 0, 255));
  // At (8, 4) the 4 x 4 brush would reach to cell (11, 7), but the view ends at (9, 5). Its far
  // corner can't be shown, and no blue may turn up elsewhere in the view instead.
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 640; ++x)
      if (x < 64 * 8 || y < 64 * 4 - 20) {
        ASSERT_NE(view().pixel(x, y), gfx::rgb(0, 0, 255)) << x << "," << y;
      }
}

TEST_F(BrushTest, CellsBeyondTheMapEdgeAreCapturedAsZero) {
  auto& p = editor.project();
  p.mapWidth = 3;
  p.mapHeight = 2;
  editor.mapEditing().resetMapView();
  capture(1, 0, 4, 0);  // columns 3 and 4 lie beyond the map
  menu(id::kUseTrigMap);
  // Switched on only after the capture. The trigger bytes expected below therefore show that a
  // capture takes them whatever the option says.
  menu(id::kIncludeTrigsInBrush);
  // Stamp on a larger map: the size change ends brush mode, "Use Brush" brings it back.
  p.mapWidth = 40;
  p.mapHeight = 20;
  editor.mapEditing().resetMapView();
  click(id::kEditMap);  // enables "Use Brush" again for the captured brush
  ui.userSets(window, id::kUseBrush, 1);
  click(id::kUseBrush);
  ASSERT_EQ(editor.state().brushState, BrushState::Stamping);
  clickCell(0, 5);
  // Tile and trigger for each brush column: map columns 1 and 2, then the two columns beyond the
  // old edge.
  const int stamped[4][2] = {{1, 201}, {2, 202}, {0, 0}, {0, 0}};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(p.mapCell(c, 5), stamped[c][0]) << c;
    EXPECT_EQ(p.trigCell(c, 5), stamped[c][1]) << c;
  }
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

// The state saved as "Edit Trigs" was chosen is used once, and only while "Use Brush" agrees.
TEST_F(BrushTest, AStaleSavedStateNeverRevivesStamping) {
  editor.runCommand(id::kUseTrigMap);
  capture(2, 1, 3, 1);
  ASSERT_EQ(editor.state().brushState, BrushState::Stamping);
  // Sets the option's value first and then clicks it, as the handler sees it when a user picks a
  // radio button.
  const auto choose = [&](int option) {
    ui.setValue(window, option, 1);
    click(option);
  };
  choose(id::kEditTrigs);
  choose(id::kEditMap);
  ASSERT_EQ(editor.state().brushState, BrushState::Stamping);
  click(id::kMapImage, gui::Click::Right);  // ends stamping and unticks "Use Brush"
  choose(id::kEditMap);
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);
  clickCell(5, 5);
  // A stamp at (5, 5) would have put tile 13 here, the brush's second cell.
  EXPECT_EQ(editor.project().mapCell(6, 5), 56) << "no stamp: the brush is two cells wide";

  // Choosing "Edit Trigs" twice keeps what the first choice saved.
  ui.userSets(window, id::kUseBrush, 1);
  click(id::kUseBrush);
  ASSERT_EQ(editor.state().brushState, BrushState::Stamping);
  choose(id::kEditTrigs);
  choose(id::kEditTrigs);
  choose(id::kEditMap);
  EXPECT_EQ(editor.state().brushState, BrushState::Stamping);

  // A saved stamping state does not outlive an unticked "Use Brush".
  choose(id::kEditTrigs);
  // Clears the flag directly, without setUseBrush, so the saved stamping state is still there and
  // must be ignored.
  editor.state().useBrush = false;
  menu(id::kUseTrigMap);
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);
}

// Esc stops a brush being made or stamped as it drops a selection; the captured brush stays.
TEST_F(BrushTest, EscStopsMakingOrStampingABrush) {
  const auto esc = [&] {
    ui.pressKey(window, "Esc");
    pass();
  };
  menu(id::kMakeBrush);
  clickCell(2, 1);
  ASSERT_EQ(editor.state().brushState, BrushState::AwaitingBottomRight);
  esc();
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);
  // The cell holds 34, and the click must replace it to show that plain painting is back.
  const std::uint8_t before = editor.project().mapCell(4, 3);
  clickCell(4, 3);
  EXPECT_EQ(editor.state().brushState, BrushState::Painting) << "the next click paints, no brush is captured";
  EXPECT_FALSE(editor.state().brushCaptured);
  EXPECT_NE(editor.project().mapCell(4, 3), before);

  capture(2, 1, 4, 3);
  ASSERT_EQ(gadget(id::kUseBrush).value, 1);
  esc();
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);
  EXPECT_EQ(gadget(id::kUseBrush).value, 0) << "Use Brush unticked";
  EXPECT_TRUE(editor.state().brushCaptured);
  ui.userSets(window, id::kUseBrush, 1);
  click(id::kUseBrush);
  EXPECT_EQ(editor.state().brushState, BrushState::Stamping) << "ticked again, the brush is back";
}

}  // namespace
}  // namespace editor
