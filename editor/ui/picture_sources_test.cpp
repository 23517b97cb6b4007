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
  throw std::out_of_range(name);
}

class PictureSources : public testing::EditorFixture {
 protected:
  files::testing::TempDir dir{"mosaiker_sources_ui"};

  // Saves a picture and imports it through `menuId`, answering questions and inputs in order.
  void import(const gfx::Image& picture, std::vector<gui::Answer> answers = {}, int menuId = id::kImportPicture,
              std::vector<std::string> inputs = {}) {
    ASSERT_TRUE(gfx::saveBmp24(picture, dir.path("in.bmp")));
    for (auto a : answers) ui.answerMessage(a);
    for (const auto& i : inputs) ui.answerInput(i);
    ui.answerFile(dir.path("in.bmp"));
    menu(menuId);
  }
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
  picture.fillRect(0, 0, 8, 8, pepto[5]);
  import(picture);
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Image colours taken from the Pepto PAL palette\r"}));
  EXPECT_TRUE(questions().empty());
  ASSERT_EQ(editor.project().charCount, 2);
  EXPECT_EQ(editor.project().colourData[0], 8 | 5);
  EXPECT_EQ(editor.project().colourData[1], 8 | 6);
}

TEST_F(PictureSources, AFullBorderScreenshotIsCutToItsScreenWhenTheUserAgrees) {
  gfx::Image shot(384, 272, c64Palette[0]);
  shot.fillRect(32, 35, 320, 200, c64Palette[6]);
  import(shot, {gui::Answer::Yes, gui::Answer::No});  // the screen, without its 25th row
  ASSERT_EQ(questions().size(), 2u);
  EXPECT_EQ(questions()[0].first, "Screenshot");
  EXPECT_EQ(editor.project().mapWidth, 10);
  EXPECT_EQ(editor.project().mapHeight, 6);
  EXPECT_EQ(editor.project().charCount, 1) << "no border characters";

  // The first answer is for the changed document.
  import(shot, {gui::Answer::Yes, gui::Answer::No, gui::Answer::No});
  EXPECT_EQ(editor.project().mapWidth, 12);
  EXPECT_EQ(editor.project().mapHeight, 8);

  // Another emulator's frame is found the same way; a 320 x 200 picture needs no question.
  const auto screenshotQuestions = [this] {
    return std::ranges::count_if(questions(), [](const auto& q) { return q.first == "Screenshot"; });
  };
  gfx::Image framed(352, 240, c64Palette[0]);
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

TEST_F(PictureSources, ColoursOfNoKnownPaletteAreNumberedAsTheUserChooses) {
  // A bright palette no table holds: red 2, purple 4, the greys 11 and 12 and white.
  const gfx::Rgb red = 0xAF3C58, purple = 0xAA40F5, grey11 = 0x626262, grey12 = 0x949494;
  editor.project().multicolour0 = 11;
  editor.project().multicolour1 = 12;
  gfx::Image picture(32, 32, 0x000000);
  picture.fillRect(0, 0, 8, 8, red);
  picture.fillRect(8, 0, 8, 8, purple);
  picture.fillRect(16, 0, 8, 8, grey11);
  picture.fillRect(24, 0, 8, 8, grey12);
  picture.fillRect(0, 8, 8, 8, 0xFFFFFF);
  import(picture, {}, id::kImportPicture, {"bogus", "auto"});
  EXPECT_EQ(ui.dialogs()[1].title, "Palette");
  EXPECT_EQ(ui.dialogs()[1].text, paletteQuestion());
  EXPECT_EQ(ui.dialogs()[2].text, paletteQuestion()) << "an unknown answer is asked again";
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Image colours numbered by the C64's colour structure: #000000 0, "
                                                     "#FFFFFF 1, #AF3C58 2, #AA40F5 4, #626262 11, #949494 12\r"}));
  const ProjectData& p = editor.project();
  EXPECT_EQ(p.colourData[0], 8 | 2);
  EXPECT_EQ(p.colourData[1], 8 | 4);
  EXPECT_EQ(p.charset[2 * 8], 0x55) << "grey 11 is multicolour 0";
  EXPECT_EQ(p.charset[3 * 8], 0xAA) << "grey 12 is multicolour 1";
  EXPECT_EQ(p.colourData[4], 8 | 1);

  editor.document().markSaved();  // as if saved: the next import asks nothing
  import(picture, {}, id::kImportPicture, {"ccs64"});
  const std::vector<std::string> messages = ui.messages();
  EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& m) {
    return m.starts_with("Image colours read through the CCS64 palette:");
  }));

  // A lone mid grey could be 11 or 12: refused, the document stays; a cancelled question stops.
  gfx::Image unclear(32, 32, 0x000000);
  unclear.fillRect(0, 0, 8, 8, grey11);
  editor.project().mapWidth = 3;
  editor.document().markSaved();  // as if saved: the next import asks nothing
  import(unclear, {}, id::kImportPicture, {"auto"});
  EXPECT_EQ(ui.messages().back(), "ERROR: Cannot tell whether #626262 is C64 colour 11 or 12; choose the palette\r");
  EXPECT_EQ(editor.project().mapWidth, 3);
  const std::size_t shown = ui.messages().size();
  import(unclear, {}, id::kImportPicture, {""});
  EXPECT_EQ(ui.messages().size(), shown);
  EXPECT_EQ(editor.project().mapWidth, 3);
}

