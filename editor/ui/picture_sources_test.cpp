/*
 * Runs the picture import commands against a fake toolkit, with images drawn in memory and saved
 * as BMP files. A test queues the user's answers, then chooses the menu item, which carries the
 * command through its dialogs, and afterwards reads the project and the recorded dialogs. The
 * answers must be queued before the menu call, because the test gets no turn while the command
 * runs. Dialogs and messages pile up over a test, so checks after a second import look at the last
 * entry or compare with an earlier count.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "editor/convert/colour_numbering.h"
#include "editor/convert/published_palettes.h"
#include "editor/data/palette.h"
#include "editor/ui/testing/editor_fixture.h"
#include "platform/files/testing/temp_dir.h"
#include "platform/gfx/bmp_writer.h"

namespace editor {
namespace {

const std::array<gfx::Rgb, 16>& publishedColours(const std::string& name) {
  for (const PublishedPalette& p : publishedPalettes())
    if (p.name == name) return p.colours;
  // A misspelt name stops the test here instead of letting it draw with the wrong colours.
  throw std::out_of_range(name);
}

class PictureSources : public testing::EditorFixture {
 protected:
  files::testing::TempDir dir{"mosaiker_sources_ui"};

  // Saves a picture and imports it through `menuId`, answering questions and inputs in order.
  void import(const gfx::Image& picture, std::vector<gui::Answer> answers = {}, int menuId = id::kImportPicture,
              std::vector<std::string> inputs = {}) {
    // Each import overwrites the same file, so a later one in a test reads new content under the
    // old path.
    ASSERT_TRUE(gfx::saveBmp24(picture, dir.path("in.bmp")));
    for (auto a : answers) ui.answerMessage(a);
    for (const auto& i : inputs) ui.answerInput(i);
    // Queued last although the file dialog opens before the screenshot question: the order counts
    // only among answers of one kind.
    ui.answerFile(dir.path("in.bmp"));
    menu(menuId);
  }
  // Titles and texts of the yes/no questions alone. Notes, failures and the save question, which
  // has other buttons, are left out.
  std::vector<std::pair<std::string, std::string>> questions() const {
    std::vector<std::pair<std::string, std::string>> q;
    for (const auto& d : ui.dialogs())
      if (d.type == gui::FakeToolkit::Dialog::Type::Message && d.buttons == gui::Buttons::YesNo)
        q.emplace_back(d.title, d.text);
    return q;
  }
};

TEST_F(PictureSources, APublishedPaletteIsRecognisedAndNamed) {
  const auto& pepto = publishedColours("Pepto PAL");
  gfx::Image picture(32, 32, pepto[6]);
  // The corner cell becomes character 0 in colour 5; the other cells of the 4 x 4 tile are alike
  // and share character 1 in colour 6.
  picture.fillRect(0, 0, 8, 8, pepto[5]);
  import(picture);
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Image colours taken from the Pepto PAL palette\r"}));
  EXPECT_TRUE(questions().empty());
  ASSERT_EQ(editor.project().charCount, 2);
  // Bit 3 marks a multicolour character and the low three bits hold its own colour, so colour 5 is
  // stored as 8 | 5 = 13.
  EXPECT_EQ(editor.project().colourData[0], 8 | 5);
  EXPECT_EQ(editor.project().colourData[1], 8 | 6);
}

TEST_F(PictureSources, AFullBorderScreenshotIsCutToItsScreenWhenTheUserAgrees) {
  gfx::Image shot(384, 272, c64Palette[0]);
  shot.fillRect(32, 35, 320, 200, c64Palette[6]);
  import(shot, {gui::Answer::Yes, gui::Answer::No});  // the screen, without its 25th row
  ASSERT_EQ(questions().size(), 2u);
  EXPECT_EQ(questions()[0].first, "Screenshot");
  // 320 / 32 gives 10 tiles across. Without the 25th character row 192 lines are left, and 192 /
  // 32 gives 6 tiles down.
  EXPECT_EQ(editor.project().mapWidth, 10);
  EXPECT_EQ(editor.project().mapHeight, 6);
  EXPECT_EQ(editor.project().charCount, 1) << "no border characters";

  // The first answer is for the changed document.
  import(shot, {gui::Answer::Discard, gui::Answer::No, gui::Answer::No});
  // Uncut, the picture is 384 / 32 = 12 tiles wide. Its 272 lines make 8.5 tiles, of which the 8
  // whole ones stay after the second No.
  EXPECT_EQ(editor.project().mapWidth, 12);
  EXPECT_EQ(editor.project().mapHeight, 8);

  // Another emulator's frame is found the same way; a 320 x 200 picture needs no question.
  const auto screenshotQuestions = [this] {
    // Counted by title because the question about the leftover row is a yes/no question too.
    return std::ranges::count_if(questions(), [](const auto& q) { return q.first == "Screenshot"; });
  };
  gfx::Image framed(352, 240, c64Palette[0]);
  // Here the screen sits in the middle, 16 pixels from the sides and 20 from top and bottom; in
  // the first frame it had 35 lines above and 37 below.
  framed.fillRect(16, 20, 320, 200, c64Palette[6]);
  editor.document().markSaved();  // as if saved: the next import asks nothing
  const auto asked = screenshotQuestions();
  import(framed, {gui::Answer::Yes, gui::Answer::No});
  EXPECT_EQ(screenshotQuestions(), asked + 1);
  EXPECT_EQ(editor.project().mapWidth, 10);
  editor.document().markSaved();  // as if saved: the next import asks nothing
  import(gfx::Image(320, 200, c64Palette[6]), {gui::Answer::No});
  EXPECT_EQ(screenshotQuestions(), asked + 1);
}

TEST_F(PictureSources, TheSamePictureImportedAgainTakesTheAnswersGivenNow) {
  gfx::Image shot(384, 272, c64Palette[0]);
  shot.fillRect(32, 35, 320, 200, c64Palette[6]);
  import(shot, {gui::Answer::Yes, gui::Answer::No});
  ASSERT_EQ(editor.project().mapWidth, 10);
  // The file is unchanged, so the picture read before may be taken again, but only as the new
  // answer takes it: the whole screenshot this time.
  for (auto a : {gui::Answer::Discard, gui::Answer::No, gui::Answer::No}) ui.answerMessage(a);
  // Queued by hand, since import() would write the file again and the case of an unchanged file
  // would be lost.
  ui.answerFile(dir.path("in.bmp"));
  menu(id::kImportPicture);
  EXPECT_EQ(editor.project().mapWidth, 12);
  EXPECT_EQ(editor.project().mapHeight, 8);
}

TEST_F(PictureSources, ColoursOfNoKnownPaletteAreNumberedAsTheUserChoosesFromAList) {
  // A bright palette no table holds: red 2, purple 4, the greys 11 and 12 and white.
  const gfx::Rgb red = 0xAF3C58, purple = 0xAA40F5, grey11 = 0x626262, grey12 = 0x949494;
  // A multicolour character's own colour can only be 0 to 7, so the greys 11 and 12 must be shared
  // colours for their cells to be kept.
  editor.project().multicolour0 = 11;
  editor.project().multicolour1 = 12;
  gfx::Image picture(32, 32, 0x000000);
  // Characters are numbered as the cells are met, row by row: the four cells of the top row become
  // 0 to 3 and the white one below them 4.
  picture.fillRect(0, 0, 8, 8, red);
  picture.fillRect(8, 0, 8, 8, purple);
  picture.fillRect(16, 0, 8, 8, grey11);
  picture.fillRect(24, 0, 8, 8, grey12);
  picture.fillRect(0, 8, 8, 8, 0xFFFFFF);
  ui.answerChoice(std::nullopt);  // the proposed numbering, by the C64's structure
  import(picture);
  // Entry 0 is the file dialog. The entry is copied because it is read again after further imports
  // have added dialogs.
  const gui::FakeToolkit::Dialog list = ui.dialogs()[1];
  EXPECT_EQ(list.type, gui::FakeToolkit::Dialog::Type::Choice);
  EXPECT_EQ(list.title, "Palette");
  EXPECT_EQ(list.text, "The image's colours are in no known C64 palette. Number them by the C64's colour structure "
                       "or read them through a palette:");
  // The checks below read entry 0 and step past it, so a shorter list has to end the test here.
  ASSERT_GT(list.items.size(), 1u);
  EXPECT_EQ(list.initial, list.items[0]);
  EXPECT_EQ(list.items[0], "C64 colour structure: #000000 -> 0, #FFFFFF -> 1, #AF3C58 -> 2, #AA40F5 -> 4, "
                           "#626262 -> 11, #949494 -> 12");
  EXPECT_TRUE(std::all_of(list.items.begin() + 1, list.items.end(), [](const std::string& item) {
    return findPublishedPalette(item.substr(0, item.find(':'))) != nullptr;
  })) << "then the palettes by name";
  ASSERT_EQ(ui.messages().size(), 1u);
  // Compared by its beginning only: which palette comes closest is left open.
  EXPECT_EQ(ui.messages()[0].rfind("Image colours numbered by the C64's colour structure (closest to ", 0), 0u);
  const ProjectData& p = editor.project();
  EXPECT_EQ(p.colourData[0], 8 | 2);
  EXPECT_EQ(p.colourData[1], 8 | 4);
  // Each pixel takes two bits: 01 is multicolour 0 and 10 multicolour 1, so a row of four equal
  // pixels reads 0x55 or 0xAA.
  EXPECT_EQ(p.charset[2 * 8], 0x55) << "grey 11 is multicolour 0";
  EXPECT_EQ(p.charset[3 * 8], 0xAA) << "grey 12 is multicolour 1";
  EXPECT_EQ(p.colourData[4], 8 | 1);

  // Finds a palette's place in the list. The ": " keeps a name from matching a longer one that
  // starts alike. A name not in the list gives the list's size, which is no valid index.
  const auto indexOf = [](const std::vector<std::string>& items, const std::string& name) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const std::string& item) { return item.starts_with(name + ": "); });
    return static_cast<int>(found - items.begin());
  };
  editor.document().markSaved();  // as if saved: the next import asks nothing
  ui.answerChoice(indexOf(list.items, "CCS64"));
  import(picture);
  EXPECT_EQ(ui.messages().back().rfind("Image colours read through the CCS64 palette:", 0), 0u);

  // A lone mid grey could be 11 or 12: the list says so and holds only the palettes, each with
  // the number it gives; a cancelled list stops the import and leaves the document.
  gfx::Image unclear(32, 32, 0x000000);
  unclear.fillRect(0, 0, 8, 8, grey11);
  // A marker: this picture would make the map 1 tile wide, so a width still at 3 shows that
  // nothing was imported.
  editor.project().mapWidth = 3;
  editor.document().markSaved();  // as if saved: the next import asks nothing
  const std::size_t shown = ui.messages().size();
  ui.cancelChoice();
  import(unclear);
  const gui::FakeToolkit::Dialog unclearList = ui.dialogs().back();
  EXPECT_EQ(unclearList.text, "The image's colours are in no known C64 palette. Cannot tell whether #626262 is C64 "
                              "colour 11 or 12; choose the palette:");
  ASSERT_EQ(unclearList.items.size(), publishedPalettes().size());
  // The two palettes give the same grey different numbers, 12 here and 11 in CCS64, which is why
  // the numbering cannot be settled without the user.
  EXPECT_EQ(unclearList.items[indexOf(unclearList.items, "Pepto PAL")], "Pepto PAL: #000000 -> 0, #626262 -> 12");
  EXPECT_EQ(unclearList.items[indexOf(unclearList.items, "CCS64")], "CCS64: #000000 -> 0, #626262 -> 11");
  EXPECT_EQ(ui.messages().size(), shown) << "cancelled silently";
  EXPECT_EQ(editor.project().mapWidth, 3);

  // The cancelled import left the document as it was saved, so no save question has to be answered
  // first.
  ui.answerChoice(indexOf(unclearList.items, "CCS64"));
  import(unclear);
  EXPECT_EQ(ui.messages().back(), "Image colours read through the CCS64 palette: #000000 0, #626262 11\r");
  EXPECT_EQ(editor.project().mapWidth, 1);
  EXPECT_EQ(editor.project().charset[0], 0x55) << "grey 11 is multicolour 0";
}

TEST_F(PictureSources, PartOfAnImageIsImported) {
  gfx::Image picture(64, 40, c64Palette[0]);
  // The part 8,8,32,32 covers exactly this square, so it gives one tile made of one character.
  picture.fillRect(8, 8, 32, 32, c64Palette[5]);
  import(picture, {}, id::kImportPicturePart, {"8,8,32,32"});
  EXPECT_EQ(ui.dialogs()[0].text, "Import which part of the image (X,Y,W,H, or auto for its 320 x 200 screen)?");
  EXPECT_EQ(editor.project().charCount, 1);
  EXPECT_EQ(editor.project().mapWidth, 1);

  editor.document().markSaved();  // as if saved: the next import asks nothing
  import(picture, {}, id::kImportPicturePart, {"40,8,32,32"});
  // 40 + 32 = 72 reaches past the picture's width of 64.
  EXPECT_EQ(ui.messages().back(), "ERROR: The part lies outside the image\r");
  import(picture, {}, id::kImportPicturePart, {"auto"});
  EXPECT_EQ(ui.messages().back().rfind("ERROR: Cannot find the 320 x 200 screen of a 64 x 40 image", 0), 0u);
  // Three numbers instead of four. No file is queued, because the text is refused before the file
  // dialog opens.
  ui.answerInput("8,8,32");
  menu(id::kImportPicturePart);
  EXPECT_EQ(ui.messages().back(), "ERROR: Give the part as X,Y,W,H or auto\r");
  ui.answerInput("");
  menu(id::kImportPicturePart);  // cancelled: nothing more is asked
  EXPECT_EQ(editor.project().mapWidth, 1);
}

TEST_F(PictureSources, SharedColoursAreChosenForAnImage) {
  // The left character holds 11, 12 and 3, the right one 11 and 15. Colours above 7 cannot be a
  // character's own, so 11, 12 and 15 must be the shared ones; 3 can stay the left character's
  // own.
  gfx::Image picture(16, 8, c64Palette[11]);
  picture.fillRect(0, 0, 2, 8, c64Palette[12]);
  picture.fillRect(2, 0, 2, 8, c64Palette[3]);
  picture.fillRect(8, 0, 2, 8, c64Palette[15]);
  import(picture, {}, id::kChooseColoursForPicture, {""});
  // The text input comes first as entry 0. Left empty it does not cancel this command, unlike the
  // import of a part.
  EXPECT_EQ(ui.dialogs()[1].title, "Mosaiker - Load Image For Colours..");
  EXPECT_EQ(ui.messages().back(),
            "Shared colours: background 11, multicolour 0 12, multicolour 1 15 (2 characters)\r");
  EXPECT_EQ(editor.project().background, 11);
  EXPECT_EQ(editor.project().multicolour1, 15);
  // The gadgets must follow the project, or the panel would go on showing the old colours.
  EXPECT_EQ(gadget(id::kMulticolour0Spin).value, 12);
  EXPECT_EQ(gadget(id::kHiResOnly).value, 0);
  EXPECT_EQ(editor.project().mapWidth, 10) << "the document is not touched otherwise";
}

}  // namespace
}  // namespace editor
