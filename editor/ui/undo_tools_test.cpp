// The editing tools, the whole-map edits and the transforms, each one step to undo.
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "editor/ui/testing/undo_fixture.h"

namespace editor {
namespace {

using Undo = testing::UndoFixture;
using testing::UndoCommand;

// The commands that need no pointer and no particular cell, run on every model.
std::vector<UndoCommand> commonCommandsAnd(std::initializer_list<UndoCommand> commands) {
  // These need no pointer and no selected cell, so the same list can run on a model of any tile
  // size and any colour source.
  std::vector<UndoCommand> all = {
      {"Remove Duplicate Characters", [](Undo& t) { t.menu(id::kRemoveDuplicateChars); }},
      {"Remove Duplicate Tiles", [](Undo& t) { t.menu(id::kRemoveDuplicateTiles); }},
      {"Remove Unused Characters", [](Undo& t) { t.menu(id::kRemoveUnusedChars); }},
      {"Remove Unused Tiles", [](Undo& t) { t.menu(id::kRemoveUnusedTiles); }},
      {"Replace Tile",
       [](Undo& t) {
         // The answers are set up ahead of the menu call, because the command asks for its two
         // numbers while it runs and the test has no chance to reply in between.
         t.ui.answerInput("1");
         t.ui.answerInput("2");
         t.menu(id::kReplaceTile);
       }},
      {"Set Map Size",
       [](Undo& t) {
         // Two different numbers, 12 and 3, so the two dimensions cannot be mixed up unnoticed.
         t.ui.answerInput("12");
         t.ui.answerInput("3");
         t.menu(id::kSetMapSize);
       }},
  };
  // The caller's commands go behind the shared ones, so the list keeps the order in which both are
  // written.
  all.insert(all.end(), commands);
  return all;
}

// Runs on the document the fixture starts with, as no model is chosen here; the two tests at the
// end run a shorter list on other models.
TEST_F(Undo, EveryToolAndWholeMapEditIsOneStepThatUndoesAndRedoesByteForByte) {
  // Each entry is a name and a lambda without captures that gets the fixture as its argument.
  // Where a lambda joins two calls with a comma, the left one finishes first, so the pointer is on
  // its map cell before the row or column command reads it.
  const std::vector<UndoCommand> commands = commonCommandsAnd({
      {"Insert Row", [](Undo& t) { t.pointAtMapCell(3, 2), t.menu(id::kInsertMapRow); }},
      {"Delete Row", [](Undo& t) { t.pointAtMapCell(3, 0), t.menu(id::kDeleteMapRow); }},
      {"Insert Column", [](Undo& t) { t.pointAtMapCell(9, 1), t.menu(id::kInsertMapColumn); }},
      {"Delete Column", [](Undo& t) { t.pointAtMapCell(0, 5), t.menu(id::kDeleteMapColumn); }},
      {"Shift Map Left", [](Undo& t) { t.menu(id::kShiftMapLeft); }},
      {"Shift Map Right", [](Undo& t) { t.menu(id::kShiftMapRight); }},
      {"Shift Map Up", [](Undo& t) { t.menu(id::kShiftMapUp); }},
      {"Shift Map Down", [](Undo& t) { t.menu(id::kShiftMapDown); }},
      {"Set Tile Size",
       [](Undo& t) {
         // Answered in the order the command asks, before it is started.
         t.ui.answerInput("2");
         t.ui.answerInput("3");
         t.menu(id::kSetTileSize);
       }},
      {"Stop Trigger Map", [](Undo& t) { t.menu(id::kUseTrigMap); }},
      {"Flip Character Horizontally", [](Undo& t) { t.onChar(2, id::kFlipCharHorizontally); }},
      {"Flip Character Vertically", [](Undo& t) { t.onChar(2, id::kFlipCharVertically); }},
      {"Rotate Character Clockwise", [](Undo& t) { t.onChar(2, id::kRotateCharClockwise); }},
      {"Rotate Character Anticlockwise", [](Undo& t) { t.onChar(1, id::kRotateCharAnticlockwise); }},  // multicolour
      {"Invert Character", [](Undo& t) { t.onChar(1, id::kInvertChar); }},
      {"Shift Character Left", [](Undo& t) { t.onChar(2, id::kShiftCharLeft); }},
      {"Shift Character Right", [](Undo& t) { t.onChar(1, id::kShiftCharRight); }},
      {"Shift Character Up", [](Undo& t) { t.onChar(2, id::kShiftCharUp); }},
      {"Shift Character Down", [](Undo& t) { t.onChar(2, id::kShiftCharDown); }},
      {"Roll Character Left", [](Undo& t) { t.onChar(1, id::kRollCharLeft); }},
      {"Roll Character Right", [](Undo& t) { t.onChar(2, id::kRollCharRight); }},
      {"Roll Character Up", [](Undo& t) { t.onChar(2, id::kRollCharUp); }},
      {"Roll Character Down", [](Undo& t) { t.onChar(2, id::kRollCharDown); }},
      {"Clear Character", [](Undo& t) { t.onChar(2, id::kClearChar); }},
      {"Paste Character",
       [](Undo& t) {
         // The copy is part of the same command, so it must not record a step of its own, or the
         // entry would count as two. Source and target are different characters, as pasting one
         // onto itself would change nothing.
         t.onChar(1, id::kCopyCharacter);
         t.onChar(2, id::kPasteCharacter);
       }},
      {"Flip Tile Horizontally",
       [](Undo& t) {
         // The selection is written straight into the editor state, before the menu call that acts
         // on the selected tile.
         t.editor.state().selectedTile = 1;
         t.menu(id::kFlipTileHorizontally);
         // Checked inside the command, while the flip is still applied. An expectation that fails
         // here does not stop the rest of the list.
         EXPECT_GT(t.editor.project().charCount, 4) << "flipped characters were added";
       }},
      {"Flip Tile Vertically",
       [](Undo& t) {
         t.editor.state().selectedTile = 1;
         t.menu(id::kFlipTileVertically);
       }},
  });
  expectOneStepEach(commands);
}

// The operations on a document of 2 x 3 tiles whose colours live with the tile cells or with the
// screen: the snapshot, its project file, then holds those colours too. The map cells pointed at
// lie near the top-left corner, inside the map at any size of the view's cells.
void expectOneStepEachWithColoursElsewhere(Undo& t, AttributeSource source) {
  // The model has to be in place before the commands run, since they act on whatever document the
  // fixture holds. A tile of 2 x 3 has six cells, so its width and height cannot be swapped
  // without showing.
  t.useModel(2, 3, source);
  const std::vector<UndoCommand> commands = commonCommandsAnd({
      {"Insert Row", [](Undo& t) { t.pointAtMapCell(1, 1), t.menu(id::kInsertMapRow); }},
      {"Delete Row", [](Undo& t) { t.pointAtMapCell(1, 0), t.menu(id::kDeleteMapRow); }},
      {"Insert Column", [](Undo& t) { t.pointAtMapCell(1, 1), t.menu(id::kInsertMapColumn); }},
      {"Delete Column", [](Undo& t) { t.pointAtMapCell(0, 1), t.menu(id::kDeleteMapColumn); }},
      {"Shift Map Left", [](Undo& t) { t.menu(id::kShiftMapLeft); }},
      {"Shift Map Down", [](Undo& t) { t.menu(id::kShiftMapDown); }},
      {"Flip Character Horizontally", [](Undo& t) { t.onChar(2, id::kFlipCharHorizontally); }},
      {"Flip Tile Horizontally",
       [](Undo& t) {
         t.editor.state().selectedTile = 1;
         t.menu(id::kFlipTileHorizontally);
       }},
      {"Flip Tile Vertically",
       [](Undo& t) {
         t.editor.state().selectedTile = 1;
         t.menu(id::kFlipTileVertically);
       }},
      {"Clear Colour Data", [](Undo& t) { t.ui.answerMessage(gui::Answer::Yes), t.menu(id::kClearColourData); }},
      {"Clear Tile Data", [](Undo& t) { t.ui.answerMessage(gui::Answer::Yes), t.menu(id::kClearTileData); }},
      {"Clear Map Data", [](Undo& t) { t.ui.answerMessage(gui::Answer::Yes), t.menu(id::kClearMapData); }},
      {"Copy Tile",
       [](Undo& t) {
         // The target is typed into its field before the button is clicked, because the copy takes
         // its destination from there.
         t.ui.userTypes(t.window, id::kCopyTileTarget, "6");
         t.click(id::kCopyTile);
       }},
      {"Add Tile", [](Undo& t) { t.click(id::kTileCountPlus); }},
      {"Remove Tile", [](Undo& t) { t.click(id::kTileCountMinus); }},
      {"Paste Character",
       [](Undo& t) {
         // Copying first gives the paste its content; only the paste may add a step.
         t.onChar(1, id::kCopyCharacter);
         t.onChar(2, id::kPasteCharacter);
       }},
      {"Fill Map",
       [](Undo& t) {
         // Fills with tile 2. The 5, 5 are pixels of the map image, not cells, and so lie in its
         // top-left corner. The shift click is only handed to the window, and pass() then lets the
         // editor handle it.
         t.editor.state().selectedTile = 2;
         t.pointAt(id::kMapImage, 5, 5);
         t.ui.click(t.window, id::kMapImage, gui::Click::Left, /*shift*/ true);
         t.pass();
       }},
  });
  t.expectOneStepEach(commands);
}

// GoogleTest builds a new fixture for each test, so the model chosen here does not carry over to
// the next one.
TEST_F(Undo, TheOperationsAreOneStepEachWithColoursPerTileCell) {
  expectOneStepEachWithColoursElsewhere(*this, AttributeSource::TileCell);
}

// Here colours belong to the cells of the screen, so commands that move or clear map cells must
// bring those colours back as well.
TEST_F(Undo, TheOperationsAreOneStepEachWithColoursPerScreenCell) {
  expectOneStepEachWithColoursElsewhere(*this, AttributeSource::ScreenCell);
}

}  // namespace
}  // namespace editor
