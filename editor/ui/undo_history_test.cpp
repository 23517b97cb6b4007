/*
 * Plays clicks, drags, keys and menu commands into a running editor and checks what undo and redo
 * make of the document, the views, the controls and the window title. Most tests take a snapshot
 * of the document, change it as a user would, undo, and compare the bytes. A drag has a fixed
 * order: point, press, click, move, release, then a pass that lets the editor see the release and
 * close the step. Answers to dialogs are queued before the command that asks for them. Map cells
 * are 64 pixels wide and high here, so adding 5 to a multiple of 64 points just inside a cell.
 */
#include <vector>

#include <gtest/gtest.h>

#include "editor/ui/testing/undo_fixture.h"

namespace editor {
namespace {

using Undo = testing::UndoFixture;

TEST_F(Undo, KeysUndoAndRedoAndTheViewsShowTheRestoredDocument) {
  // Returns a copy of the pixels, so that a picture taken earlier stays as it was while the view
  // is redrawn.
  const auto shown = [&] {
    const auto pixels = editor.views().map().image().pixels();
    return std::vector<gfx::Rgb>(pixels.begin(), pixels.end());
  };
  // The pointer is placed before the first picture is taken: the frame around the hovered cell is
  // then in every picture, and only the painted tile makes a difference.
  pointAt(id::kMapImage, 5, 5);
  const auto before = shown();
  editor.state().selectedTile = 1;
  click(id::kMapImage, gui::Click::Left);
  const auto painted = shown();
  ASSERT_NE(painted, before);
  menu(ui.window(window).shortcuts.at("Ctrl+Z"));
  EXPECT_EQ(editor.project().mapCell(0, 0), 0);
  EXPECT_EQ(shown(), before);
  for (const char* redoKey : {"Ctrl+Shift+Z", "Ctrl+Y"}) {
    menu(ui.window(window).shortcuts.at(redoKey));
    EXPECT_EQ(editor.project().mapCell(0, 0), 1);
    EXPECT_EQ(shown(), painted);
    // Takes the redo back, so that the second redo key also has something to redo.
    menu(id::kUndo);
  }
}

TEST_F(Undo, UndoAndRedoSetTheControlsBackToTheDocument) {
  tilePage();
  // userSets() changes the control's value and click() then tells the editor about it. The two
  // pairs make two steps, which is why two undos follow.
  ui.userSets(window, id::kBackgroundSpin, 6);
  click(id::kBackgroundSpin);
  ui.userSets(window, id::kHiResOnly, 1);
  click(id::kHiResOnly);
  ASSERT_EQ(editor.project().background, 6);
  ASSERT_TRUE(editor.project().hiResOnly);
  const auto controls = [this] {
    return std::vector<int>{gadget(id::kBackgroundSpin).value, gadget(id::kHiResOnly).value,
                            gadget(id::kMulticolour0Spin).enabled ? 1 : 0};
  };
  // Background 6, hi-res ticked, and the multicolour spin disabled, since hi-res only leaves it
  // without use. The last value shows that undo restores what is enabled too, not just the values.
  EXPECT_EQ(controls(), (std::vector<int>{6, 1, 0}));
  menu(id::kUndo);
  menu(id::kUndo);
  EXPECT_EQ(controls(), (std::vector<int>{0, 0, 1}));
  menu(id::kRedo);
  menu(id::kRedo);
  EXPECT_EQ(controls(), (std::vector<int>{6, 1, 0}));
}

TEST_F(Undo, GoesBackToWhereTheChangeWasMade) {
  // The view shows 10 columns, so a map 10 wide has nowhere to scroll. Widening it to 30 and
  // resetting the view gives the scroll bar room to reach 7.
  editor.project().mapWidth = 30;
  editor.mapEditing().resetMapView();
  ui.userMoves(window, id::kMapScrollX, 7);
  pass();
  editor.state().selectedTile = 2;
  // Pixel 64 * 2 + 5 = 133 lies in view column 2; with the view scrolled by 7 that is map column
  // 9.
  pointAt(id::kMapImage, 64 * 2 + 5, 5);
  click(id::kMapImage, gui::Click::Left);
  ASSERT_EQ(editor.project().mapCell(9, 0), 2);
  // Moves away in both respects, scroll position and page, so that the undo has to bring back each
  // of them.
  ui.userMoves(window, id::kMapScrollX, 0);
  pass();
  tilePage();
  menu(id::kUndo);
  EXPECT_EQ(editor.project().mapCell(9, 0), 1);
  EXPECT_EQ(gadget(id::kPanel).value, kMapPage);
  EXPECT_EQ(gadget(id::kMapScrollX).value, 7);
  EXPECT_EQ(editor.state().scrollX, 7);
}

TEST_F(Undo, NewProjectAndLoadProjectStartAFreshHistory) {
  const std::string project = file("p.msk", encodeProject(editor.project(), false));
  pointAt(id::kMapImage, 5, 5);
  editor.state().selectedTile = 2;
  click(id::kMapImage, gui::Click::Left);
  ASSERT_TRUE(ui.isMenuEnabled(window, id::kUndo));
  ui.answerMessage(gui::Answer::Discard);
  ui.answerInput("level");
  menu(id::kNewProject);
  const std::vector<std::uint8_t> fresh = snapshot();
  EXPECT_FALSE(ui.isMenuEnabled(window, id::kUndo));
  // The command is sent although its item is disabled, and with no history it must leave the new
  // project untouched.
  menu(id::kUndo);
  EXPECT_EQ(snapshot(), fresh);

  ui.answerFile(project);
  menu(id::kLoadProject);
  EXPECT_FALSE(ui.isMenuEnabled(window, id::kUndo));
  EXPECT_EQ(ui.window(window).menuItems.at(id::kUndo).text, "Undo");
}

// New Project asks twice, and cancelling the second question has to cancel the whole command, even
// after Discard was answered to the first. Clearing the document or the history before the name is
// known would fail here.
TEST_F(Undo, CancelOnNewProjectsNameKeepsTheDocumentAndItsHistory) {
  const std::vector<std::uint8_t> start = snapshot();
  pointAt(id::kMapImage, 5, 5);
  editor.state().selectedTile = 2;
  click(id::kMapImage, gui::Click::Left);
  // Set by hand as a mark: a reset of the editor's state would clear it.
  editor.state().brushCaptured = true;
  const std::vector<std::uint8_t> painted = snapshot();
  ui.answerMessage(gui::Answer::Discard);
  ui.cancelInput();
  menu(id::kNewProject);
  EXPECT_EQ(snapshot(), painted);
  EXPECT_EQ(editor.project().name, "New");
  EXPECT_TRUE(editor.state().brushCaptured);
  ASSERT_TRUE(ui.isMenuEnabled(window, id::kUndo));
  menu(id::kUndo);
  EXPECT_EQ(snapshot(), start);
}

TEST_F(Undo, DraggingPaintsEveryCellOnTheWayAsOneStep) {
  const std::vector<std::uint8_t> start = snapshot();
  editor.state().selectedTile = 2;
  pointAt(id::kMapImage, 5, 5);
  ui.pressLeft();
  click(id::kMapImage, gui::Click::Left);
  // One sample at the far corner: the cells between are filled in, the ones aside untouched.
  pointAt(id::kMapImage, 64 * 9 + 5, 64 * 3 + 5);
  ui.releaseLeft();
  pass();
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 6; ++y) {
      // Adding 4 before dividing by 9 rounds to the nearest row: x = 1 gives 7 / 9 = 0, x = 2
      // gives 10 / 9 = 1, and x = 9 gives 31 / 9 = 3.
      const bool onLine = y == (x * 3 + 4) / 9;  // the line from (0,0) to (9,3), rounded
      EXPECT_EQ(editor.project().mapCell(x, y) == 2, onLine) << x << "," << y;
    }
  EXPECT_EQ(ui.window(window).menuItems.at(id::kUndo).text, "Undo Paint Map");
  menu(id::kUndo);
  EXPECT_EQ(snapshot(), start);
  EXPECT_FALSE(ui.isMenuEnabled(window, id::kUndo));
}

// The samples are (0, 0), (3, 0) and (3, 3), which make an L of seven cells. A line drawn from the
// start of the drag to the newest sample would paint the diagonal instead.
TEST_F(Undo, ADragThatTurnsPaintsFromEachSampleToTheNext) {
  editor.state().selectedTile = 2;
  pointAt(id::kMapImage, 5, 5);
  ui.pressLeft();
  click(id::kMapImage, gui::Click::Left);
  pointAt(id::kMapImage, 64 * 3 + 5, 5);
  pointAt(id::kMapImage, 64 * 3 + 5, 64 * 3 + 5);
  ui.releaseLeft();
  pass();
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) {
      const bool onPath = (y == 0 && x <= 3) || (x == 3 && y <= 3);
      EXPECT_EQ(editor.project().mapCell(x, y) == 2, onPath) << x << "," << y;
    }
}

