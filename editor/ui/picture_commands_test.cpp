/*
 * Runs the picture import and the map exports through the menu of an editor on a fake toolkit,
 * with real files in a temporary directory. The tests queue the answers to dialogs first, then
 * call the menu command, then compare the dialogs, the document and the written files with what is
 * expected. Queued answers have to match the order in which the command asks. Some tests write to
 * the project directly, which bypasses the edit steps, while others open a step on purpose so that
 * the document counts as changed.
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
  // 64 x 32 pixels are 8 x 4 characters, or two tiles of 4 x 4 side by side. The filled cell is
  // character (1, 1), inside the first tile, which gives two distinct characters, two tiles and a
  // 2 x 1 map.
  gfx::Image picture(64, 32, c64Palette[0]);
  picture.fillRect(8, 8, 8, 8, c64Palette[5]);
  ASSERT_TRUE(gfx::saveBmp24(picture, path("art.bmp")));
  {
    // The block ends the step before the menu command runs; a change made through a step is what
    // brings up the discard question.
    const Edit step(editor.document(), "Set Map Size", Place{});
    editor.document().setMapSize(30, 6);
  }
  editor.state().selectedTile = 0;
  ui.answerMessage(gui::Answer::Discard);  // the changed map size counts as a change
  ui.answerFile(path("art.bmp"));
  menu(id::kImportPicture);
  // The discard question is dialog 0 and the file chooser is dialog 1.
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
  // Seven pixels are less than the width of one character, so the file loads but cannot be
  // converted.
  ASSERT_TRUE(gfx::saveBmp24(gfx::Image(7, 64), path("thin.bmp")));
  editor.project().charset[0] = 0;
  for (const char* file : {"text.bmp", "thin.bmp"}) {
    ui.answerFile(path(file));
    menu(id::kImportPicture);
  }
  // The whole list is compared, which also shows that neither import asked about discarding.
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"ERROR: Cannot load image file\r",
                                                     "ERROR: Cannot allocate enough memory\r"}));
  EXPECT_EQ(editor.project().mapWidth, 10);
}

TEST_F(PictureCommandsTest, AnImportThatDoesNotConvertLeavesTheDocumentAsItWas) {
  // A document as loaded: two characters, two tiles, tile 1 on the map, tile 1 selected.
  ProjectData& p = editor.project();
  p.charCount = 2;
  // A character takes 8 bytes, so byte 8 is the top row of character 1.
  p.charset[8] = 0x3C;
  p.tileCount = 2;
  p.tileCell(1, 0, 0) = 1;
  p.mapCell(3, 2) = 1;
  // With the history empty, an undo step found later can only come from the import.
  editor.document().clearHistory();
  editor.state().selectedTile = 1;
  // Cells that convert, and a last hi-res cell with two colours besides the background.
  gfx::Image picture(64, 32, c64Palette[0]);
  picture.fillRect(8, 0, 8, 8, c64Palette[5]);
  // Pixels 56 and 58 both lie in the cell covering x 56 to 63 and y 24 to 31, the bottom right
  // one. The failure thus comes after the other cells have converted, when a partly written
  // document would show.
  picture.setPixel(56, 24, c64Palette[2]);
  picture.setPixel(58, 24, c64Palette[3]);
  ASSERT_TRUE(gfx::saveBmp24(picture, path("two_colours.bmp")));
  for (const int command : {id::kImportPicture, id::kImportPicturePart}) {
    // The part names the full 64 x 32 picture, so both commands have to fail at the same
    // coordinates.
    if (command == id::kImportPicturePart) ui.answerInput("0,0,64,32");
    ui.answerFile(path("two_colours.bmp"));
    menu(command);
    EXPECT_EQ(ui.messages().back(), "ERROR:Too many colours for hi-res character at coords 56,24\r") << command;
    EXPECT_FALSE(editor.document().modified()) << command;
    EXPECT_FALSE(editor.document().history().canUndo()) << command;
    EXPECT_FALSE(ui.window(window).spec.title.ends_with(" *")) << command;
    EXPECT_EQ(p.mapCell(3, 2), 1) << command;
    EXPECT_EQ(p.charset[8], 0x3C) << command;
    EXPECT_EQ(p.tileCount, 2) << command;
    EXPECT_EQ(editor.state().selectedTile, 1) << command;
  }
}

TEST_F(PictureCommandsTest, PartialTilesAreLeftOutAndSaidOrCompletedAsTheUserChooses) {
  // A 320 x 200 screen: 25 character rows, of which 4 x 4 tiles take 24.
  gfx::Image screen(320, 200, c64Palette[0]);
  // Pixel row 192 is character row 192 / 8 = 24 counted from 0, the one row left over after six
  // rows of tiles.
  screen.fillRect(0, 192, 8, 8, c64Palette[5]);  // drawn in the 25th row
  ASSERT_TRUE(gfx::saveBmp24(screen, path("screen.bmp")));
  // Counts over the whole dialog history, so the expected number grows from 1 to 2 across the two
  // imports.
  const auto questions = [this] {
    int asked = 0;
    for (const auto& d : ui.dialogs()) asked += d.buttons == gui::Buttons::YesNo;
    return asked;
  };
  ui.answerFile(path("screen.bmp"));
  ui.answerMessage(gui::Answer::No);
  menu(id::kImportPicture);
  ASSERT_EQ(questions(), 1);
  EXPECT_EQ(ui.dialogs().back().title, "Mosaiker");
  EXPECT_EQ(ui.dialogs()[1].text,
            "The image is 40 x 25 characters, which do not fill whole tiles of 4 x 4. Complete the last tiles with "
            "background, so that the map covers the whole image? (No leaves the characters of partial tiles out.)");
  EXPECT_EQ(ui.messages().back(), "Left out of the map, as they fill no whole tile of 4 x 4: character rows 24-24\r");
  EXPECT_EQ(editor.project().mapHeight, 6);
  // The drawn cell was in the row left out, so only the blank tile remains.
  EXPECT_EQ(editor.project().tileCount, 1);

  // Answers are used in the order of the questions: Discard for the changed document, then Yes for
  // the partial tiles.
  ui.answerMessage(gui::Answer::Discard);  // lose the import's changes
  ui.answerFile(path("screen.bmp"));
  ui.answerMessage(gui::Answer::Yes);
  menu(id::kImportPicture);
  EXPECT_EQ(questions(), 2) << "the partial tiles asked about again";
  // The questions are in the message list as well, so the last message being the last dialog means
  // that nothing was told after the question.
  EXPECT_EQ(ui.messages().back(), ui.dialogs().back().text) << "no note on what was left out";
  EXPECT_EQ(editor.project().mapWidth, 10);
  // 25 character rows are filled up to 28, and 28 / 4 = 7 rows of tiles.
  EXPECT_EQ(editor.project().mapHeight, 7);
  EXPECT_EQ(editor.project().charCount, 2) << "the added cells are the blank character";
  EXPECT_EQ(editor.project().tileCount, 2);
  // Character row 24 is the top row of the seventh tile row, so the drawn character is in the
  // first cell of tile 1 and the cell beside it is blank.
  EXPECT_EQ(editor.project().tileCell(1, 0, 0), 1);
  EXPECT_EQ(editor.project().tileCell(1, 1, 0), 0);
  EXPECT_EQ(editor.project().mapCell(0, 6), 1);
  EXPECT_EQ(gadget(id::kMapSize).text, "Map size: 10 x 7");
}

TEST_F(PictureCommandsTest, MapPictureIsSavedAsA24BitBmp) {
  editor.project().charset[0] = 0xFF;
  editor.project().colourData[0] = 3;
  ui.answerFile(path("map.bmp"));
  menu(id::kExportMapPicture);
  EXPECT_EQ(ui.dialogs().back().title, "Mosaiker - Save Map As Image..");
  EXPECT_EQ(ui.dialogs().back().text, "New_exported_map.bmp");
  EXPECT_EQ(read(path("map.bmp")), gfx::encodeBmp24(mapPicture(editor.project())));
  // 54 header bytes, then 3 bytes a pixel; a row of 320 pixels is 960 bytes, a multiple of 4, so
  // it needs no padding.
  EXPECT_EQ(read(path("map.bmp")).size(), 54u + 320 * 192 * 3);

  ui.answerFile("");
  menu(id::kExportMapPicture);
  // One message in all, so the export before this one succeeded silently.
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"ERROR: Cannot save file\r"}));
  editor.project().mapWidth = 0;
  menu(id::kExportMapPicture);
  EXPECT_EQ(ui.messages().back(), "ERROR: Map is empty\r");
}

TEST_F(PictureCommandsTest, CharacterMapAsksForASizeInRange) {
  editor.project().tileCount = 2;
  editor.project().tileCell(1, 0, 0) = 9;
  editor.project().mapCell(0, 0) = 1;
  // The first two answers are turned down and the width is asked for again; $10 is hexadecimal,
  // 16, and the 1 answers the height. With the file chooser that makes five dialogs.
  for (const char* answer : {"41", "", "$10", "1"}) ui.answerInput(answer);
  ui.answerFile(path("charmap.bin"));
  menu(id::kExportCharMap);
  const auto& d = ui.dialogs();
  ASSERT_EQ(d.size(), 5u);
  EXPECT_EQ(d[0].title, "Save Charmap");
  EXPECT_EQ(d[0].text, "Charmap width?");
  EXPECT_EQ(d[3].text, "Charmap height?");
  EXPECT_EQ(d[4].text, "New_Charmap.bin");
  // 16 x 1 characters from the top left of the map: tile 1 at cell (0, 0) supplies the 9 through
  // its first cell, and the other cells hold character 0.
  EXPECT_EQ(read(path("charmap.bin")), (std::vector<std::uint8_t>{9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  editor.project().mapHeight = 0;
  menu(id::kExportCharMap);
  EXPECT_EQ(ui.messages().back(), "ERROR: Cannot allocate memory for buffer\r");
}

}  // namespace
}  // namespace editor
