/*
 * Runs the exports on a small project and checks the files they leave. The pictures are read back
 * and compared with those that mapPicture, charsetSheet and tileSheet build in memory, so these
 * tests cover the choice of format and the writing, not the drawing. The rest checks C source
 * names, refused writes and the limits of the preview's corner.
 */
#include "editor/operations/exports.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "editor/convert/map_export.h"
#include "editor/convert/sheets.h"
#include "platform/files/testing/temp_dir.h"
#include "platform/gfx/bmp_writer.h"
#include "platform/gfx/testing/png_reading.h"

namespace editor {
namespace {

// The cases cover dots in folder names, names without an extension, a name that is only a dot and
// letters, and a name that maps to itself, which saveCSources relies on to refuse it.
TEST(CSourcePath, IsTheHeadersPathWithItsExtensionMadeDotC) {
  const struct {
    const char* header;
    const char* source;
  } cases[] = {
      {"level.h", "level.c"},         {"/art/v1.2/level.H", "/art/v1.2/level.c"},
      {"/art/v1.2/level", "/art/v1.2/level.c"}, {"level.one.inc", "level.one.c"},
      {"art/.h", "art/.h.c"},         {"level.c", "level.c"},
  };
  for (const auto& c : cases) EXPECT_EQ(cSourcePath(c.header), c.source) << c.header;
}

using files::testing::TempDir;

// A project with defined and undefined characters and tiles, so that the pictures include both.
std::unique_ptr<ProjectData> drawnProject() {
  auto p = std::make_unique<ProjectData>();
  p->charCount = 3;
  // 24 bytes are the three characters. The cast keeps the low 8 bits: i = 15 gives 258, stored as
  // 2.
  for (int i = 0; i < 24; ++i) p->charset[i] = static_cast<std::uint8_t>(0x11 * i + 3);
  p->colourData[1] = 10;
  p->colourData[2] = 5;
  p->tileCount = 2;
  // Entries 16 to 31 are tile 1, at 16 cells a tile; each of its rows holds characters 0 to 3.
  for (int i = 0; i < 16; ++i) p->tileData[16 + i] = static_cast<std::uint8_t>(i % 4);  // 3: undefined
  p->mapCell(1, 0) = 1;
  p->mapCell(2, 1) = 7;  // undefined
  p->background = 11;
  return p;
}

// The map picture is a PNG when its name says so, in any case, or when asked for; a BMP otherwise.
TEST(PictureExports, TheMapPictureIsAPngWhenItsNameEndsInPng) {
  TempDir dir("mosaiker_png_exports");
  const auto p = drawnProject();
  const gfx::Image picture = mapPicture(*p);
  for (const char* name : {"map.png", "MAP.PNG", "map.Png"}) {
    ASSERT_EQ(saveMapPicture(*p, dir.path(name)), std::nullopt) << name;
    EXPECT_EQ(gfx::testing::readPng(dir.path(name)), picture) << name;
  }
  ASSERT_EQ(saveMapPicture(*p, dir.path("map.bmp")), std::nullopt);
  EXPECT_EQ(TempDir::read(dir.path("map.bmp")), gfx::encodeBmp24(picture));
  // Only the end of the name counts, so ".png" in the middle still gives a BMP.
  ASSERT_EQ(saveMapPicture(*p, dir.path("map.png.bmp")), std::nullopt);
  EXPECT_EQ(TempDir::read(dir.path("map.png.bmp")), gfx::encodeBmp24(picture));
  // The format asked for wins over the name, and the PNG replaces the BMP saved under this name
  // above.
  ASSERT_EQ(saveMapPicture(*p, dir.path("map.bmp"), PictureFormat::Png), std::nullopt);
  EXPECT_EQ(gfx::testing::readPng(dir.path("map.bmp")), picture);
  for (const char* name : {"png", ".png", "a.pnG", "x.pn", "apng"})
    EXPECT_EQ(namesPng(name), name == std::string(".png") || name == std::string("a.pnG")) << name;
}

TEST(PictureExports, SheetsAreThePicturesOfTheSetsAtTheirScale) {
  TempDir dir("mosaiker_sheet_exports");
  const auto p = drawnProject();
  ASSERT_EQ(saveCharsetSheet(*p, 2, 4, dir.path("chars.png")), std::nullopt);
  const gfx::Image chars = gfx::testing::readPng(dir.path("chars.png"));
  // 128 pixels at scale 2, the width of 16 characters.
  EXPECT_EQ(chars.width(), 256);
  EXPECT_EQ(chars, charsetSheet(*p, 2, 4));
  ASSERT_EQ(saveTileSheet(*p, 3, 4, dir.path("tiles.png")), std::nullopt);
  const gfx::Image tiles = gfx::testing::readPng(dir.path("tiles.png"));
  // One row of tiles: 4 characters of 8 pixels, at scale 3.
  EXPECT_EQ(tiles.height(), 96);
  EXPECT_EQ(tiles, tileSheet(*p, 3, 4));
  p->tileCount = 0;
  EXPECT_EQ(checkTileSheet(*p)->text, "ERROR: There are no tiles\r");
}

// A picture that cannot be written leaves what was there, and says why.
TEST(PictureExports, RefusedWritesLeaveTheTargetAsItWas) {
  TempDir dir("mosaiker_refused_exports");
  const auto p = drawnProject();
  // A folder in the target's place makes the save fail even though its parent exists.
  std::filesystem::create_directory(dir.path("folder.png"));
  const std::string missing = dir.path("missing/map.png");
  const auto failure = saveMapPicture(*p, missing);
  ASSERT_TRUE(failure);
  // Only the beginning is compared, since the reason after the path comes from the failed write.
  EXPECT_EQ(failure->text.rfind("ERROR: Cannot save file\r" + missing + ": ", 0), 0u) << failure->text;
  EXPECT_TRUE(saveCharsetSheet(*p, 1, 1, dir.path("folder.png")));
  EXPECT_TRUE(saveTileSheet(*p, 1, 1, ""));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path("folder.png")));
  // A save does not create the folders its path lacks.
  EXPECT_FALSE(std::filesystem::exists(dir.path("missing")));
}

TEST(PreviewExport, TheScreenStartsAtACellOfTheMap) {
  auto p = drawnProject();
  // Cells count from 0, so 9,5 is the last one of this 10 x 6 map, and 10,0 and 0,6 are each one
  // step beyond it.
  EXPECT_EQ(checkPreviewCorner(*p, {9, 5}), std::nullopt);
  EXPECT_EQ(checkPreviewCorner(*p, {10, 0})->text, "ERROR: Map cell 10,0 lies outside the map\r");
  EXPECT_TRUE(checkPreviewCorner(*p, {0, 6}));
  EXPECT_TRUE(checkPreviewCorner(*p, {-1, 0}));
  // Cell 0,0 now lies outside too, but the message about the empty map has to win.
  p->mapHeight = 0;
  EXPECT_EQ(checkPreviewCorner(*p, {0, 0})->text, "ERROR: Map is empty\r");
}

}  // namespace
}  // namespace editor