// The second click comes while the drag's step is open and has to join it. A step of its own would
// need a second undo, and one left open would keep Undo disabled.
TEST_F(Undo, AClickDuringADragStaysInTheDragsOneStep) {
  const std::vector<std::uint8_t> start = snapshot();
  editor.state().selectedTile = 2;
  pointAt(id::kMapImage, 5, 5);
  ui.pressLeft();
  click(id::kMapImage, gui::Click::Left);
  pointAt(id::kMapImage, 64 * 2 + 5, 5);
  click(id::kMapImage, gui::Click::Left);  // a second press arrives before the release
  ui.releaseLeft();
  pass();
  EXPECT_EQ(editor.project().mapCell(2, 0), 2);
  ASSERT_TRUE(ui.isMenuEnabled(window, id::kUndo)) << "the drag's step is closed";
  menu(id::kUndo);
  EXPECT_EQ(snapshot(), start);
  EXPECT_FALSE(ui.isMenuEnabled(window, id::kUndo)) << "one step";
}

TEST_F(Undo, DraggingPaintsCharacterPixelsAndStampsTheBrushAtEachCell) {
  tilePage();
  editor.state().selectedChar = 2;
  ProjectData& p = editor.project();
  // Character 2 occupies bytes 16 to 23, eight per character. They are written directly, without a
  // command, so the views have to be redrawn by hand.
  std::fill_n(&p.charset[16], 8, 0);
  editor.views().redrawAll();
  pointAt(id::kCharEditorImage, 1, 1);
  ui.pressLeft();
  click(id::kCharEditorImage, gui::Click::Left);
  pointAt(id::kCharEditorImage, 16 * 7 + 1, 16 * 7 + 1);
  ui.releaseLeft();
  pass();
  for (int row = 0; row < 8; ++row) EXPECT_EQ(p.charset[16 + row], 0x80 >> row) << "the diagonal, no gaps";

  ui.switchPage(window, id::kPanel, kMapPage);
  pass();
  menu(id::kMakeBrush);
  pointAt(id::kMapImage, 5, 5);
  click(id::kMapImage, gui::Click::Left);
  click(id::kMapImage, gui::Click::Left);  // a 1 x 1 brush of tile 0
  // Filled only after the brush was taken: the other way round the brush would hold tile 1, and
  // its stamps could not be told from the cells around them.
  std::fill_n(&p.mapData[0], 60, 1);
  pointAt(id::kMapImage, 5, 64 + 5);
  ui.pressLeft();
  click(id::kMapImage, gui::Click::Left);
  pointAt(id::kMapImage, 64 * 3 + 5, 64 + 5);
  ui.releaseLeft();
  pass();
  for (int x = 0; x < 5; ++x) EXPECT_EQ(p.mapCell(x, 1), x < 4 ? 0 : 1) << x;
  EXPECT_EQ(ui.window(window).menuItems.at(id::kUndo).text, "Undo Stamp Brush");
}

