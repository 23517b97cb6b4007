// The controls that show the document and the editor's state follow both, whoever changed them.
#include <string>

#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

// Document changes are expected in the gadgets at once, with no pass between; changes to
// EditorState are expected only after pass().
class ControlsViewTest : public testing::EditorFixture {
 protected:
  // One step on the document as any command makes it.
  void changeFields() {
    // The step lives until this method returns and spans all four setters, so a single undo takes
    // them back together.
    const Edit step(editor.document(), "Fields", Place{});
    editor.document().setSharedColours(7, 8, 9);
    editor.document().setHiResOnly(true);
    editor.document().setTrigMapOn(true);
    editor.document().setMapSize(30, 20);
  }
  struct Fields {
    int background, multicolour0, multicolour1, hiResOnly, maximumX, maximumY;
    bool multicolourSpin, trigMenu, hideTrigs;
    std::string size;
    bool operator==(const Fields&) const = default;
  };
  // The values fill Fields by position, so their order has to follow the members there and in the
  // expected value of the test below.
  Fields shown() const {
    return {gadget(id::kBackgroundSpin).value,  gadget(id::kMulticolour0Spin).value,
            gadget(id::kMulticolour1Spin).value, gadget(id::kHiResOnly).value,
            gadget(id::kMapScrollX).maximum,    gadget(id::kMapScrollY).maximum,
            gadget(id::kMulticolour0Spin).enabled, ui.isMenuChecked(window, id::kUseTrigMap),
            gadget(id::kHideTrigs).enabled,     gadget(id::kMapSize).text};
  }
};

TEST_F(ControlsViewTest, ADocumentChangeShowsAsItIsAnnouncedAndUndoShowsTheControlsAsTheyWere) {
  const Fields before = shown();
  changeFields();
  // The scroll bars' maxima are the last column and row, 30 - 1 = 29 and 20 - 1 = 19. Hi-res only
  // switches the multicolour spin off, hence the first false.
  const Fields after{7, 8, 9, 1, 29, 19, false, true, true, "Map size: 30 x 20"};
  EXPECT_EQ(shown(), after) << "without a pass";
  menu(id::kUndo);
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(ui.window(window).menuItems.at(id::kRedo).text, "Redo Fields");
  menu(id::kRedo);
  EXPECT_EQ(shown(), after);
}

TEST_F(ControlsViewTest, TheStateShowsAfterThePassThatChangedIt) {
  // With 20 tiles and 40 columns, the selected tile 12 and scroll position 5 set below stay within
  // the project.
  editor.project().tileCount = 20;
  editor.project().mapWidth = 40;
  editor.document().setTrigMapUnrecorded(true);
  editor.views().redrawAll();
  EditorState& s = editor.state();
  s.selectedTile = 12;
  s.stripScroll = 12;
  s.scrollX = 5;
  s.copyCharTarget = 42;
  s.editTrigs = true;
  s.currentTrig = 3;
  // All three brush flags are on, so that only trigger editing can be what disables the brush
  // control further down.
  s.brushCaptured = s.useBrush = s.useBrushOffered = true;
  s.tool = Tool::Fill;
  s.copiedChar = CharShape{};
  s.projectFile = "/somewhere/level.msk";
  pass();
  EXPECT_EQ(gadget(id::kSelectedTileSpin).value, 12);
  // Both strips' scroll bars follow the one stripScroll value.
  EXPECT_EQ(gadget(id::kMapStripScroll).value, 12);
  EXPECT_EQ(gadget(id::kTileStripScroll).value, 12);
  EXPECT_EQ(gadget(id::kMapScrollX).value, 5);
  EXPECT_EQ(gadget(id::kCopyCharTarget).value, 42);
  EXPECT_EQ(gadget(id::kEditTrigs).value, 1);
  EXPECT_EQ(gadget(id::kEditMap).value, 0);
  EXPECT_EQ(gadget(id::kCurrentTrigSpin).value, 3);
  EXPECT_TRUE(gadget(id::kCurrentTrigSpin).enabled);
  EXPECT_FALSE(gadget(id::kSelectedTileSpin).enabled);
  EXPECT_EQ(gadget(id::kUseBrush).value, 1);
  EXPECT_FALSE(gadget(id::kUseBrush).enabled) << "not while editing trigger bytes";
  EXPECT_FALSE(ui.isMenuEnabled(window, id::kMakeBrush));
  EXPECT_TRUE(ui.isMenuChecked(window, id::kFloodFill));
  EXPECT_TRUE(ui.isMenuEnabled(window, id::kPasteCharacter));
  EXPECT_EQ(ui.window(window).spec.title, std::string(kMainTitle) + " - level.msk");

  // Nothing about the brush or the tile is set again here: leaving trigger editing alone has to
  // enable their controls.
  s.returnToMapEditing();
  pass();
  EXPECT_EQ(gadget(id::kEditMap).value, 1);
  EXPECT_TRUE(gadget(id::kUseBrush).enabled);
  EXPECT_TRUE(gadget(id::kSelectedTileSpin).enabled);
}

TEST_F(ControlsViewTest, ASpinTypedIntoKeepsItsTextWhileOtherStateChanges) {
  ui.userTypes(window, id::kCopyCharTarget, "300");
  // None of these fields is the copy target, so the pass has no reason to set that spin and
  // overwrite the typed 300.
  editor.state().selectedChar = 0;
  editor.state().scrollX = 0;
  editor.state().selectedTile = 0;
  editor.state().showGrid = false;
  pass();
  EXPECT_EQ(gadget(id::kCopyCharTarget).text, "300");
  // The user's own value comes back as the state.
  ui.userMoves(window, id::kCopyTileTarget, 17);
  pass();
  EXPECT_EQ(editor.state().copyTileTarget, 17);
}

TEST_F(ControlsViewTest, UndoAtAnotherScrollPositionDrawsTheMapOnce) {
  editor.project().mapWidth = 30;
  editor.project().tileCount = 3;
  editor.mapEditing().resetMapView();
  ui.userMoves(window, id::kMapScrollX, 7);
  pass();
  editor.state().selectedTile = 2;
  // A map cell is 64 pixels wide here, so x = 133 falls in view column 2, which at scroll position
  // 7 is map column 9.
  pointAtMap(64 * 2 + 5, 5);
  click(id::kMapImage, gui::Click::Left);
  ASSERT_EQ(editor.project().mapCell(9, 0), 2);
  // Scrolling away first makes the undo change both the scroll position and a cell, which could
  // otherwise cost two drawings.
  ui.userMoves(window, id::kMapScrollX, 0);
  pass();
  // Counted after the pass, so that the drawing for the scroll back to 0 is not included.
  const int drawn = mapShows();
  menu(id::kUndo);
  EXPECT_EQ(editor.project().mapCell(9, 0), 0);
  EXPECT_EQ(gadget(id::kMapScrollX).value, 7);
  EXPECT_EQ(gadget(id::kMapCoords).text, "Map coords:7,0");
  EXPECT_EQ(mapShows(), drawn + 1) << "the scroll position and the undone cell in one drawing";
}

}  // namespace
}  // namespace editor
