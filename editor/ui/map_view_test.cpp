/*
 * Drives the map view through menus, clicks and scroll bars, then checks the pixels of its
 * picture, the gadgets and the editor's state. The checks count on map cells of 64 x 64 pixels and
 * a view of 10 x 6 cells, so cell (c, r) starts at pixel (64c, 64r). Tests that write to the
 * project directly have to ask for a redraw before they look at pixels. Values a user enters are
 * set on the gadget first and take effect with the click or pass that follows.
 */
#include <gtest/gtest.h>

#include "editor/data/palette.h"
#include "editor/data/renderers.h"
#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

constexpr gfx::Rgb kOutside = gfx::rgb(240, 240, 240);
constexpr gfx::Rgb kGrid = gfx::rgb(80, 80, 80);
constexpr gfx::Rgb kWhite = gfx::rgb(255, 255, 255);

class MapView : public testing::EditorFixture {
 protected:
  const gfx::Image& view() const { return *gadget(id::kMapImage).image; }
  // Sets the size behind the editor's back, so the view is reset and redrawn by hand.
  void resize(int width, int height) {
    editor.project().mapWidth = static_cast<std::uint16_t>(width);
    editor.project().mapHeight = static_cast<std::uint16_t>(height);
    editor.mapEditing().resetMapView();
    editor.views().map().redraw();
  }
  // Whether any pixel of the 64 x 64 cell's top-left 20 x 16 corner is white (a number).
  bool hasNumber(int c, int r, int dx = 0, int dy = 0) const {
    // `dx` and `dy` move the scan to where a number starts: the callers pass 4 for an undefined
    // tile's number and 2 for a trigger's.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 28; ++x)
        if (view().pixel(64 * c + dx + x, 64 * r + dy + y) == kWhite) return true;
    return false;
  }
  void turnTriggerMapOn() { menu(id::kUseTrigMap); }
};

TEST_F(MapView, SmallMapShowsGreyCellsAndCannotScroll) {
  resize(3, 2);
  // Pixel 222 lies in column 3, the first one beyond a map of three columns.
  EXPECT_EQ(view().pixel(3 * 64 + 30, 10), kOutside);
  EXPECT_EQ(view().pixel(10, 2 * 64 + 30), kOutside);
  EXPECT_EQ(view().pixel(30, 30), c64Palette[0]) << "tile 0 of empty characters on black";
  EXPECT_EQ(gadget(id::kMapSize).text, "Map size: 3 x 2");
  // Maximum 9 with page 10 and 5 with page 6: nothing to scroll.
  ui.userSets(window, id::kMapScrollX, 0);
  // The last position is maximum - page + 1, here 9 - 10 + 1 = 0, so the 5 does not stick.
  ui.setValue(window, id::kMapScrollX, 5);
  ui.setValue(window, id::kMapScrollY, 5);
  EXPECT_EQ(gadget(id::kMapScrollX).value, 0);
  EXPECT_EQ(gadget(id::kMapScrollY).value, 0);
  // A click on a grey cell changes nothing.
  editor.project().tileCount = 2;
  // Tile 1 is defined and differs from the zeros in the map, so a stray write would show.
  editor.state().selectedTile = 1;
  // Column 5 of row 0. Taken as a plain index, 5 would be cell (2, 1) of this 3 x 2 map, which is
  // why the loop looks at all six cells.
  pointAtMap(5 * 64 + 5, 5);
  click(id::kMapImage, gui::Click::Left);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(editor.project().mapData[i], 0);
}

// The maximum is the last column, but at least 9, so that a page of 10 always fits. The bar then
// stops at maximum - page + 1: for 300 columns 299 - 10 + 1 = 290.
TEST_F(MapView, ScrollRangesFollowTheMapSize) {
  struct Case {
    int width, maximum, reach;
  } cases[] = {{9, 9, 0}, {10, 9, 0}, {300, 299, 290}};
  for (const auto& c : cases) {
    resize(c.width, 6);
    EXPECT_EQ(gadget(id::kMapScrollX).maximum, c.maximum) << c.width;
    EXPECT_EQ(gadget(id::kMapScrollX).pageSize, 10);
    // Far beyond the end on purpose: the scroll bar itself has to stop at its reach.
    ui.userMoves(window, id::kMapScrollX, 100000);
    EXPECT_EQ(gadget(id::kMapScrollX).value, c.reach) << c.width;
  }
  // The loop hears of the new position and redraws with it.
  pass();
  // The last case leaves the bar at 290, and the state takes that over only in the pass.
  EXPECT_EQ(editor.state().scrollX, 290);
  EXPECT_EQ(gadget(id::kMapCoords).text, "Map coords:290,0");
}

