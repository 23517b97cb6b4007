/*
 * Drives a started editor on the fake toolkit to check tile selection, the two tile strips, tile
 * copying, the tile count and clicks in the tile editor. Tests write project data directly, then
 * act as the user through the fixture's click and menu, which queue an event and run one loop
 * pass. Results are read from the project, the editor state, gadget texts and values, and pixels
 * of the drawn images. Answers to dialogs must be queued before the click that opens them.
 */
#include <gtest/gtest.h>

#include "editor/data/palette.h"
#include "editor/data/renderers.h"
#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

constexpr gfx::Rgb kFrame = gfx::rgb(255, 192, 255);

class TileEditor : public testing::EditorFixture {
 protected:
  // Writes the count straight into the project, with no command, prompt or undo step, so the views
  // must be redrawn here to catch up.
  void setTileCount(int count) {
    editor.project().tileCount = static_cast<std::uint16_t>(count);
    editor.views().redrawAll();
  }
  std::string caption(int slot) const { return gadget(id::kFirstSlotCaption + slot).text; }
  const gfx::Image& strip() const { return *gadget(id::kTileStrip).image; }
  // Slots are 64 pixels wide, so slot 2 puts the pointer at x = 138. No loop pass runs here; the
  // click that follows runs it.
  void pointAtSlot(int stripId, int slot) { ui.movePointerTo(window, stripId, {64 * slot + 10, 10}); }
};

// A slot shows tile scroll + slot - 5. At scroll 0, slot 5 holds tile 0 and slot 7 tile 2, which
// leaves slots 4 and 8 as the nearest empty ones on either side.
TEST_F(TileEditor, StripWithThreeTilesShowsThemInSlotsFiveToSeven) {
  setTileCount(3);
  EXPECT_EQ(gadget(id::kTileStripScroll).maximum, 7);
  ui.setValue(window, id::kTileStripScroll, 3);
  EXPECT_EQ(gadget(id::kTileStripScroll).value, 0) << "the strip cannot move";
  for (int slot : {0, 4, 8, 9}) {
    EXPECT_EQ(caption(slot), " ") << slot;
    EXPECT_EQ(strip().pixel(64 * slot + 20, 10), kUndefinedFill) << slot;
  }
  EXPECT_EQ(caption(5), "Tile 0:");
  EXPECT_EQ(caption(7), "Tile 2:");
  EXPECT_EQ(strip().pixel(64 * 5 + 1, 1), kFrame) << "the selected tile is framed";
  EXPECT_EQ(strip().pixel(64 * 6, 30), gfx::rgb(80, 80, 80)) << "other tiles have a separator";
  EXPECT_EQ(gadget(id::kMapStrip).image, gadget(id::kTileStrip).image) << "one image in both strips";
}

// Both ends of the range are tried with the step that would leave it: next at tile 255 and
// previous at tile 0.
TEST_F(TileEditor, SelectionStaysInRangeAndMovesTheStrip) {
  setTileCount(256);
  editor.state().selectedTile = 255;
  menu(id::kNextTileKey);
  EXPECT_EQ(editor.state().selectedTile, 255);
  editor.state().selectedTile = 0;
  click(id::kPreviousTile);
  EXPECT_EQ(editor.state().selectedTile, 0);

  editor.state().selectedTile = 253;
  click(id::kNextTile);  // tile 254: the strip goes to its highest position
  EXPECT_EQ(editor.state().stripScroll, 251);
  EXPECT_EQ(gadget(id::kMapStripScroll).value, 251);
  // Scroll 251 puts tile 251 + 8 - 5 = 254 in slot 8, so the selected tile is still on show
  // although the strip could not bring it to slot 5.
  EXPECT_EQ(caption(8), "Tile 254:");
  EXPECT_EQ(gadget(id::kSelectedTileCaption).text, "Selected Tile:254");
  EXPECT_EQ(gadget(id::kSelectedTileSpin).value, 254);
  pass();
  EXPECT_EQ(editor.state().stripScroll, 251) << "the loop sees no change to sync";

  // Slot 2 at scroll 251 holds tile 251 + 2 - 5 = 248.
  pointAtSlot(id::kMapStrip, 2);
  click(id::kMapStrip, gui::Click::Left);
  EXPECT_EQ(editor.state().selectedTile, 248);
  EXPECT_EQ(editor.state().stripScroll, 251) << "a click does not scroll";
}