TEST_F(PictureSources, PartOfAnImageIsImported) {
  gfx::Image picture(64, 40, c64Palette[0]);
  picture.fillRect(8, 8, 32, 32, c64Palette[5]);
  import(picture, {}, id::kImportPicturePart, {"8,8,32,32"});
  EXPECT_EQ(ui.dialogs()[0].text, "Import which part of the image (X,Y,W,H, or auto for its 320 x 200 screen)?");
  EXPECT_EQ(editor.project().charCount, 1);
  EXPECT_EQ(editor.project().mapWidth, 1);

  editor.document().markSaved();  // as if saved: the next import asks nothing
  import(picture, {}, id::kImportPicturePart, {"40,8,32,32"});
  EXPECT_EQ(ui.messages().back(), "ERROR: The part lies outside the image\r");
  import(picture, {}, id::kImportPicturePart, {"auto"});
  EXPECT_EQ(ui.messages().back().rfind("ERROR: Cannot find the 320 x 200 screen of a 64 x 40 image", 0), 0u);
  ui.answerInput("8,8,32");
  menu(id::kImportPicturePart);
  EXPECT_EQ(ui.messages().back(), "ERROR: Give the part as X,Y,W,H or auto\r");
  ui.answerInput("");
  menu(id::kImportPicturePart);  // cancelled: nothing more is asked
  EXPECT_EQ(editor.project().mapWidth, 1);
}

TEST_F(PictureSources, SharedColoursAreChosenForAnImage) {
  gfx::Image picture(16, 8, c64Palette[11]);
  picture.fillRect(0, 0, 2, 8, c64Palette[12]);
  picture.fillRect(2, 0, 2, 8, c64Palette[3]);
  picture.fillRect(8, 0, 2, 8, c64Palette[15]);
  import(picture, {}, id::kChooseColoursForPicture, {""});
  EXPECT_EQ(ui.dialogs()[1].title, "Mosaiker - Load Image For Colours..");
  EXPECT_EQ(ui.messages().back(),
            "Shared colours: background 11, multicolour 0 12, multicolour 1 15 (2 characters)\r");
  EXPECT_EQ(editor.project().background, 11);
  EXPECT_EQ(editor.project().multicolour1, 15);
  EXPECT_EQ(gadget(id::kMulticolour0Spin).value, 12);
  EXPECT_EQ(gadget(id::kHiResOnly).value, 0);
  EXPECT_EQ(editor.project().mapWidth, 10) << "the document is not touched otherwise";
}

}  // namespace
}  // namespace editor
