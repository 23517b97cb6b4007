// The "Map Overview" window on the fake toolkit: its rectangle, its clicks and drags, its key
// and its close box.
#include <gtest/gtest.h>

#include "editor/ui/testing/overview_fixture.h"

namespace editor {
namespace {

using namespace testing;
using Overview = OverviewFixture;

TEST_F(Overview, TheRectangleFollowsTheScrollPositionAndAClickCentresTheMapView) {
  // 400 x 240 white characters: one pixel each, on which the frame's black inner line shows.
  for (int r = 0; r < 8; ++r) editor.project().charset[r] = 0xFF;
  editor.project().colourData[0] = 1;
  resize(100, 60);
  open();
  ASSERT_EQ(scale().zoom, 1);
  ASSERT_EQ(scale().shrink, 1);
  ui.userMoves(window, id::kMapScrollX, 20);
  pass();
  ui.pressKey(window, "Down");
  pass();
  // The view shows cells 20..29 and 1..6: characters 80..119 and 4..27.
  EXPECT_EQ(picture().pixel(80, 10), kCellFrame);
  EXPECT_EQ(picture().pixel(119, 10), kCellFrame);
  EXPECT_EQ(picture().pixel(100, 4), kCellFrame);
  EXPECT_EQ(picture().pixel(100, 27), kCellFrame);
  EXPECT_EQ(picture().pixel(81, 10), kBlack) << "the frame's inner line";
  EXPECT_EQ(picture().pixel(79, 10), kWhite);
  EXPECT_EQ(picture().pixel(82, 10), kWhite);
  // The old rectangle, two pixels thick around characters 0..39 and 0..23, is gone.
  for (const gui::Point p : {gui::Point{0, 10}, {1, 10}, {38, 10}, {39, 10}, {20, 0}, {20, 1}, {20, 22}, {20, 23}})
    EXPECT_EQ(picture().pixel(p.x, p.y), kWhite) << p.x << "," << p.y;

  struct Case {
    gui::Point pixel;
    int scrollX, scrollY;
  } cases[] = {
      {{50 * 4 + 2, 30 * 4 + 1}, 45, 27},  // cell (50, 30) in the middle of the view
      {{399, 239}, 90, 54},                // the last cell: as far as the scroll bars go
      {{3, 3}, 0, 0},                      // the first cell
      {{400, 10}, 0, 0},                   // the first pixel beyond the map: nothing
      {{450, 10}, 0, 0},                   // beyond the map: nothing
  };
  for (const Case& c : cases) {
    clickOverviewAt(c.pixel.x, c.pixel.y);
    EXPECT_EQ(gadget(id::kMapScrollX).value, c.scrollX) << c.pixel.x;
    EXPECT_EQ(gadget(id::kMapScrollY).value, c.scrollY) << c.pixel.x;
    EXPECT_EQ(editor.state().scrollX, c.scrollX);
    EXPECT_EQ(gadget(id::kMapCoords).text,
              "Map coords:" + std::to_string(c.scrollX) + "," + std::to_string(c.scrollY));
    EXPECT_EQ(picture().pixel(4 * c.scrollX, 4 * c.scrollY + 5), kCellFrame);
  }
  // A drag begun there keeps the map view centred under the pointer until the button is let go.
  ui.movePointerTo(overview(), id::kOverviewImage, {100, 100});
  ui.pressLeft();
  ui.click(overview(), id::kOverviewImage, gui::Click::Left);
  pass();
  EXPECT_EQ(editor.state().scrollX, 20);
  ui.movePointerTo(overview(), id::kOverviewImage, {200, 120});
  pass();
  EXPECT_EQ(editor.state().scrollX, 45);
  EXPECT_EQ(editor.state().scrollY, 27);
  ui.releaseLeft();
  pass();
  ui.movePointerTo(overview(), id::kOverviewImage, {20, 20});
  pass();
  EXPECT_EQ(editor.state().scrollX, 45) << "the drag has ended";
  clickOverviewAt(3, 3);
  // A right click there does nothing.
  ui.movePointerTo(overview(), id::kOverviewImage, {200, 120});
  ui.click(overview(), id::kOverviewImage, gui::Click::Right);
  pass();
  EXPECT_EQ(gadget(id::kMapScrollX).value, 0);
}

TEST_F(Overview, AtTilesOf2x3TheRectangleCoversTheCharactersTheMapViewShows) {
  for (int r = 0; r < 8; ++r) editor.project().charset[r] = 0xFF;
  editor.project().colourData[0] = 1;
  for (const char* answer : {"2", "3", "100", "60"}) ui.answerInput(answer);
  menu(id::kSetTileSize);
  menu(id::kSetMapSize);
  open();
  ASSERT_EQ(scale().zoom, 2) << "200 x 180 characters";
  ui.userMoves(window, id::kMapScrollX, 20);
  pass();
  ui.userMoves(window, id::kMapScrollY, 10);
  pass();
  // Cells 20.. and 10.. of 2 x 3: characters 40..79 and 30..53, at two pixels each.
  EXPECT_EQ(picture().pixel(80, 80), kCellFrame);
  EXPECT_EQ(picture().pixel(159, 80), kCellFrame);
  EXPECT_EQ(picture().pixel(160, 80), kWhite);
  EXPECT_EQ(picture().pixel(120, 60), kCellFrame);
  EXPECT_EQ(picture().pixel(120, 107), kCellFrame);
  EXPECT_EQ(picture().pixel(120, 108), kWhite);
  // Character (100, 90) is in cell (50, 30), which the view's 20 x 8 cells then have in the middle.
  clickOverviewAt(201, 181);
  EXPECT_EQ(gadget(id::kMapCoords).text, "Map coords:40,26");
}

TEST_F(Overview, ItsCloseBoxAndItsKeyCloseItAndQuitClosesItToo) {
  open();
  const gui::WindowId first = overview();
  ui.queueEvent({gui::EventKind::Close, first, 0});
  pass();
  EXPECT_FALSE(ui.window(first).open);
  EXPECT_FALSE(ui.isMenuChecked(window, id::kMapOverview));
  EXPECT_EQ(overview(), 0);
  EXPECT_EQ(ui.messages().size(), 0u) << "closing the overview asks nothing";

  // The main window's keys work in the overview: an arrow key scrolls, Ctrl+M closes it.
  resize(30, 20);
  open();
  const gui::WindowId second = overview();
  ui.pressKey(second, "Right");
  pass();
  EXPECT_EQ(editor.state().scrollX, 1);
  ui.pressKey(second, "Ctrl+M");
  pass();
  EXPECT_FALSE(ui.window(second).open);
  EXPECT_FALSE(ui.isMenuChecked(window, id::kMapOverview));
  // Closed, it draws nothing.
  const int shown = ui.gadget(second, id::kOverviewImage).showCount;
  editor.views().redrawAll();
  EXPECT_EQ(ui.gadget(second, id::kOverviewImage).showCount, shown);

  // A window that cannot be opened leaves the item unticked, and says nothing.
  ui.failNextWindow();
  ui.pressKey(window, "Ctrl+M");
  pass();
  EXPECT_EQ(overview(), 0);
  EXPECT_FALSE(ui.isMenuChecked(window, id::kMapOverview));
  EXPECT_EQ(ui.messages().size(), 0u);

  open();
  const gui::WindowId third = overview();
  ui.answerMessage(gui::Answer::Yes);
  ui.queueEvent({gui::EventKind::Menu, window, id::kQuit});
  editor.run();
  EXPECT_FALSE(ui.window(third).open);
  EXPECT_FALSE(ui.window(window).open);
}

}  // namespace
}  // namespace editor