TEST_F(TileEditor, AClickInEitherStripSelectsOnlyATileThatExists) {
  setTileCount(3);  // slots 5 to 7 hold tiles 0 to 2
  // The order matters, as each case starts from the selection the one before it left. The first
  // two select tiles 2 and 1; the other four point at empty slots, so tile 1 must stay.
  const struct {
    int strip, slot, selected;
  } cases[] = {
      {id::kMapStrip, 7, 2}, {id::kTileStrip, 6, 1}, {id::kMapStrip, 4, 1},
      {id::kTileStrip, 8, 1}, {id::kTileStrip, 0, 1}, {id::kMapStrip, 9, 1},
  };
  for (const auto& c : cases) {
    pointAtSlot(c.strip, c.slot);
    click(c.strip, gui::Click::Left);
    EXPECT_EQ(editor.state().selectedTile, c.selected) << c.strip << " slot " << c.slot;
  }
}

TEST_F(TileEditor, CopyTileAddsClearedTilesUpToTheDestination) {
  setTileCount(16);
  editor.project().tileCell(0, 1, 2) = 7;
  // At 16 cells a tile, tile 18 starts at byte 288. It lies between the old count of 16 and the
  // destination 20, so the copy adds it without writing tile 0's characters into it.
  editor.project().tileData[18 * 16] = 99;  // stale bytes of a tile that will be added
  ui.userSets(window, id::kCopyTileTarget, 20);
  pass();  // the first pass frames the hovered cell
  const int shownBefore = mapShows();
  click(id::kCopyTile);
  EXPECT_EQ(mapShows(), shownBefore + 1) << "the views redraw once for the whole copy";
  EXPECT_EQ(editor.project().tileCount, 21);
  EXPECT_EQ(editor.project().tileData[18 * 16], 0) << "added tiles are cleared";
  EXPECT_EQ(editor.project().tileCell(20, 1, 2), 7);
  // The target moves on by one after a copy, from 20 to 21.
  EXPECT_EQ(gadget(id::kCopyTileTarget).value, 21);

  // A number typed beyond the spin's range reaches the copy as typed and is refused.
  for (const char* typed : {"300", "-1"}) {
    ui.userTypes(window, id::kCopyTileTarget, typed);
    click(id::kCopyTile);
  }
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Invalid Destination Tile", "Invalid Destination Tile"}));
  EXPECT_EQ(ui.dialogs().back().title, "Error");
  EXPECT_EQ(editor.project().tileCount, 21);
  EXPECT_EQ(editor.project().tileCell(0, 1, 2), 7) << "tile 0 untouched";
}

TEST_F(TileEditor, SelectedTileSpinNeverSelectsAMissingTile) {
  setTileCount(0);  // as after loading an empty tile file
  EXPECT_EQ(gadget(id::kSelectedTileSpin).maximum, 0) << "the spin's range never drops below its minimum";
  ui.userSets(window, id::kSelectedTileSpin, 0);
  click(id::kSelectedTileSpin);
  EXPECT_EQ(editor.state().selectedTile, 0);
  EXPECT_EQ(gadget(id::kSelectedTileCaption).text, "Selected Tile:0");
}

// Two map cells hold tile 15, yet each click on minus brings one question, which names the first
// of them, (3,0).
TEST_F(TileEditor, RemovingATileTheMapUsesAsksOnceAndNoKeepsIt) {
  setTileCount(16);
  editor.project().mapCell(3, 0) = 15;
  editor.project().mapCell(7, 2) = 15;
  editor.state().selectedTile = 15;
  ui.answerMessage(gui::Answer::No);
  click(id::kTileCountMinus);
  EXPECT_EQ(editor.project().tileCount, 16);
  ui.answerMessage(gui::Answer::Yes);
  click(id::kTileCountMinus);
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Map coord (3,0) contains tile 15. Continue?",
                                                     "Map coord (3,0) contains tile 15. Continue?"}));
  EXPECT_EQ(ui.dialogs()[0].title, "Warning");
  EXPECT_EQ(editor.project().tileCount, 15);
  // The selected tile was the one removed, so the selection falls back to the new last tile, 15 -
  // 1 = 14.
  EXPECT_EQ(editor.state().selectedTile, 14);
  EXPECT_EQ(editor.project().mapCell(7, 2), 15) << "the map keeps the number";
}

