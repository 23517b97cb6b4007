/*
 * Checks the menu commands that replace, clear, resize or scroll the document, and the question
 * that guards unsaved work, on a fake toolkit that records its dialogs. Answers are queued before
 * menu() runs a command to its end; menu() then tells whether the editor keeps running. Many tests
 * write straight to the project or the editor's state to set up a case and read both back
 * afterwards. Since dialogs pile up over a test, the longer ones take the count before a command
 * and check how many it added.
 */
#include <gtest/gtest.h>

#include "editor/commands/command_ids.h"
#include "editor/ui/testing/editor_fixture.h"
#include "platform/files/testing/temp_dir.h"

namespace editor {
namespace {

using Type = gui::FakeToolkit::Dialog::Type;

class ProjectCommands : public testing::EditorFixture {
 protected:
  files::testing::TempDir dir{"mosaiker_project_commands"};

  // A shared colour changed: the title shows "*".
  void changeSomething() {
    ui.switchPage(window, id::kPanel, kTilePage);
    pass();
    // The value is put into the gadget first and the click then makes the editor act on it.
    ui.userSets(window, id::kBackgroundSpin, 7);
    click(id::kBackgroundSpin);
  }
};

// The question that guards unsaved work asks exactly while the title shows "*".
TEST_F(ProjectCommands, TheQuestionAsksWhileTheTitleShowsUnsavedChanges) {
  // Reads the title anew at each call, so it follows the window through the test.
  const auto marked = [&] { return ui.window(window).spec.title.ends_with(" *"); };
  EXPECT_FALSE(marked());
  EXPECT_TRUE(editor.changesMayGo()) << "nothing asked right after start-up";
  EXPECT_TRUE(ui.dialogs().empty());

  // A shared colour is a change like any other.
  ui.switchPage(window, id::kPanel, kTilePage);
  pass();
  ui.userSets(window, id::kBackgroundSpin, 7);
  click(id::kBackgroundSpin);
  ASSERT_TRUE(marked());
  ui.answerMessage(gui::Answer::Cancel);
  EXPECT_FALSE(editor.changesMayGo());
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Save changes?"}));
  EXPECT_EQ(ui.dialogs()[0].title, "Mosaiker");
  EXPECT_EQ(ui.dialogs()[0].buttons, gui::Buttons::SaveDiscardCancel);

  // Undo leads back to the saved state, and the mark has to go with it: what counts is the
  // difference from the saved document, not that an edit once took place.
  menu(id::kUndo);
  EXPECT_FALSE(marked());
  EXPECT_TRUE(editor.changesMayGo()) << "undone back to the saved document";
  EXPECT_EQ(ui.messages().size(), 1u);

  menu(id::kUseTrigMap);
  ASSERT_TRUE(marked());
  ui.answerMessage(gui::Answer::Discard);
  EXPECT_TRUE(editor.changesMayGo());
  EXPECT_EQ(ui.messages().size(), 2u) << "switching the trigger map on counts as a change";
  editor.document().markSaved();  // as Save Project does
  EXPECT_TRUE(editor.changesMayGo());
  EXPECT_EQ(ui.messages().size(), 2u) << "saved: nothing to lose";
}

// Every command that replaces the document asks Save, Discard or Cancel while there are unsaved
// changes: Discard goes on to the command's own first question, Cancel stops, Save goes on only
// once the project is saved.
TEST_F(ProjectCommands, EveryCommandThatReplacesTheDocumentOffersToSave) {
  // The command's own first question, answered by cancelling it.
  struct Case {
    int command;
    Type first;
  };
  // New Project and the import of a part begin with a text input, the others with a file dialog.
  const Case cases[] = {{id::kNewProject, Type::Input},     {id::kLoadProject, Type::Open},
                        {id::kImportCtmProject, Type::Open}, {id::kImportPicture, Type::Open},
                        {id::kImportPicturePart, Type::Input}};
  // An empty path is what a cancelled file dialog gives back. The answer must match the dialog's
  // kind, or the command would meet a dialog with no answer waiting.
  const auto cancelFirst = [&](Type first) { first == Type::Input ? ui.cancelInput() : ui.answerFile(""); };
  // One change serves the whole loop: each command below is stopped before it replaces anything,
  // so the document stays modified from case to case.
  changeSomething();
  for (const Case& c : cases) {
    size_t before = ui.dialogs().size();
    ui.answerMessage(gui::Answer::Cancel);
    menu(c.command);
    ASSERT_EQ(ui.dialogs().size(), before + 1) << "nothing after Cancel: " << c.command;
    EXPECT_EQ(ui.messages().back(), "Save changes?");

    before = ui.dialogs().size();
    ui.answerMessage(gui::Answer::Discard);
    cancelFirst(c.first);
    menu(c.command);
    // Two dialogs: the save question and the command's own first one.
    ASSERT_EQ(ui.dialogs().size(), before + 2) << c.command;
    EXPECT_EQ(ui.dialogs().back().type, c.first) << "Discard goes on: " << c.command;

    // Save with no project file yet asks for one; cancelling that dialog cancels the command.
    before = ui.dialogs().size();
    ui.answerMessage(gui::Answer::Save);
    ui.answerFile("");
    menu(c.command);
    ASSERT_EQ(ui.dialogs().size(), before + 2) << c.command;
    EXPECT_EQ(ui.dialogs().back().title, "Mosaiker - Save Project As..");

    // A save that fails says why and cancels the command.
    before = ui.dialogs().size();
    ui.answerMessage(gui::Answer::Save);
    // The folder does not exist, so the file cannot be written.
    ui.answerFile(dir.path("no-such-folder/p.msk"));
    menu(c.command);
    // Three dialogs: the question, the file dialog of the save and the message about the failure.
    ASSERT_EQ(ui.dialogs().size(), before + 3) << c.command;
    EXPECT_EQ(ui.dialogs().back().type, Type::Message) << "the failure, and nothing after: " << c.command;
    // Without this a save question asked a second time would pass for the failure message.
    EXPECT_NE(ui.messages().back(), "Save changes?");
  }
  // Neither the stopped commands nor the failed saves may have touched the change or marked it as
  // saved.
  EXPECT_EQ(editor.project().background, 7);
  EXPECT_TRUE(editor.document().modified());

  // A save that works goes on, and the next command asks nothing.
  ui.answerMessage(gui::Answer::Save);
  ui.answerFile(dir.path("saved.msk"));
  // Stops New Project at its name, after the save, so the saved project stays open and keeps its
  // file for the steps below.
  ui.cancelInput();
  menu(id::kNewProject);
  EXPECT_FALSE(editor.document().modified());
  EXPECT_EQ(ui.dialogs().back().type, Type::Input) << "saved, then New Project's name";
  EXPECT_FALSE(files::testing::TempDir::read(dir.path("saved.msk")).empty());
  // The same commands on a saved document: only their own first dialog may open.
  for (const Case& c : cases) {
    const size_t before = ui.dialogs().size();
    cancelFirst(c.first);
    menu(c.command);
    ASSERT_EQ(ui.dialogs().size(), before + 1) << "nothing to save: " << c.command;
    EXPECT_EQ(ui.dialogs().back().type, c.first) << c.command;
  }

  // With a project file, Save writes to it without asking.
  changeSomething();
  // The background is already 7 in the saved project, so changeSomething() has just set the value
  // it had. Going to 9 makes a real difference to save.
  ui.userSets(window, id::kBackgroundSpin, 9);
  click(id::kBackgroundSpin);
  ui.answerMessage(gui::Answer::Save);
  ui.cancelInput();
  menu(id::kNewProject);
  EXPECT_EQ(ui.dialogs().back().type, Type::Input);
  EXPECT_FALSE(editor.document().modified());
}

// Quit asks its own question, then about unsaved changes only while there are some.
TEST_F(ProjectCommands, QuitOffersToSaveOnlyWhileThereAreChanges) {
  // Answering No to the first question keeps the editor running, which menu() reports as true.
  ui.answerMessage(gui::Answer::No);
  EXPECT_TRUE(menu(id::kQuit));
  ui.answerMessage(gui::Answer::Yes);
  EXPECT_FALSE(menu(id::kQuit)) << "nothing to save: quits at once";
  // The two messages are the quit question, once for each call; a save question would make the
  // list longer.
  EXPECT_EQ(ui.messages(), (std::vector<std::string>(2, "   Quit Mosaiker - Are You Sure?")));
}

TEST_F(ProjectCommands, QuitWithChangesSavesDiscardsOrStays) {
  // The first two attempts are called off, so the same change is still unsaved at the third.
  changeSomething();
  ui.answerMessage(gui::Answer::Yes);
  ui.answerMessage(gui::Answer::Cancel);
  EXPECT_TRUE(menu(id::kQuit)) << "Cancel keeps the editor going";
  EXPECT_EQ(ui.messages().back(), "Save changes?");
  ui.answerMessage(gui::Answer::Yes);
  ui.answerMessage(gui::Answer::Save);
  // The project has no file yet, so Save opens a file dialog; the empty path cancels it.
  ui.answerFile("");
  EXPECT_TRUE(menu(id::kQuit)) << "a cancelled save keeps the editor going";
  ui.answerMessage(gui::Answer::Yes);
  ui.answerMessage(gui::Answer::Discard);
  EXPECT_FALSE(menu(id::kQuit));
}

TEST_F(ProjectCommands, QuitSavesBeforeItEnds) {
  changeSomething();
  ui.answerMessage(gui::Answer::Yes);
  ui.answerMessage(gui::Answer::Save);
  ui.answerFile(dir.path("last.msk"));
  EXPECT_FALSE(menu(id::kQuit));
  // The save has to be finished by the time the command reports the end, as nothing runs after it
  // that could still write the file.
  EXPECT_FALSE(editor.document().modified());
  EXPECT_FALSE(files::testing::TempDir::read(dir.path("last.msk")).empty());
}

TEST_F(ProjectCommands, ClearCommandsAskFirst) {
  // The reference is read again after each command, so the commands are expected to change this
  // project in place.
  auto& p = editor.project();
  p.mapWidth = 12;
  p.mapData[5] = 3;
  ui.answerMessage(gui::Answer::No);
  menu(id::kClearMapData);
  EXPECT_EQ(p.mapData[5], 3);
  ui.answerMessage(gui::Answer::Yes);
  menu(id::kClearMapData);
  EXPECT_EQ(p.mapData[5], 0);
  EXPECT_EQ(p.mapWidth, 12) << "the map size stays";
  EXPECT_EQ(ui.messages()[0], "Clear map data - sure?");
  EXPECT_EQ(ui.dialogs()[0].title, "Confirm");

  p.charCount = 30;
  // Byte 100 lies in character 12, since 12 * 8 = 96, which is also the character selected below.
  p.charset[100] = 9;
  editor.state().selectedChar = 12;
  ui.answerMessage(gui::Answer::Yes);
  menu(id::kClearCharset);
  // An empty character set still has one character, so the selection can fall back to 0.
  EXPECT_EQ(p.charCount, 1);
  EXPECT_EQ(p.charset[100], 0);
  EXPECT_EQ(editor.state().selectedChar, 0);
  EXPECT_EQ(gadget(id::kCopyCharTarget).value, 1);
  EXPECT_EQ(gadget(id::kCharCount).text, "Char Count:1");
}

TEST_F(ProjectCommands, SetMapSizeKeepsTheTopLeftPart) {
  auto& p = editor.project();
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) {
      // Values 0 to 59 in the map and 100 to 159 in the trigger map differ in every cell and fit a
      // byte, so a cell moved to the wrong place or taken from the other map shows up.
      p.mapCell(x, y) = static_cast<std::uint8_t>(y * 10 + x);
      p.trigCell(x, y) = static_cast<std::uint8_t>(100 + y * 10 + x);
    }
  // The first three are refused as widths and asked again; 12 then becomes the width and 3 the
  // height.
  for (const char* answer : {"abc", "-5", "", "12", "3"}) ui.answerInput(answer);
  menu(id::kSetMapSize);
  EXPECT_EQ(ui.dialogs().size(), 5u) << "letters, negative and empty answers are asked again";
  EXPECT_EQ(ui.dialogs()[0].text, "Enter New Map Width");
  EXPECT_EQ(ui.dialogs()[4].text, "Enter New Map Height");
  ASSERT_EQ(p.mapWidth, 12);
  ASSERT_EQ(p.mapHeight, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 12; ++x) {
      // Columns 10 and 11 are new and must be 0, while the old rows 3 to 5 are cut off.
      EXPECT_EQ(p.mapCell(x, y), x < 10 ? y * 10 + x : 0) << x << "," << y;
      EXPECT_EQ(p.trigCell(x, y), x < 10 ? 100 + y * 10 + x : 0) << x << "," << y;
    }
  EXPECT_EQ(gadget(id::kMapSize).text, "Map size: 12 x 3");
}

TEST_F(ProjectCommands, SetMapSizeShowsTheNewMapFromItsTopLeftWithNothingSelected) {
  ui.answerInput("40");
  ui.answerInput("30");
  menu(id::kSetMapSize);
  // Position and area would also be valid in the larger map set next, so they have to be reset and
  // not merely kept within bounds.
  editor.state().scrollX = 7;
  editor.state().scrollY = 5;
  editor.state().selectedArea = MapArea{1, 1, 3, 3};
  editor.loopPass();
  ui.answerInput("50");
  ui.answerInput("40");
  menu(id::kSetMapSize);
  EXPECT_EQ(editor.state().scrollX, 0);
  EXPECT_EQ(editor.state().scrollY, 0);
  EXPECT_FALSE(editor.state().selectedArea);
  EXPECT_EQ(gadget(id::kMapScrollX).value, 0);
}

TEST_F(ProjectCommands, SetMapSizeLimits) {
  struct Case {
    const char* width;
    const char* height;
    bool accepted;
    // Compared for accepted sizes only; a refused one must leave the width that was in force
    // before.
    int expectedWidth;
  } cases[] = {{"256", "256", true, 256},  {"257", "256", false, 256}, {"255", "257", true, 255},
               {"$20", "2", true, 32},     {"70000", "1", false, 32},   {"65536", "1", false, 32}};
  // The product decides first: 256 x 256 is exactly 65536 and passes, 257 x 256 = 65792 does not,
  // 255 x 257 = 65535 does. "$20" is read as hexadecimal 32. 65536 x 1 would fit the byte limit,
  // yet a side that long is refused as well.
  for (const auto& c : cases) {
    const int before = editor.project().mapWidth;
    ui.answerInput(c.width);
    ui.answerInput(c.height);
    menu(id::kSetMapSize);
    EXPECT_EQ(editor.project().mapWidth, c.accepted ? c.expectedWidth : before) << c.width << "x" << c.height;
    if (!c.accepted) {
      EXPECT_EQ(ui.messages().back(), "Map can be 65536 bytes max!");
      EXPECT_EQ(ui.dialogs().back().title, "ERROR");
    }
  }
}

TEST_F(ProjectCommands, TriggerMapSwitchSetsItsGadgets) {
  menu(id::kUseTrigMap);
  EXPECT_TRUE(editor.trigMapOn());
  EXPECT_TRUE(ui.isMenuChecked(window, id::kUseTrigMap));
  EXPECT_TRUE(gadget(id::kHideTrigs).enabled);
  EXPECT_TRUE(gadget(id::kEditTrigs).enabled);
  EXPECT_TRUE(ui.isMenuEnabled(window, id::kClearTrigmapData));
  // A captured brush in use and trigger editing switched on: both must come out right when the
  // trigger map goes off.
  editor.state().useBrush = true;
  editor.state().brushCaptured = true;
  editor.state().brushState = BrushState::Stamping;
  ui.setValue(window, id::kEditTrigs, 1);
  click(id::kEditTrigs);
  menu(id::kUseTrigMap);
  EXPECT_FALSE(editor.trigMapOn());
  // With no trigger map left to edit, editing has to fall back to the map.
  EXPECT_EQ(gadget(id::kEditMap).value, 1);
  EXPECT_FALSE(editor.state().editTrigs);
  EXPECT_FALSE(gadget(id::kCurrentTrigSpin).enabled);
  EXPECT_TRUE(gadget(id::kUseBrush).enabled);
  EXPECT_EQ(editor.state().brushState, BrushState::Stamping) << "a ticked Use Brush goes back to stamping";
  EXPECT_FALSE(ui.isMenuEnabled(window, id::kLoadTrigmapData));
  // Without a captured brush there is nothing to stamp.
  editor.state().brushCaptured = false;
  editor.state().brushState = BrushState::Painting;
  // Once on and once off again, which is the step that would bring stamping back.
  menu(id::kUseTrigMap);
  menu(id::kUseTrigMap);
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);

