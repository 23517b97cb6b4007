// The PNG sheets, the map picture as a PNG and the preview program, from the window's menus.
#include <gtest/gtest.h>

#include "editor/convert/map_export.h"
#include "editor/convert/preview_prg.h"
#include "editor/convert/sheets.h"
#include "editor/data/renderers.h"
#include "editor/ui/testing/editor_fixture.h"
#include "platform/files/testing/temp_dir.h"
#include "platform/gfx/testing/png_reading.h"

namespace editor {
namespace {

using files::testing::TempDir;

// Fills the project with few characters and tiles, plus a code just past each count, so every test
// also meets undefined entries. Saved files land in a temporary folder of the test's own.
class SheetCommandsTest : public testing::EditorFixture {
 protected:
  TempDir dir{"mosaiker_sheets"};
  std::string path(const char* name) const { return dir.path(name); }
  void SetUp() override {
    EditorFixture::SetUp();
    ProjectData& p = editor.project();
    p.name = "level";
    p.charCount = 40;
    // The cast keeps the low 8 bits: byte 9 is 264, stored as 8. The step of 29 makes neighbouring
    // pixel rows differ, so a shifted row shows up in a comparison.
    for (int i = 0; i < 40 * 8; ++i) p.charset[i] = static_cast<std::uint8_t>(i * 29 + 3);
    for (int c = 0; c < 40; ++c) p.colourData[c] = static_cast<std::uint8_t>(c % 16);
    p.tileCount = 3;
    // Only i = 40 yields 40, in the third tile's ninth cell; the bytes after it start again at 0.
    for (int i = 0; i < 3 * 16; ++i) p.tileData[i] = static_cast<std::uint8_t>(i % 41);  // 40: undefined
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 10; ++x) p.mapCell(x, y) = static_cast<std::uint8_t>((x + y) % 4);  // 3: undefined
    p.background = 9;
    // The project was written directly, not by a command, so the views must be redrawn before
    // their pixels can serve as the reference.
    editor.views().redrawAll();
  }
  // Whether the sheet at `scale` shows the w x h block of the view at (vx, vy) from (sx, sy) on.
  static void expectSameBlock(const gfx::Image& sheet, int sx, int sy, const gfx::Image& view, int vx, int vy, int w,
                              int h) {
    // A fatal assertion leaves only this helper: one differing pixel is reported per block, and
    // the calling test goes on.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(sheet.pixel(sx + x, sy + y), view.pixel(vx + x, vy + y)) << x << "," << y;
  }
};

// The sheets are drawn as the character set view and the tile strips draw: at the views' own
// scale 2 the same pixels inside each cell (leaving out the view's grid, frames and marks).
TEST_F(SheetCommandsTest, SheetsShowTheSetsAsTheViewsDo) {
  // Answers are queued before the command that asks for them: 9 is refused, 2 is taken.
  for (const char* answer : {"9", "2"}) ui.answerInput(answer);
  ui.answerFile(path("chars.png"));
  menu(id::kExportCharsetSheet);
  ASSERT_EQ(ui.dialogs().size(), 3u);
  EXPECT_EQ(ui.dialogs()[0].title, "Mosaiker");
  EXPECT_EQ(ui.dialogs()[0].text, "Scale (1-8)?");
  EXPECT_EQ(ui.dialogs()[0].initial, "1");
  EXPECT_EQ(ui.dialogs()[1].text, "Scale (1-8)?") << "a scale past 8 is asked again";
  EXPECT_EQ(ui.dialogs()[2].title, "Mosaiker - Save Charset Sheet As..");
  EXPECT_EQ(ui.dialogs()[2].text, "level_charset.png");
  const gfx::Image chars = gfx::testing::readPng(path("chars.png"));
  // 16 characters of 8 pixels at scale 2 make 256. The height is the same, so all 256 codes have a
  // place although only 40 are defined.
  ASSERT_EQ(chars.width(), 256);
  ASSERT_EQ(chars.height(), 256);
  const gfx::Image& set = *gadget(id::kCharsetImage).image;
  // 39 is the last defined character, 40 the first undefined one, and 200 lies well beyond.
  for (const int n : {5, 35, 39, 40, 200}) {
    SCOPED_TRACE(n);
    // Character 35 is in column 3 of row 2, so its cell starts at (48, 32).
    const int x = 16 * (n % 16), y = 16 * (n / 16);
    expectSameBlock(chars, x + 2, y + 2, set, x + 2, y + 2, 8, 12);
  }

  // The proposal is 1 again although the last sheet was saved at 2; the comparison with a scale 1
  // sheet below depends on it.
  ui.acceptProposedInput();
  ui.answerFile(path("tiles.png"));
  menu(id::kExportTileSheet);
  // Dialogs add up over the test: 0 to 2 belong to the character sheet, 3 asked for this scale.
  EXPECT_EQ(ui.dialogs()[4].title, "Mosaiker - Save Tile Sheet As..");
  EXPECT_EQ(ui.dialogs()[4].text, "level_tiles.png");
  const gfx::Image tiles = gfx::testing::readPng(path("tiles.png"));
  EXPECT_EQ(tiles, tileSheet(editor.project(), 1, editor.state().paintAttribute));
  ASSERT_EQ(tiles.width(), 16 * 32);
  // The strip shows tile 1 at zoom 2 in slot 6 (the selected tile 0 is in slot 5).
  ui.answerInput("2");
  ui.answerFile(path("tiles2.png"));
  menu(id::kExportTileSheet);
  const gfx::Image tiles2 = gfx::testing::readPng(path("tiles2.png"));
  // Tile 1 starts at 64 on the sheet and at 384 in the strip; 60 of its 64 pixels are compared,
  // leaving 2 at each edge.
  expectSameBlock(tiles2, 64 + 2, 2, *gadget(id::kTileStrip).image, 64 * 6 + 2, 2, 60, 60);

  // Cancelled: no file is asked for, none written.
  ui.answerInput("");
  menu(id::kExportCharsetSheet);
  EXPECT_EQ(ui.dialogs().back().type, gui::FakeToolkit::Dialog::Type::Input);
  ui.answerInput("1");
  ui.answerFile("");
  menu(id::kExportTileSheet);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(SheetCommandsTest, SheetsShowThePaintedColourWhereCharactersHaveNone) {
  menu(id::kColourPerScreenCell);
  // 13 is set in the editor's state alone, so the sheet can match only if the command passes the
  // paint colour on.
  editor.state().paintAttribute = 13;
  ui.acceptProposedInput();
  ui.answerFile(path("chars.png"));
  menu(id::kExportCharsetSheet);
  EXPECT_EQ(gfx::testing::readPng(path("chars.png")), charsetSheet(editor.project(), 1, 13));
}

TEST_F(SheetCommandsTest, TheMapPictureIsAPngWhenItsNameSaysSo) {
  ui.answerFile(path("map.PNG"));
  menu(id::kExportMapPicture);
  EXPECT_EQ(ui.dialogs().back().text, "level_exported_map.bmp");
  EXPECT_EQ(gfx::testing::readPng(path("map.PNG")), mapPicture(editor.project()));
  // The folder does not exist, so the write fails; the check below compares only the start of the
  // message.
  ui.answerFile(path("missing/map.png"));
  menu(id::kExportMapPicture);
  EXPECT_EQ(ui.messages().back().rfind("ERROR: Cannot save file\r", 0), 0u);
}

TEST_F(SheetCommandsTest, PreviewProposesTheMapViewsTopLeftCell) {
  for (const char* answer : {"30", "20"}) ui.answerInput(answer);
  menu(id::kSetMapSize);
  ui.userMoves(window, id::kMapScrollX, 3);
  ui.userMoves(window, id::kMapScrollY, 2);
  pass();
  pass();
  ASSERT_EQ(editor.state().scrollX, 3);
  ASSERT_EQ(editor.state().scrollY, 2);
  // Setting the map size has already opened dialogs, so the later ones are counted from here.
  const std::size_t before = ui.dialogs().size();
  ui.answerInput("3");  // not X,Y: asked again
  ui.acceptProposedInput();
  ui.answerFile(path("view.prg"));
  menu(id::kExportPreviewPrg);
  const auto& d = ui.dialogs();
  // The refused question, its repetition and the save dialog.
  ASSERT_EQ(d.size(), before + 3);
  EXPECT_EQ(d[before].text, "Show the screen from map cell (X,Y)?");
  EXPECT_EQ(d[before].initial, "3,2");
  EXPECT_EQ(d[before + 1].initial, "3,2");
  EXPECT_EQ(d[before + 2].title, "Mosaiker - Save Preview PRG As..");
  EXPECT_EQ(d[before + 2].text, "level_preview.prg");
  EXPECT_EQ(TempDir::read(path("view.prg")), previewPrg(editor.project(), {3, 2}));

  ui.answerInput("30,0");
  menu(id::kExportPreviewPrg);
  // Columns of a map 30 wide end at 29. The list holds this one message, so the export before it
  // reported nothing.
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"ERROR: Map cell 30,0 lies outside the map\r"}));
  ui.cancelInput();
  menu(id::kExportPreviewPrg);
  EXPECT_EQ(ui.dialogs().back().type, gui::FakeToolkit::Dialog::Type::Input) << "cancelled: no file asked for";
}

}  // namespace
}  // namespace editor
