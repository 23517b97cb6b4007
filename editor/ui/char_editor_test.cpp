/*
 * Tests the character page by clicking and typing into a simulated window and checking the
 * project, the editor state and image pixels. A click in the character image writes the chosen
 * colour source into the charset bits, and a right click reads the source back from them. An
 * attribute of 8 or more makes a character multicolour, with two columns to a pair, unless hi-res
 * only is on. Values written straight into the project need redrawAll() before pixels are
 * compared, while gadget clicks run the editor's own handling.
 */
#include <gtest/gtest.h>

#include "editor/data/palette.h"
#include "editor/data/renderers.h"
#include "editor/commands/command_ids.h"
#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

constexpr gfx::Rgb kFrame = gfx::rgb(255, 192, 255);
// Grid lines tell how many columns are shown: one every 16 pixels in hi-res, every 32 in
// multicolour.
constexpr gfx::Rgb kGrid = gfx::rgb(48, 48, 48);

class CharEditor : public testing::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ui.switchPage(window, id::kPanel, 1);
    pass();
    editor.project().charCount = 20;
    editor.views().redrawAll();
  }
  const gfx::Image& view() const { return *gadget(id::kCharEditorImage).image; }
  // A character pixel is 16 screen pixels wide and high: column 5, row 2 is clicked at (83, 35).
  void clickPixel(int column, int row, gui::Click button) {
    ui.movePointerTo(window, id::kCharEditorImage, {16 * column + 3, 16 * row + 3});
    click(id::kCharEditorImage, button);
  }
  void chooseSource(int option) {
    ui.setValue(window, option, 1);
    click(option);
  }
};

TEST_F(CharEditor, MulticolourCharacterPaintsPairsAndShowsFourColumns) {
  // 13 is 8 + 5: multicolour, with colour 5 for the character itself.
  editor.project().colourData[0] = 13;
  editor.views().redrawAll();
  chooseSource(id::kSourceMulticolour1);
  // A source is numbered by the bit pair it writes, so multicolour 1 is 2, binary 10.
  EXPECT_EQ(editor.state().colourSource, 2);
  clickPixel(5, 2, gui::Click::Left);
  EXPECT_EQ(editor.project().charset[2], 0x08) << "bits 3-2 become 10";
  // Column 5 shares its pair with column 4, so one click colours both.
  EXPECT_EQ(view().pixel(16 * 4 + 8, 2 * 16 + 8), c64Palette[2]);
  EXPECT_EQ(view().pixel(16 * 5 + 8, 2 * 16 + 8), c64Palette[2]);
  EXPECT_NE(view().pixel(16, 100), kGrid) << "no grid line inside a pair";
  EXPECT_EQ(view().pixel(32, 100), kGrid);
}

TEST_F(CharEditor, HiResOnlyMakesTheSameCharacterHiRes) {
  editor.project().colourData[0] = 13;
  editor.project().charset[3] = 0xFF;
  ui.setValue(window, id::kHiResOnly, 1);
  click(id::kHiResOnly);
  EXPECT_TRUE(editor.project().hiResOnly);
  EXPECT_FALSE(gadget(id::kMulticolour0Spin).enabled);
  EXPECT_FALSE(gadget(id::kSourceMulticolour0).enabled);
  // In hi-res the attribute is used whole, so colour 13 appears and not 5.
  EXPECT_EQ(view().pixel(8, 3 * 16 + 8), c64Palette[13]);
  EXPECT_EQ(view().pixel(16, 100), kGrid) << "eight columns";
  chooseSource(id::kSourceBackground);
  // Column 5 is bit 7 - 5 = 2. Only that bit is cleared, not a pair, which turns 0xFF into 0xFB.
  clickPixel(5, 3, gui::Click::Left);
  EXPECT_EQ(editor.project().charset[3], 0xFB) << "bit value 4 cleared";
}

