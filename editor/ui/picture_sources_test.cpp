#include <gtest/gtest.h>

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
  import(shot, {gui::Answer::Yes});
  ASSERT_EQ(questions().size(), 1u);
  EXPECT_EQ(questions()[0].first, "Screenshot");
  EXPECT_EQ(editor.project().mapWidth, 10);
  EXPECT_EQ(editor.project().mapHeight, 6);
  EXPECT_EQ(editor.project().charCount, 1) << "no border characters";

  import(shot, {gui::Answer::Yes, gui::Answer::No});  // the first answer is for the changed document
  EXPECT_EQ(editor.project().mapWidth, 12);
  EXPECT_EQ(editor.project().mapHeight, 8);
}

TEST_F(PictureSources, ForeignColoursAreMappedOnlyWhenTheUserAgrees) {
  const auto& colodore = publishedColours("Colodore");
  gfx::Image picture(32, 32, colodore[6] + gfx::rgb(0, 3, 4));
  import(picture, {gui::Answer::No});
  ASSERT_EQ(questions().size(), 1u);
  EXPECT_EQ(questions()[0], std::make_pair(std::string("Palette"),
                                           std::string("The image's colours are in no known C64 palette. The closest "
                                                       "is Colodore, with colours up to 5 apart. Use its nearest "
                                                       "colours?")));
  EXPECT_EQ(ui.messages().back(), "ERROR:Non-C64 colour at 0,0\r") << "refused as before";

  editor.document().markSaved();  // as if saved: the next import asks nothing
  import(picture, {gui::Answer::Yes});
  EXPECT_EQ(ui.messages().back(), questions().back().second) << "no error";
  EXPECT_EQ(editor.project().colourData[0], 8 | 6);

  // Two colours that would both become white are refused before anything changes.
  editor.document().markSaved();  // as if saved: the next import asks nothing
  picture.fillRect(0, 0, 8, 8, gfx::rgb(250, 250, 250));
  picture.setPixel(0, 0, gfx::rgb(252, 252, 252));
  editor.project().mapWidth = 3;
  editor.document().markSaved();  // as if saved: the next import asks nothing
  import(picture, {gui::Answer::Yes});
  EXPECT_EQ(ui.messages().back(), "ERROR: Colours #FCFCFC and #FAFAFA would both become C64 colour 1\r");
  EXPECT_EQ(editor.project().mapWidth, 3);
}

TEST_F(PictureSources, PartOfAnImageIsImported) {
  gfx::Image picture(64, 40, c64Palette[0]);
  picture.fillRect(8, 8, 32, 32, c64Palette[5]);
  import(picture, {}, id::kImportPicturePart, {"8,8,32,32"});
  EXPECT_EQ(ui.dialogs()[0].text, "Import which part of the image (X,Y,W,H)?");
  EXPECT_EQ(editor.project().charCount, 1);
  EXPECT_EQ(editor.project().mapWidth, 1);

  editor.document().markSaved();  // as if saved: the next import asks nothing
  import(picture, {}, id::kImportPicturePart, {"40,8,32,32"});
  EXPECT_EQ(ui.messages().back(), "ERROR: The part lies outside the image\r");
  ui.answerInput("8,8,32");
  menu(id::kImportPicturePart);
  EXPECT_EQ(ui.messages().back(), "ERROR: Give the part as X,Y,W,H\r");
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
