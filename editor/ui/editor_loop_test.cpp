// The editor's loop: quitting, pointer tracking, pages, strips, dispatch and the About window.
#include <gtest/gtest.h>

#include "editor/ui/settings.h"
#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

using Kind = gui::FakeToolkit::Kind;
using testing::EditorFixture;

class EditorLoop : public EditorFixture {};

// Both halves go through confirmQuit(). A No ends it at the first question, so changesMayGo() is
// not reached.
TEST_F(EditorLoop, QuitAsksAndNoKeepsGoing) {
  // Queued before the event, because the question is asked inside the very pass that handles it.
  ui.answerMessage(gui::Answer::No);
  EXPECT_TRUE(menu(id::kQuit));
  // loopPass() clears the flag after a No; left set, it would bring the question back on the next
  // pass.
  EXPECT_FALSE(editor.state().quitRequested);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0], "   Quit Mosaiker - Are You Sure?");
  EXPECT_EQ(ui.dialogs()[0].title, "Mosaiker");
  EXPECT_EQ(ui.dialogs()[0].buttons, gui::Buttons::YesNo);

  // The close box asks the same question; Yes ends the loop.
  ui.answerMessage(gui::Answer::Yes);
  ui.queueEvent({gui::EventKind::Close, window});
  EXPECT_FALSE(pass());
  // One question for each attempt: the document is unchanged, so changesMayGo() adds none after
  // the Yes.
  EXPECT_EQ(ui.messages().size(), 2u);
}

TEST_F(EditorLoop, PointerTrackingRedrawsOnlyWhenTheCellChanges) {
  pointAtMap(70, 10);  // view cell (1, 0)
  // Counted after the first move, so the checks below are relative to it. Map cells are 64 pixels
  // wide here: x 70 and 120 both fall in column 1, x 130 in column 2.
  const int shows = mapShows();
  EXPECT_EQ(gadget(id::kMousePosition).text, "Mouse position: 1,0");
  pointAtMap(120, 60);  // still cell (1, 0)
  pass();
  EXPECT_EQ(mapShows(), shows);
  pointAtMap(130, 70);  // cell (2, 1)
  // No pass() is needed before this check, as pointAtMap() has already run one.
  EXPECT_EQ(mapShows(), shows + 1);
  EXPECT_EQ(editor.views().map().hover().cell, (gui::Point{2, 1}));
  EXPECT_TRUE(editor.views().map().hover().shown);
  EXPECT_EQ(gadget(id::kMousePosition).text, "Mouse position: 2,1");

  ui.movePointerOff();
  pass();
  // Leaving the map costs one redraw, which takes the hover frame away.
  EXPECT_EQ(mapShows(), shows + 2);
  EXPECT_FALSE(editor.views().map().hover().shown);
  EXPECT_EQ(editor.views().map().hover().cell, (gui::Point{50, 50}));
  pass();
  EXPECT_EQ(mapShows(), shows + 2) << "once hidden, nothing more to redraw";

  // 384 / 64 is row 6, one past the rows 0 to 5 of the 384-pixel view. The frame was already
  // hidden, so the count stays.
  pointAtMap(10, 384);  // the row below the view: stored, but no frame and no redraw
  EXPECT_EQ(editor.views().map().hover().cell, (gui::Point{0, 6}));
  EXPECT_FALSE(editor.views().map().hover().shown);
  EXPECT_EQ(mapShows(), shows + 2);
}

TEST_F(EditorLoop, TilePageHoverIsTrackedOnlyWhileItsPageIsShown) {
  ui.movePointerTo(window, id::kTileEditorImage, {40, 100});
  pass();
  EXPECT_EQ(editor.views().tileEditor().hover().cell, (gui::Point{1, 1})) << "page 0 shown: untouched";
  ui.switchPage(window, id::kPanel, 1);
  pass();
  // trackPointer() runs after the event is taken and goes by the panel's current value, so the new
  // page is tracked within the same pass.
  EXPECT_EQ(editor.views().tileEditor().hover().cell, (gui::Point{1, 3}));
  ui.movePointerTo(window, id::kCharEditorImage, {127, 0});
  pass();
  EXPECT_EQ(editor.views().charEditor().hover().cell, (gui::Point{7, 0}));
  EXPECT_FALSE(editor.views().tileEditor().hover().shown);
  // One past the last cell, 3, in both directions of a 4x4 tile, so it matches no real cell.
  EXPECT_EQ(editor.views().tileEditor().hover().cell, (gui::Point{4, 4}));
}