TEST_F(MapView, UndefinedTileShowsItsNumberButNoTrigger) {
  resize(10, 6);
  // With 16 tiles, 0 to 15 are defined, so the 20 below is not. The trigger byte and the trigger
  // map are set so that a trigger number would be due on a defined tile.
  editor.project().tileCount = 16;
  editor.project().mapCell(1, 0) = 20;
  editor.project().trigCell(1, 0) = 7;
  turnTriggerMapOn();
  editor.views().map().redraw();
  // One pixel off the cell's diagonals, then its bottom right corner, which lies on one.
  EXPECT_EQ(view().pixel(64 + 40, 20), kUndefinedFill);
  EXPECT_EQ(view().pixel(64 + 63, 63), kUndefinedDiagonals);
  EXPECT_TRUE(hasNumber(1, 0, 4, 4));
  EXPECT_EQ(view().pixel(64 + 4, 4), 0u) << "the number's black box starts 4 pixels in";
}

TEST_F(MapView, TriggerNumbersShowOnlyWithTheTriggerMapOnAndNotHidden) {
  editor.project().trigCell(2, 1) = 255;
  editor.project().trigCell(3, 1) = 0;
  editor.views().map().redraw();
  EXPECT_FALSE(hasNumber(2, 1, 2, 2)) << "trigger map off";
  turnTriggerMapOn();
  editor.views().map().redraw();
  EXPECT_TRUE(hasNumber(2, 1, 2, 2));
  EXPECT_FALSE(hasNumber(3, 1, 2, 2)) << "trigger byte 0 is never drawn";
  // Ticks the box first; the click then makes the editor act on it.
  ui.userSets(window, id::kHideTrigs, 1);
  click(id::kHideTrigs);
  EXPECT_FALSE(hasNumber(2, 1, 2, 2));
}

TEST_F(MapView, GridAndHoverFrame) {
  // The left edge of column 1, then the top edge of row 4 (4 * 64 = 256).
  EXPECT_EQ(view().pixel(64, 300), kGrid);
  EXPECT_EQ(view().pixel(639, 256), kGrid);
  EXPECT_NE(view().pixel(639, 300), kGrid) << "no line along the right edge";
  pointAtMap(64 * 2 + 10, 64 + 10);
  // The pointer is in cell (2, 1), which starts at (128, 64). The frame is two pixels thick and
  // reaches one pixel into the next cells, to (192, 128).
  EXPECT_EQ(view().pixel(128, 64), gfx::rgb(240, 192, 240));
  EXPECT_EQ(view().pixel(192, 128), gfx::rgb(240, 192, 240)) << "outer frame is 65 x 65";
  EXPECT_EQ(view().pixel(129, 65), gfx::rgb(240, 192, 240));
  EXPECT_NE(view().pixel(130, 66), gfx::rgb(240, 192, 240));
  ui.userSets(window, id::kShowGrid, 0);
  click(id::kShowGrid);
  EXPECT_NE(view().pixel(64, 300), kGrid);
}

TEST_F(MapView, TheCharacterGridDotsTheLinesBetweenCharactersInsideEachCell) {
  constexpr gfx::Rgb kLight = gfx::rgb(200, 200, 200), kDark = gfx::rgb(48, 48, 48);
  // A copy, not a reference: `view()` returns the gadget's current image, which changes with each
  // redraw.
  const gfx::Image before = view();
  EXPECT_NE(view().pixel(64 + 16, 30), kLight);
  menu(id::kCharacterGrid);
  EXPECT_TRUE(ui.isMenuChecked(window, id::kCharacterGrid));
  // Lines at every 16 pixels inside a 4 x 4 tile's 64-pixel cell, light and dark by turns.
  for (int x : {16, 32, 48}) {
    // Along a line even pixels are light and odd ones dark; 64 + 30 and 64 + 31 keep that parity
    // for the horizontal lines.
    EXPECT_EQ(view().pixel(64 + x, 30), kLight) << x;
    EXPECT_EQ(view().pixel(64 + x, 31), kDark) << x;
    EXPECT_EQ(view().pixel(64 + 30 + 1, x), kDark) << x;
    EXPECT_EQ(view().pixel(64 + 30, x), kLight) << x;
  }
  EXPECT_EQ(view().pixel(64, 30), kGrid) << "the tile lines stay as they were";
  EXPECT_EQ(view().pixel(64 + 5, 5), before.pixel(64 + 5, 5)) << "the characters between the lines";
  // Without the tile grid the character lines stay.
  ui.userSets(window, id::kShowGrid, 0);
  click(id::kShowGrid);
  EXPECT_EQ(view().pixel(64 + 16, 30), kLight);
  // Column 64 is the tile's own edge, which belongs to the tile grid alone; with that off the tile
  // shows through.
  EXPECT_EQ(view().pixel(64, 30), c64Palette[0]) << "no dots along the cell's own edge";
  menu(id::kCharacterGrid);
  EXPECT_FALSE(ui.isMenuChecked(window, id::kCharacterGrid));
  EXPECT_EQ(view().pixel(64 + 16, 30), before.pixel(64 + 16, 30));
}