TEST_F(TileEditor, CountPromptAsksUntilValidAndRestoresOldTiles) {
  setTileCount(8);
  editor.project().tileCell(6, 0, 0) = 42;
  // The prompt takes these in turn: 0 and 257 are out of range and the empty answer is refused, so
  // the fourth dialog's 4 ends the loop.
  for (const char* answer : {"0", "257", "", "4"}) ui.answerInput(answer);
  click(id::kTileCount);
  EXPECT_EQ(editor.project().tileCount, 4);
  EXPECT_EQ(ui.dialogs().size(), 4u);
  EXPECT_EQ(ui.dialogs()[0].text, "Enter number of tiles required (1-256)");
  EXPECT_EQ(ui.dialogs()[0].title, "Mosaiker");
  EXPECT_EQ(gadget(id::kTileCount).text, "Tile Count:4");
  // A leading $ is accepted in the number.
  ui.answerInput("$8");
  click(id::kTileCount);
  EXPECT_EQ(editor.project().tileCount, 8);
  // Lowering the count leaves the bytes of tiles 4 to 7 in place. This differs from copying a
  // tile, which clears the tiles it adds.
  EXPECT_EQ(editor.project().tileCell(6, 0, 0), 42) << "raising the count brings tiles back as they were";
}

TEST_F(TileEditor, ClicksPlaceAndPickCharactersInTheSelectedTile) {
  editor.project().charCount = 10;
  editor.state().selectedChar = 9;
  ui.switchPage(window, id::kPanel, 1);
  pass();
  // Tile editor cells are 32 pixels wide here, so pixel (101, 69) lies in column 3, row 2, which
  // tileCell names as (0, 2, 3).
  ui.movePointerTo(window, id::kTileEditorImage, {32 * 3 + 5, 32 * 2 + 5});
  click(id::kTileEditorImage, gui::Click::Left);
  EXPECT_EQ(editor.project().tileCell(0, 2, 3), 9);
  const gfx::Image& view = *gadget(id::kTileEditorImage).image;
  EXPECT_EQ(view.pixel(96, 64), kFrame) << "hover frame on the clicked cell";
  EXPECT_EQ(view.pixel(97, 65), 0u);
  EXPECT_EQ(view.pixel(32, 10), gfx::rgb(48, 48, 48)) << "grid";

  // Another character is selected first, so that the 9 expected below can come only from the right
  // click.
  editor.state().selectedChar = 0;
  click(id::kTileEditorImage, gui::Click::Right);
  EXPECT_EQ(editor.state().selectedChar, 9);
  // With 10 characters defined, 200 names none of them.
  editor.project().tileCell(0, 2, 3) = 200;  // undefined: picks nothing
  click(id::kTileEditorImage, gui::Click::Right);
  EXPECT_EQ(editor.state().selectedChar, 9);
}

TEST_F(TileEditor, RightClickOnTheMapSelectsTheTileEverywhere) {
  setTileCount(30);
  editor.project().mapCell(1, 1) = 25;
  // Map cells are 64 pixels wide here, so pixel (69, 69) lies in cell (1, 1).
  pointAtMap(64 + 5, 64 + 5);
  click(id::kMapImage, gui::Click::Right);
  EXPECT_EQ(editor.state().selectedTile, 25);
  EXPECT_EQ(gadget(id::kSelectedTileSpin).value, 25);
  // Unlike a click in a strip, picking from the map scrolls the strips, which brings tile 25 to
  // slot 5.
  EXPECT_EQ(editor.state().stripScroll, 25);
  EXPECT_EQ(caption(5), "Tile 25:");
}

}  // namespace
}  // namespace editor