TEST_F(EditorLoop, PageChangeLoadsTheSpinsOfTheNewPage) {
  editor.project().background = 9;
  editor.state().selectedTile = 0;
  ui.switchPage(window, id::kPanel, 1);
  pass();
  EXPECT_EQ(gadget(id::kBackgroundSpin).value, 9);
  // Typed without a Gadget event, so selectedTile stays 0 and the refresh on the page change shows
  // that again.
  ui.userSets(window, id::kSelectedTileSpin, 1);
  ui.switchPage(window, id::kPanel, 0);
  pass();
  EXPECT_EQ(gadget(id::kSelectedTileSpin).value, 0);
}

TEST_F(EditorLoop, StripScrollBarsFollowEachOther) {
  editor.project().tileCount = 20;
  // Writing through project() bypasses the document's listener, so the gadgets have to be brought
  // up to date by hand.
  editor.views().redrawAll();
  ui.userMoves(window, id::kMapStripScroll, 4);
  pass();
  EXPECT_EQ(gadget(id::kTileStripScroll).value, 4);
  EXPECT_EQ(editor.state().stripScroll, 4);
  ui.userMoves(window, id::kTileStripScroll, 2);
  pass();
  EXPECT_EQ(gadget(id::kMapStripScroll).value, 2);
  EXPECT_EQ(editor.state().stripScroll, 2);
}

TEST_F(EditorLoop, DispatchGoesByIdentifierAndEventType) {
  EXPECT_EQ(editor.state().showGrid, true);
  ui.userSets(window, id::kShowGrid, 0);
  click(id::kShowGrid);
  EXPECT_FALSE(editor.state().showGrid);
  // A map click reaches the map only as a left or right click.
  editor.state().selectedTile = 0;
  // Tile 1 exists only once there are two tiles, so the count is raised before it is selected.
  editor.project().tileCount = 2;
  editor.state().selectedTile = 1;
  pointAtMap(10, 10);
  click(id::kMapImage, gui::Click::LeftDouble);
  EXPECT_EQ(editor.project().mapCell(0, 0), 0);
  click(id::kMapImage, gui::Click::Left);
  EXPECT_EQ(editor.project().mapCell(0, 0), 1);
  // Events of another window are not the main window's.
  ui.queueEvent({gui::EventKind::Menu, window + 1, id::kQuit});
  // The overview window is closed, so the event belongs to neither window and loopPass() drops the
  // Quit.
  EXPECT_TRUE(pass());
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(EditorLoop, AboutWindowRunsItsOwnLoopAndOpensTheLink) {
  ui.queueEvent({gui::EventKind::Menu, window, id::kAbout});
  // The About window does not exist yet, but its events must be queued before the pass that opens
  // it, so its identifier is predicted as the next one.
  const gui::WindowId about = ui.lastWindow() + 1;
  ui.queueEvent({gui::EventKind::Gadget, about, id::kAboutLink, gui::Click::Left});
  ui.queueEvent({gui::EventKind::Menu, window, id::kQuit});  // taken by the About loop, ignored
  ui.queueEvent({gui::EventKind::Close, window});            // the main close box closes About only
  // A single pass covers all four events, because the About window's loop runs inside the menu
  // command. The Close is used up there, so this pass does not end the editor.
  EXPECT_TRUE(pass());
  const auto& w = ui.window(about);
  EXPECT_EQ(w.spec.title, "Mosaiker");
  EXPECT_EQ(w.spec.clientWidth, 250);
  EXPECT_EQ(w.spec.clientHeight, 100);
  EXPECT_FALSE(w.open);
  EXPECT_EQ(ui.gadget(about, id::kAboutText).text, "Mosaiker V1.10 by Odran / Vintrix");
  EXPECT_EQ(ui.gadget(about, id::kAboutLink).text, "Click For Latest Version / Documentation");
  EXPECT_EQ(ui.openedUrls(), (std::vector<std::string>{kWebPageAddress}));
  EXPECT_TRUE(ui.messages().empty()) << "the Quit inside About was ignored";
  EXPECT_FALSE(editor.state().quitRequested);
}

}  // namespace
}  // namespace editor