  EXPECT_FALSE(ui.isMenuEnabled(window, id::kIncludeTrigsInBrush));
  menu(id::kUseTrigMap);  // the item can be chosen only while the trigger map is on
  // A brush capture waiting for its second corner is given up when the choice of what a brush
  // holds changes.
  editor.state().brushState = BrushState::AwaitingBottomRight;
  menu(id::kIncludeTrigsInBrush);
  EXPECT_TRUE(editor.state().includeTrigsInBrush);
  EXPECT_TRUE(ui.isMenuChecked(window, id::kIncludeTrigsInBrush));
  EXPECT_EQ(editor.state().brushState, BrushState::Painting);
}

TEST_F(ProjectCommands, ArrowKeysScrollWithinTheMap) {
  menu(id::kScrollRight);
  EXPECT_EQ(editor.state().scrollX, 0) << "a 10-column map does not scroll";
  auto& p = editor.project();
  // One column and one row more than the 10 x 6 cells in view, so each direction can scroll by
  // exactly one step.
  p.mapWidth = 11;
  p.mapHeight = 7;
  editor.mapEditing().resetMapView();
  // Pixel 131 / 64 is view column 2 and 67 / 64 is view row 1.
  pointAtMap(64 * 2 + 3, 64 + 3);
  menu(id::kScrollRight);
  EXPECT_EQ(editor.state().scrollX, 1);
  EXPECT_EQ(gadget(id::kMapScrollX).value, 1);
  // The pointer has not moved, but the map has under it: view column 2 plus scroll 1 gives 3.
  EXPECT_EQ(gadget(id::kMousePosition).text, "Mouse position: 3,1");
  // A second step right finds no more columns and must leave the position at 1; the second step up
  // below stops at 0 in the same way.
  menu(id::kScrollRight);
  EXPECT_EQ(editor.state().scrollX, 1);
  menu(id::kScrollDown);
  EXPECT_EQ(editor.state().scrollY, 1);
  menu(id::kScrollUp);
  menu(id::kScrollUp);
  EXPECT_EQ(editor.state().scrollY, 0);
  menu(id::kScrollLeft);
  EXPECT_EQ(editor.state().scrollX, 0);
}

}  // namespace
}  // namespace editor