TEST_F(CharEditor, HiResOnlyTurnsAMulticolourSourceIntoTheCharactersColour) {
  editor.project().colourData[0] = 8 + 5;
  const struct {
    // One bit per pixel can't tell the two multicolours apart, so 1 and 2 both become 3, the
    // character's colour; background stays 0.
    int option, source;
  } cases[] = {{id::kSourceBackground, 0},
               {id::kSourceMulticolour0, 3},
               {id::kSourceMulticolour1, 3},
               {id::kSourceCharColour, 3}};
  for (const auto& c : cases) {
    // Hi-res only is switched off at the start of each round, since it disables the multicolour
    // options that the round has to choose.
    ui.setValue(window, id::kHiResOnly, 0);
    click(id::kHiResOnly);
    chooseSource(c.option);
    ui.setValue(window, id::kHiResOnly, 1);
    click(id::kHiResOnly);
    EXPECT_EQ(editor.state().colourSource, c.source) << c.option;
    EXPECT_EQ(gadget(c.source == 0 ? id::kSourceBackground : id::kSourceCharColour).value, 1) << c.option;
  }
}

TEST_F(CharEditor, RightClickTakesTheSourceFromThePixel) {
  editor.project().colourData[0] = 5;
  // Only the leftmost pixel is set. In a hi-res character a set bit means source 3 and a clear one
  // source 0.
  editor.project().charset[0] = 0x80;
  chooseSource(id::kSourceBackground);
  clickPixel(0, 0, gui::Click::Right);
  EXPECT_EQ(editor.state().colourSource, 3);
  EXPECT_EQ(gadget(id::kSourceCharColour).value, 1);
  const gfx::Image& strip = *gadget(id::kColourStrip).image;
  EXPECT_EQ(strip.pixel(16 * 5, 0), gfx::rgb(255, 128, 255)) << "the strip marks colour 5";
  clickPixel(1, 0, gui::Click::Right);
  EXPECT_EQ(editor.state().colourSource, 0);
  EXPECT_EQ(gadget(id::kSourceBackground).value, 1);
}

TEST_F(CharEditor, RightClickOnAMulticolourPixelTakesItsPairsSource) {
  editor.project().colourData[0] = 8 + 5;
  editor.project().charset[0] = 0x1B;  // pairs 00, 01, 10, 11
  editor.views().redrawAll();
  const int options[] = {id::kSourceBackground, id::kSourceMulticolour0, id::kSourceMulticolour1,
                         id::kSourceCharColour};
  for (int column : {7, 6, 5, 4, 3, 2, 1, 0}) {
    clickPixel(column, 0, gui::Click::Right);
    // Both columns of a pair must give the same source: columns 4 and 5 read the pair 10 and give
    // 2.
    EXPECT_EQ(editor.state().colourSource, column / 2) << column;
    EXPECT_EQ(gadget(options[column / 2]).value, 1) << column;
  }
}

TEST_F(CharEditor, ColourStripSetsTheAttributeAndTheMulticolourOptions) {
  // Column 5 of the bottom row is attribute 8 + 5 = 13.
  ui.movePointerTo(window, id::kColourStrip, {16 * 5 + 4, 16 + 4});
  click(id::kColourStrip, gui::Click::Left);
  EXPECT_EQ(editor.project().colourData[0], 13);
  EXPECT_TRUE(gadget(id::kSourceMulticolour0).enabled);
  EXPECT_EQ(editor.state().colourSource, 3);

  ui.setValue(window, id::kHiResOnly, 1);
  click(id::kHiResOnly);
  // The pointer still rests on swatch 13, but with hi-res only that choice must not enable the
  // multicolour options.
  click(id::kColourStrip, gui::Click::Left);
  EXPECT_FALSE(gadget(id::kSourceMulticolour0).enabled);
  const gfx::Image& strip = *gadget(id::kColourStrip).image;
  EXPECT_EQ(strip.pixel(16 * 2 + 5, 16 + 5), c64Palette[10]) << "bottom row offers colours 8-15";
  EXPECT_EQ(strip.pixel(15, 5), 0u) << "gaps stay black";
}

