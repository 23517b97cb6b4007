/*
 * Runs the editor's document-changing commands through the user interface, so that each can be
 * checked as a single undo step. A table pairs the step's expected name with a function that
 * performs the command on the fixture, and expectOneStepEach works through the table. The
 * functions are handed the fixture itself, so a mode or tool that one entry leaves on can affect
 * the entries after it. An entry therefore sets up the page, mode and selection it depends on, and
 * the order of the table matters.
 */
#include <functional>

#include <gtest/gtest.h>

#include "editor/data/palette.h"
#include "editor/ui/testing/undo_fixture.h"
#include "platform/gfx/bmp_writer.h"

namespace editor {
namespace {

using Undo = testing::UndoFixture;
using testing::UndoCommand;

// A name may occur twice when two routes lead to the same kind of step, such as stamping a
// captured brush and stamping pasted cells. A new command that changes the document needs an entry
// here with exactly the name it gives its step.
TEST_F(Undo, EveryCommandIsOneStepThatUndoesAndRedoesByteForByte) {
  const UndoCommand commands[] = {
      {"Paint Map",
       [](Undo& t) {
         t.editor.state().selectedTile = 2;
         // Map cells are 64 pixels square, so this is column 3, row 1: 197 / 64 = 3 and 70 / 64 =
         // 1.
         t.pointAt(id::kMapImage, 64 * 3 + 5, 70);
         t.click(id::kMapImage, gui::Click::Left);
       }},
      {"Paint Trigs",
       [](Undo& t) {
         // The gadget gets its new value first and the click then reports it, so the editor reads
         // the new value when it handles the event. The spin box below works the same way.
         t.ui.setValue(t.window, id::kEditTrigs, 1);
         t.click(id::kEditTrigs);
         t.ui.userSets(t.window, id::kCurrentTrigSpin, 200);
         t.click(id::kCurrentTrigSpin);
         t.pointAt(id::kMapImage, 5, 5);
         t.click(id::kMapImage, gui::Click::Left);
       }},
      {"Stamp Brush",
       [](Undo& t) {
         // Returns to map editing, which the entry before this one switched away from.
         t.ui.setValue(t.window, id::kEditMap, 1);
         t.click(id::kEditMap);
         t.menu(id::kIncludeTrigsInBrush);
         t.menu(id::kMakeBrush);
         // The first two clicks mark opposite corners, (0,0) and (1,1), and so capture a brush of
         // 2 by 2 cells. Only the third click, at (5,3), changes the map, so only that one may
         // become a step.
         t.pointAt(id::kMapImage, 5, 5);
         t.click(id::kMapImage, gui::Click::Left);
         t.pointAt(id::kMapImage, 64 + 5, 64 + 5);
         t.click(id::kMapImage, gui::Click::Left);
         t.pointAt(id::kMapImage, 64 * 5 + 5, 64 * 3 + 5);
         t.click(id::kMapImage, gui::Click::Left);
       }},
      {"Cut", [](Undo& t) { t.selectArea(), t.menu(id::kCut); }},
      {"Delete", [](Undo& t) { t.selectArea(), t.menu(id::kDelete); }},
      {"Stamp Brush",  // of pasted cells
       [](Undo& t) {
         t.selectArea();
         t.menu(id::kCopy);
         // Pasting loads the copied cells into the brush and leaves the map alone. The click below
         // is what writes them, which is why the step is named after stamping.
         t.menu(id::kPaste);
         t.pointAt(id::kMapImage, 64 * 7 + 5, 64 * 4 + 5);
         t.click(id::kMapImage, gui::Click::Left);
       }},
      {"Place Character",
       [](Undo& t) {
         t.tilePage();
         t.editor.state().selectedChar = 3;
         t.pointAt(id::kTileEditorImage, 40, 70);
         t.click(id::kTileEditorImage, gui::Click::Left);
       }},
      {"Paint Pixel",
       [](Undo& t) {
         t.tilePage();
         // Points at column 7, row 6 of the character, as each of its pixels is drawn 16 wide and
         // 16 high.
         t.pointAt(id::kCharEditorImage, 16 * 7 + 3, 16 * 6 + 3);
         t.click(id::kCharEditorImage, gui::Click::Left);
       }},
      {"Fill Map",
       [](Undo& t) {
         t.editor.state().selectedTile = 2;
         t.pointAt(id::kMapImage, 64 * 3 + 5, 5);
         // Shift turns the paint click into a fill. The toolkit is called directly to pass that
         // flag, so the pass that lets the editor handle the click has to be made by hand.
         t.ui.click(t.window, id::kMapImage, gui::Click::Left, /*shift*/ true);
         t.pass();
       }},
      {"Fill Trigs",
       [](Undo& t) {
         t.ui.setValue(t.window, id::kEditTrigs, 1);
         t.click(id::kEditTrigs);
         t.ui.userSets(t.window, id::kCurrentTrigSpin, 99);
         t.click(id::kCurrentTrigSpin);
         // This is cell (1,0). Trig editing has to be on, or the same shift click would fill the
         // map and give the step another name.
         t.pointAt(id::kMapImage, 64 + 5, 5);
         t.ui.click(t.window, id::kMapImage, gui::Click::Left, /*shift*/ true);
         t.pass();
       }},
      {"Fill Tile",
       [](Undo& t) {
         t.tilePage();
         t.editor.state().selectedChar = 3;
         t.pointAt(id::kTileEditorImage, 40, 70);
         // The same point and character as in Place Character; only the shift key makes this a
         // fill.
         t.ui.click(t.window, id::kTileEditorImage, gui::Click::Left, /*shift*/ true);
         t.pass();
       }},
      {"Fill Character",  // with the tool ticked, then unticked again
       [](Undo& t) {
         t.tilePage();
         t.menu(id::kFloodFill);
         t.pointAt(id::kCharEditorImage, 16 * 7 + 3, 16 * 6 + 3);
         t.click(id::kCharEditorImage, gui::Click::Left);
         // Choosing the item again unticks it, so that later clicks do not fill. Neither tick may
         // be recorded as a step, since Fill Character has to be the only one.
         t.menu(id::kFloodFill);
       }},
      {"Set Character Colour",
       [](Undo& t) {
         t.tilePage();
         t.pointAt(id::kColourStrip, 16 * 5 + 2, 18);
         t.click(id::kColourStrip, gui::Click::Left);
       }},
      {"Set Shared Colours",
       [](Undo& t) {
         t.tilePage();
         t.ui.userSets(t.window, id::kMulticolour1Spin, 11);
         t.click(id::kMulticolour1Spin);
       }},
      {"Hi-Res Only",
       [](Undo& t) {
         t.ui.userSets(t.window, id::kHiResOnly, 1);
         t.click(id::kHiResOnly);
       }},
      {"Copy Tile",
       [](Undo& t) {
         t.ui.userTypes(t.window, id::kCopyTileTarget, "6");
         // The button reads its target from the text field, so the number has to be typed before
         // the click.
         t.click(id::kCopyTile);
       }},
      {"Copy Character",
       [](Undo& t) {
         t.editor.state().selectedChar = 1;
         t.ui.userTypes(t.window, id::kCopyCharTarget, "7");
         // This button copies into another slot and so changes the document. The menu command of
         // the same name only keeps the character for pasting and makes no step.
         t.click(id::kCopyChar);
       }},
      {"Add Tile", [](Undo& t) { t.click(id::kTileCountPlus); }},
      {"Add Character", [](Undo& t) { t.click(id::kCharCountPlus); }},
      {"Remove Tile", [](Undo& t) { t.click(id::kTileCountMinus); }},
      {"Remove Character", [](Undo& t) { t.click(id::kCharCountMinus); }},
      {"Set Tile Count",
       [](Undo& t) {
         // The answer must be waiting before the click, because the click itself opens the
         // question.
         t.ui.answerInput("9");
         t.click(id::kTileCount);
       }},
      {"Set Character Count",
       [](Undo& t) {
         t.ui.answerInput("2");
         // Two confirmations are queued after the number, in the order in which the click asks for
         // them.
         t.ui.answerMessage(gui::Answer::Yes);
         t.ui.answerMessage(gui::Answer::Yes);
         t.click(id::kCharCount);
       }},
      {"Clear Charset", [](Undo& t) { t.ui.answerMessage(gui::Answer::Yes), t.menu(id::kClearCharset); }},
      {"Clear Colour Data", [](Undo& t) { t.ui.answerMessage(gui::Answer::Yes), t.menu(id::kClearColourData); }},
      {"Clear Tile Data", [](Undo& t) { t.ui.answerMessage(gui::Answer::Yes), t.menu(id::kClearTileData); }},
      {"Clear Map Data", [](Undo& t) { t.ui.answerMessage(gui::Answer::Yes), t.menu(id::kClearMapData); }},
      {"Clear Trigmap Data", [](Undo& t) { t.ui.answerMessage(gui::Answer::Yes), t.menu(id::kClearTrigmapData); }},
      {"Load Charset",
       [](Undo& t) {
         // The 20 bytes hold two whole characters of 8 bytes and half of a third, so this also
         // covers a file that ends in the middle of a character.
         t.ui.answerFile(t.file("c.bin", std::vector<std::uint8_t>(20, 0xA5)));
         t.menu(id::kLoadCharset);
       }},
      {"Load Colour Data",
       [](Undo& t) {
         t.ui.answerFile(t.file("k.bin", {7, 7, 7}));
         t.menu(id::kLoadColourData);
       }},
      {"Load Tile Data",
       [](Undo& t) {
         // A tile has 4 by 4 cells, or 16 bytes, so 40 bytes make two and a half tiles.
         t.ui.answerFile(t.file("t.bin", std::vector<std::uint8_t>(40, 1)));
         t.menu(id::kLoadTileData);
       }},
      {"Load Map Data",
       [](Undo& t) {
         t.ui.answerFile(t.file("m.bin", std::vector<std::uint8_t>(70, 2)));
         t.menu(id::kLoadMapData);
       }},
      {"Load Trigmap Data",
       [](Undo& t) {
         t.ui.answerFile(t.file("g.bin", std::vector<std::uint8_t>(10, 3)));
         t.menu(id::kLoadTrigmapData);
       }},
      {"Import Picture",
       [](Undo& t) {
         // The picture is two tiles wide and one high, at 32 pixels to a tile. The coloured block
         // fills exactly one 8 by 8 character cell, so the picture needs just a blank character
         // and a solid one.
         gfx::Image picture(64, 32, c64Palette[0]);
         picture.fillRect(8, 8, 8, 8, c64Palette[5]);
         ASSERT_TRUE(gfx::saveBmp24(picture, t.dir.path("art.bmp")));
         t.ui.answerMessage(gui::Answer::Yes);  // the document differs from the one at start-up
         t.ui.answerFile(t.dir.path("art.bmp"));
         t.menu(id::kImportPicture);
       }},
      {"Import Picture",  // a part of a picture
       [](Undo& t) {
         gfx::Image picture(96, 32, c64Palette[0]);
         picture.fillRect(40, 8, 8, 8, c64Palette[5]);
         ASSERT_TRUE(gfx::saveBmp24(picture, t.dir.path("wide.bmp")));
         t.ui.answerMessage(gui::Answer::Yes);
         // The answer gives left, top, width and height. Cut out from x = 32, the block at x = 40
         // lies at x = 8, so the part looks the same as the whole picture in the entry above.
         t.ui.answerInput("32,0,64,32");
         t.ui.answerFile(t.dir.path("wide.bmp"));
         t.menu(id::kImportPicturePart);
       }},
      {"Choose Shared Colours",
       [](Undo& t) {
         // Single-pixel stripes of light colours on blue take hi-res only and background 6.
         gfx::Image picture(16, 8);
         // Even columns get colour 6; odd ones get 9 in the left character and 10 in the right.
         // Each character thus has one colour of its own besides the common background, which
         // hi-res allows, whereas multicolour pixels are two wide and could not show stripes this
         // narrow.
         for (int x = 0; x < 16; ++x) picture.fillRect(x, 0, 1, 8, c64Palette[x % 2 == 0 ? 6 : x < 8 ? 9 : 10]);
         ASSERT_TRUE(gfx::saveBmp24(picture, t.dir.path("colours.bmp")));
         t.ui.answerInput("");
         t.ui.answerFile(t.dir.path("colours.bmp"));
         t.ui.answerMessage(gui::Answer::Ok);
         t.menu(id::kChooseColoursForPicture);
         // The result is checked inside the entry, while the chosen colours are still in place and
         // before the step is undone. On failure the last message shown to the user is printed.
         EXPECT_TRUE(t.editor.project().hiResOnly) << t.ui.messages().back();
         EXPECT_EQ(t.editor.project().background, 6);
       }},
  };
  expectOneStepEach(commands);
}

}  // namespace
}  // namespace editor