TEST_F(Undo, TitleNamesTheProjectAndMarksUnsavedChanges) {
  const std::string mainTitle = "Mosaiker: A C64-Oriented 4x4 Tile Map Editor by Odran / Vintrix";
  const std::string caption = mainTitle + " - New";
  EXPECT_EQ(ui.window(window).spec.title, caption);
  pointAt(id::kMapImage, 5, 5);
  editor.state().selectedTile = 2;
  click(id::kMapImage, gui::Click::Left);
  EXPECT_EQ(ui.window(window).spec.title, caption + " *");
  // Once saved, the project is known by its file's name.
  ui.answerFile(dir.path("saved.msk"));
  menu(id::kSaveProject);
  const std::string saved = mainTitle + " - saved.msk";
  EXPECT_EQ(ui.window(window).spec.title, saved);
  // The marker compares the document with what was saved, not with the number of steps: undoing
  // past the save sets it, and redoing back to the saved state clears it.
  menu(id::kUndo);
  EXPECT_EQ(ui.window(window).spec.title, saved + " *") << "the saved file holds the painted cell";
  menu(id::kRedo);
  EXPECT_EQ(ui.window(window).spec.title, saved);
  // A component file is no project: saving it leaves the marker and the name.
  menu(id::kUndo);
  ui.answerFile(dir.path("map.bin"));
  menu(id::kSaveMapData);
  EXPECT_EQ(ui.window(window).spec.title, saved + " *");
  // A new project has no file until it is saved.
  ui.answerMessage(gui::Answer::Discard);
  ui.answerInput("level");
  menu(id::kNewProject);
  EXPECT_EQ(ui.window(window).spec.title, mainTitle + " - level");
}

// The project's name ends at the first dot of the file name, "castle", while the title shows the
// whole "castle.one.msk". The true given to encodeProject() comes back as trigMapOn() after
// loading.
TEST_F(Undo, AProjectNamedAtStartOpensAsLoadProjectWould) {
  ProjectData& p = editor.project();
  p.mapCell(4, 4) = 1;
  const std::string project = file("castle.one.msk", encodeProject(p, true));
  gui::FakeToolkit otherUi;
  Editor other(otherUi);
  ASSERT_TRUE(other.start());
  other.openProjectFile(project);
  EXPECT_EQ(other.project().name, "castle");
  EXPECT_EQ(encodeProject(other.project(), true), encodeProject(p, true));
  EXPECT_TRUE(other.trigMapOn());
  EXPECT_EQ(otherUi.window(other.window()).spec.title,
            "Mosaiker: A C64-Oriented 4x4 Tile Map Editor by Odran / Vintrix - castle.one.msk");

  gui::FakeToolkit badUi;
  Editor bad(badUi);
  ASSERT_TRUE(bad.start());
  const auto startup = encodeProject(bad.project(), false);
  // A file that is refused must leave the startup project and its name in place, so nothing may be
  // replaced before the file has proved readable.
  bad.openProjectFile(file("broken.msk", {1, 2, 3}));
  EXPECT_EQ(badUi.messages(), std::vector<std::string>{"ERROR: Project file is not in the correct format"});
  EXPECT_EQ(encodeProject(bad.project(), false), startup);
  EXPECT_EQ(bad.project().name, "New");
}

}  // namespace
}  // namespace editor