TEST_F(CharEditor, CopyCharAddsCharactersWithAttributeOne) {
  editor.project().charset[3] = 0x3C;
  editor.project().colourData[0] = 6;
  // The set has 20 characters, so copying character 0 to 40 grows it to 41. Characters 20 to 39
  // come into being blank with attribute 1, and 40 gets the copied shape and colour.
  ui.userTypes(window, id::kCopyCharTarget, "40");
  ui.click(window, id::kCopyChar);
  editor.loopPass();
  EXPECT_EQ(editor.project().charCount, 41);
  EXPECT_EQ(editor.project().colourData[25], 1);
  EXPECT_EQ(editor.project().charset[25 * 8 + 3], 0);
  EXPECT_EQ(editor.project().charset[40 * 8 + 3], 0x3C);
  EXPECT_EQ(editor.project().colourData[40], 6);
  EXPECT_EQ(gadget(id::kCopyCharTarget).value, 41);
  EXPECT_EQ(gadget(id::kCharCount).text, "Char Count:41");
  // $100 is 256, one more than the highest character number, 255.
  ui.userTypes(window, id::kCopyCharTarget, "$100");
  click(id::kCopyChar);
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Invalid Destination Character"}));
  EXPECT_EQ(editor.project().charCount, 41);
}

TEST_F(CharEditor, RemovingACharacterATileUsesAsksAboutTheFirstTile) {
  auto& p = editor.project();
  p.charCount = 10;
  p.tileCount = 8;
  // A tile has 16 cells, so this is cell 5 of tile 3. Tile 7 uses the character too, but the
  // question names only the first tile found.
  p.tileData[3 * 16 + 5] = 9;
  p.tileData[7 * 16] = 9;
  p.tileData[9 * 16] = 9;  // beyond tileCount: not searched
  ui.answerMessage(gui::Answer::Yes);
  click(id::kCharCountMinus);
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Tile 3 contains character 9. Continue?"}));
  EXPECT_EQ(p.charCount, 9);
  // 300 is outside 1-256, so the prompt comes again and takes the 12.
  for (const char* answer : {"300", "12"}) ui.answerInput(answer);
  click(id::kCharCount);
  EXPECT_EQ(p.charCount, 12);
  EXPECT_EQ(ui.dialogs().back().text, "Enter character set size (1-256)");
}

TEST_F(CharEditor, CharsetViewSelectsDefinedCharactersAndFramesTheHover) {
  editor.project().charCount = 1;
  editor.views().redrawAll();
  const gfx::Image& set = *gadget(id::kCharsetImage).image;
  EXPECT_EQ(set.pixel(16 * 3 + 8, 16 * 2 + 4), kUndefinedFill);
  editor.project().charCount = 40;
  ui.movePointerTo(window, id::kCharsetImage, {16 * 3 + 8, 16 * 2 + 8});  // character 35
  pass();
  EXPECT_EQ(set.pixel(16 * 3, 16 * 2 + 8), kFrame);
  click(id::kCharsetImage, gui::Click::Left);
  EXPECT_EQ(editor.state().selectedChar, 35);
  EXPECT_EQ(gadget(id::kSelectedCharCaption).text, "Selected Character:35");
  // Character 255 is not below the count of 40, so the click leaves the selection at 35.
  ui.movePointerTo(window, id::kCharsetImage, {16 * 15 + 8, 16 * 15 + 8});  // 255: undefined
  click(id::kCharsetImage, gui::Click::Left);
  EXPECT_EQ(editor.state().selectedChar, 35);

  // Leaving and coming back onto the same cell draws the frame again.
  const int shows = gadget(id::kCharsetImage).showCount;
  ui.movePointerOff();
  pass();
  EXPECT_EQ(gadget(id::kCharsetImage).showCount, shows + 1);
  EXPECT_FALSE(editor.views().charset().hover().shown);
  ui.movePointerTo(window, id::kCharsetImage, {16 * 15 + 8, 16 * 15 + 8});
  pass();
  EXPECT_TRUE(editor.views().charset().hover().shown);
  EXPECT_EQ(gadget(id::kCharsetImage).showCount, shows + 2);
}

TEST_F(CharEditor, SharedColourSpinsApplyOnlyOnTheTilePage) {
  // SetUp left page 1 showing, where the spin changes the project. On page 0 the same spin may
  // move to 9, but the project keeps 6.
  ui.userSets(window, id::kBackgroundSpin, 6);
  click(id::kBackgroundSpin);
  EXPECT_EQ(editor.project().background, 6);
  EXPECT_EQ(gadget(id::kBackgroundSwatch).image->pixel(3, 3), c64Palette[6]);
  ui.switchPage(window, id::kPanel, 0);
  pass();
  ui.userSets(window, id::kBackgroundSpin, 9);
  click(id::kBackgroundSpin);
  EXPECT_EQ(editor.project().background, 6);
}

}  // namespace
}  // namespace editor
