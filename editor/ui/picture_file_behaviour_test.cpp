// Importing picture files as a user would: short, wide-channel and oversized BMP files.
#include <gtest/gtest.h>

#include "editor/data/palette.h"
#include "editor/ui/testing/editor_fixture.h"
#include "platform/files/testing/temp_dir.h"
#include "platform/gfx/testing/bmp_builder.h"

namespace editor {
namespace {

using gfx::testing::BmpSpec;
using gfx::testing::buildBmp;
using gfx::testing::packRows;

class PictureFileImport : public testing::EditorFixture {
 protected:
  files::testing::TempDir dir{"mosaiker_picture_files"};

  // Imports the bytes as a picture file, answering Discard when the changed document makes the
  // editor ask; returns the error and warning messages shown.
  std::vector<std::string> import(const std::vector<std::uint8_t>& bytes, bool documentChanged = true) {
    const std::string path = dir.path("picture.bmp");
    files::testing::TempDir::write(path, bytes);
    if (documentChanged) ui.answerMessage(gui::Answer::Discard);
    ui.answerFile(path);
    const size_t before = ui.dialogs().size();
    menu(id::kImportPicture);
    std::vector<std::string> shown;
    for (size_t i = before; i < ui.dialogs().size(); ++i)
      if (ui.dialogs()[i].type == gui::FakeToolkit::Dialog::Type::Message && ui.dialogs()[i].buttons == gui::Buttons::Ok)
        shown.push_back(ui.dialogs()[i].text);
    return shown;
  }

  // A document that an import would visibly replace.
  void markDocument() {
    editor.project().charset[0] = 0x5A;
    editor.project().tileData[0] = 7;
    editor.project().mapData[0] = 3;
  }
  void expectDocumentKept() {
    EXPECT_EQ(editor.project().charset[0], 0x5A);
    EXPECT_EQ(editor.project().tileData[0], 7);
    EXPECT_EQ(editor.project().mapData[0], 3);
    EXPECT_EQ(editor.project().mapWidth, 10);
  }
};

std::vector<std::uint8_t> cut(const std::vector<std::uint8_t>& bytes, size_t length) {
  return {bytes.begin(), bytes.begin() + static_cast<long>(length)};
}

TEST_F(PictureFileImport, AShortFileIsRefusedAndTheDocumentStays) {
  std::vector<std::vector<std::uint32_t>> rows(64, std::vector<std::uint32_t>(64, 0));
  const auto whole = buildBmp({64, 64, 8, 0, {c64Palette[0], c64Palette[1]}, {}, packRows(8, 64, rows)});
  markDocument();
  for (size_t length : {whole.size() - 1, size_t{55}}) {
    EXPECT_EQ(import(cut(whole, length)), std::vector<std::string>{"ERROR: Cannot load image file\r"}) << length;
    expectDocumentKept();
  }
}

TEST_F(PictureFileImport, SixteenBitPicturesMatchEveryC64Colour) {
  // Every C64 colour has exact 5-bit channels (a 6-bit green cannot hold 49, so 5-6-5 pictures
  // cannot hold this palette). One hi-res cell per colour: every other pixel in the colour,
  // the rest background (black).
  std::vector<std::vector<std::uint32_t>> rows(32, std::vector<std::uint32_t>(128, 0));
  for (int x = 1; x < 128; x += 2)
    for (int y = 0; y < 8; ++y) {
      const gfx::Rgb c = c64Palette[x / 8];
      rows[y][x] = (gfx::red(c) >> 3) << 10 | (gfx::green(c) >> 3) << 5 | gfx::blue(c) >> 3;
    }
  ui.userSets(window, id::kHiResOnly, 1);  // colours 8-15 as hi-res character colours
  click(id::kHiResOnly);
  EXPECT_EQ(import(buildBmp({128, 32, 16, 0, {}, {}, packRows(16, 128, rows)})), std::vector<std::string>{});
  EXPECT_EQ(editor.project().charCount, 16);
  for (int colour = 1; colour < 16; ++colour) EXPECT_EQ(editor.project().colourData[colour], colour);
}

TEST_F(PictureFileImport, APictureTooBigForTheMapIsRefusedFromItsHeader) {
  markDocument();
  // Only the header: the size alone decides, no pixel is decoded.
  EXPECT_EQ(import(buildBmp({16384, 16384, 24, 0, {}, {}, {}})),
            std::vector<std::string>{"ERROR: Image too big (Map data max 65536 bytes)\r"});
  expectDocumentKept();
}

}  // namespace
}  // namespace editor
