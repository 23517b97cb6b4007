/*
 * Runs the picture import, the map picture export and the character map export through their menu
 * items, with real files in a temporary directory. Each test queues its answers before it chooses
 * the menu item, because the command asks for them while it runs. The results are then read from
 * the recorded dialogs and messages, the project and the written files.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "editor/convert/map_export.h"
#include "editor/data/palette.h"
#include "editor/ui/testing/editor_fixture.h"
#include "platform/files/testing/temp_dir.h"
#include "platform/gfx/bmp_writer.h"

namespace editor {
namespace {

class PictureCommandsTest : public testing::EditorFixture {
 protected:
  files::testing::TempDir dir{"mosaiker_pictures"};
  std::string path(const char* name) const { return dir.path(name); }
  static std::vector<std::uint8_t> read(const std::string& file) { return files::testing::TempDir::read(file); }
};

TEST_F(PictureCommandsTest, ImportReplacesTheDocumentAndResetsTheViews) {
  // At 32 x 32 pixels a tile this picture is 2 x 1 tiles. The green square fills exactly one
  // character of the left tile, so two different characters and two different tiles come out.
  gfx::Image picture(64, 32, c64Palette[0]);
  picture.fillRect(8, 8, 8, 8, c64Palette[5]);
  ASSERT_TRUE(gfx::saveBmp24(picture, path("art.bmp")));
  {
    const Edit step(editor.document(), "Set Map Size", Place{});
    editor.document().setMapSize(30, 6);
  }
  editor.state().selectedTile = 0;
  ui.answerMessage(gui::Answer::Yes);  // the changed map size counts as a change
  ui.answerFile(path("art.bmp"));
  menu(id::kImportPicture);
  // The discard question is dialog 0 and the file dialog is dialog 1.
  ASSERT_EQ(ui.dialogs().size(), 2u);
  EXPECT_EQ(ui.dialogs()[1].title, "Mosaiker - Load Image For Conversion..");
  EXPECT_EQ(ui.dialogs()[1].text, "MapImage.bmp");
  EXPECT_EQ(editor.project().charCount, 2);
  EXPECT_EQ(editor.project().tileCount, 2) << "one tile holds the coloured cell, the other is blank";
  EXPECT_EQ(editor.project().mapWidth, 2);
  EXPECT_EQ(gadget(id::kMapSize).text, "Map size: 2 x 1");
  EXPECT_EQ(gadget(id::kCopyCharTarget).value, 2);
  EXPECT_EQ(gadget(id::kCopyTileTarget).value, 2);
  EXPECT_EQ(ui.messages().size(), 1u) << "only the question";
}

TEST_F(PictureCommandsTest, ImportFailuresLeaveTheDocument) {
  std::ofstream(path("text.bmp")) << "not a picture";
  // This file is a valid BMP, but at 7 pixels it is narrower than one character, so it fails later
  // than the text file does.
  ASSERT_TRUE(gfx::saveBmp24(gfx::Image(7, 64), path("thin.bmp")));
  editor.project().charset[0] = 0;
  for (const char* file : {"text.bmp", "thin.bmp"}) {
    ui.answerFile(path(file));
    menu(id::kImportPicture);
  }
  // The list is compared whole, so it also shows that no discard question was asked.
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"ERROR: Cannot load image file\r",
                                                     "ERROR: Cannot allocate enough memory\r"}));
  EXPECT_EQ(editor.project().mapWidth, 10);
}

TEST_F(PictureCommandsTest, MapPictureIsSavedAsA24BitBmp) {
  editor.project().charset[0] = 0xFF;
  editor.project().colourData[0] = 3;
  ui.answerFile(path("map.bmp"));
  menu(id::kExportMapPicture);
  EXPECT_EQ(ui.dialogs().back().title, "Mosaiker - Save Map As Image..");
  EXPECT_EQ(ui.dialogs().back().text, "New_exported_map.bmp");
  EXPECT_EQ(read(path("map.bmp")), gfx::encodeBmp24(mapPicture(editor.project())));
  // 54 bytes of headers, then 10 x 6 tiles of 32 x 32 pixels at three bytes each. A row of 960
  // bytes is a multiple of four and needs no padding.
  EXPECT_EQ(read(path("map.bmp")).size(), 54u + 320 * 192 * 3);

  ui.answerFile("");
  menu(id::kExportMapPicture);
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"ERROR: Cannot save file\r"}));
  editor.project().mapWidth = 0;
  menu(id::kExportMapPicture);
  EXPECT_EQ(ui.messages().back(), "ERROR: Map is empty\r");
}

TEST_F(PictureCommandsTest, CharacterMapAsksForASizeInRange) {
  editor.project().tileCount = 2;
  editor.project().tileCell(1, 0, 0) = 9;
  editor.project().mapCell(0, 0) = 1;
  // The map is 40 characters wide, so 41 is refused, as is the empty answer, and the width is
  // asked three times. $10 is hexadecimal for 16, and 1 is the height.
  for (const char* answer : {"41", "", "$10", "1"}) ui.answerInput(answer);
  ui.answerFile(path("charmap.bin"));
  menu(id::kExportCharMap);
  const auto& d = ui.dialogs();
  ASSERT_EQ(d.size(), 5u);
  EXPECT_EQ(d[0].title, "Save Charmap");
  EXPECT_EQ(d[0].text, "Charmap width?");
  EXPECT_EQ(d[3].text, "Charmap height?");
  EXPECT_EQ(d[4].text, "New_Charmap.bin");
  // One row of 16 characters covers four cells. The first cell uses tile 1, which starts with
  // character 9; all the others are 0.
  EXPECT_EQ(read(path("charmap.bin")), (std::vector<std::uint8_t>{9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  editor.project().mapHeight = 0;
  menu(id::kExportCharMap);
  EXPECT_EQ(ui.messages().back(), "ERROR: Cannot allocate memory for buffer\r");
}

}  // namespace
}  // namespace editor