TEST_F(MapView, PaintAndPickInBothEditModes) {
  editor.project().tileCount = 3;
  editor.state().selectedTile = 2;
  pointAtMap(64 * 4 + 1, 64 * 3 + 1);
  click(id::kMapImage, gui::Click::Left);
  EXPECT_EQ(editor.project().mapCell(4, 3), 2);

  // Another tile is selected so that the pick has something to change.
  editor.state().selectedTile = 0;
  click(id::kMapImage, gui::Click::Right);
  EXPECT_EQ(editor.state().selectedTile, 2);
  EXPECT_EQ(ui.window(window).focus, id::kSelectedTileSpin);

  // A cell holding an undefined tile selects nothing.
  editor.project().mapCell(4, 3) = 9;
  // Tile 9 is undefined with three tiles, so the 2 picked before stays selected.
  click(id::kMapImage, gui::Click::Right);
  EXPECT_EQ(editor.state().selectedTile, 2);

  turnTriggerMapOn();
  ui.setValue(window, id::kEditTrigs, 1);
  click(id::kEditTrigs);
  EXPECT_TRUE(gadget(id::kCurrentTrigSpin).enabled);
  EXPECT_FALSE(gadget(id::kSelectedTileSpin).enabled);
  EXPECT_FALSE(ui.isMenuEnabled(window, id::kMakeBrush));
  ui.userSets(window, id::kCurrentTrigSpin, 42);
  click(id::kCurrentTrigSpin);
  // The pointer still rests on cell (4, 3), where the tile was painted above.
  click(id::kMapImage, gui::Click::Left);
  EXPECT_EQ(editor.project().trigCell(4, 3), 42);
  EXPECT_EQ(editor.project().mapCell(4, 3), 9) << "trigger editing leaves the map alone";
  EXPECT_EQ(view().pixel(64 * 4, 64 * 3 + 20), gfx::rgb(192, 240, 240)) << "frame of trigger editing";

  // Differs from the 42 just placed, so the pick shows.
  editor.project().trigCell(0, 0) = 17;
  pointAtMap(5, 5);
  click(id::kMapImage, gui::Click::Right);
  EXPECT_EQ(editor.state().currentTrig, 17);
  EXPECT_EQ(gadget(id::kCurrentTrigSpin).value, 17);
}

TEST_F(MapView, BrushStateSurvivesTriggerEditingOnlyWhenStamping) {
  turnTriggerMapOn();
  // Set by hand, as no brush is captured in this test; "Use Brush" is expected to be enabled again
  // after each round.
  editor.state().brushCaptured = true;
  for (BrushState saved : {BrushState::Stamping, BrushState::AwaitingBottomRight}) {
    // Set anew each round, since the switch to trigger editing and back changes the brush state.
    editor.state().useBrush = true;
    editor.state().brushState = saved;
    ui.setValue(window, id::kEditTrigs, 1);
    click(id::kEditTrigs);
    EXPECT_EQ(editor.state().brushState, BrushState::Painting);
    EXPECT_FALSE(gadget(id::kUseBrush).enabled);
    ui.setValue(window, id::kEditMap, 1);
    click(id::kEditMap);
    // Stamping comes back as it was, while a brush with only its first corner set is dropped and
    // painting goes on.
    EXPECT_EQ(editor.state().brushState, saved == BrushState::Stamping ? saved : BrushState::Painting);
    EXPECT_TRUE(gadget(id::kUseBrush).enabled);
  }
}

TEST_F(MapView, ResetEndsBrushModeAndReturnsToTheTopLeft) {
  resize(50, 50);
  // With 50 columns and 10 in view the bar reaches 40, so 12 is a valid position for the reset to
  // undo.
  ui.userMoves(window, id::kMapScrollX, 12);
  pass();
  editor.state().brushState = BrushState::AwaitingBottomRight;
  editor.state().useBrush = true;
  editor.mapEditing().resetMapView();
  EXPECT_EQ(editor.state().scrollX, 0);
  // No pass runs between the reset and these checks: `resetMapView` has to update the gadgets
  // itself.
  EXPECT_EQ(gadget(id::kMapScrollX).value, 0);
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);
  EXPECT_EQ(gadget(id::kUseBrush).value, 0);
  EXPECT_FALSE(gadget(id::kUseBrush).enabled);
}

}  // namespace
}  // namespace editor
