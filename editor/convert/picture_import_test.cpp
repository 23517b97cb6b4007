#include "editor/convert/picture_import.h"

#include <algorithm>
#include <memory>
#include <span>

#include <gtest/gtest.h>

#include "editor/data/palette.h"

namespace editor {
namespace {

class PictureImport : public ::testing::Test {
 protected:
  std::unique_ptr<ProjectData> p = std::make_unique<ProjectData>();
  // Paints cell (cx, cy) with a distinct hi-res pattern of colour 1: `id` as the first row byte.
  static void distinctCell(gfx::Image& picture, int cx, int cy, int id) {
    for (int bit = 0; bit < 8; ++bit)
      if (id & (0x80 >> bit)) picture.setPixel(8 * cx + bit, 8 * cy, c64Palette[1]);
    picture.setPixel(8 * cx + 7, 8 * cy + 7, c64Palette[1]);
    picture.setPixel(8 * cx + 6, 8 * cy + 7, c64Palette[0]);
    if (id >= 256) picture.setPixel(8 * cx, 8 * cy + 1, c64Palette[1]);
  }
};

TEST_F(PictureImport, FoldsCharactersAndTilesIntoTheMap) {
  gfx::Image picture(64, 32, c64Palette[0]);
  picture.fillRect(8, 0, 8, 8, c64Palette[5]);  // cell (1, 0)
  picture.fillRect(32 + 8, 0, 8, 8, c64Palette[5]);  // the same in the second tile
  p->trigData[0] = 42;
  p->charset[8 * 5] = 0x81;  // left over from the document before
  p->tileData[16 * 3 + 2] = 7;
  p->mapData[300] = 9;
  const ImportResult r = importPictureInto(picture, *p);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(p->charCount, 2) << "blank cells are character 0, the first non-blank one character 1";
  EXPECT_EQ(p->colourData[1], 13);
  EXPECT_EQ(p->tileCount, 1) << "both tiles are equal";
  EXPECT_EQ(p->mapWidth, 2);
  EXPECT_EQ(p->mapHeight, 1);
  EXPECT_EQ(p->tileCell(0, 0, 1), 1);
  EXPECT_EQ(p->mapCell(1, 0), 0);
  EXPECT_EQ(p->trigData[0], 42) << "the trigger map is left alone";
  const auto zero = [](std::span<const std::uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
  };
  EXPECT_TRUE(zero(std::span(p->charset).subspan(16))) << "nothing of the old characters remains";
  EXPECT_TRUE(zero(std::span(p->tileData).subspan(16))) << "nothing of the old tiles remains";
  EXPECT_TRUE(zero(std::span(p->mapData).subspan(2))) << "nothing of the old map remains";
}

TEST_F(PictureImport, ACellReusesOnlyACharacterOfItsOwnMode) {
  // Hi-res alternating colour 3 (bytes 85, attribute 3) and a multicolour cell of multicolour 0
  // (bytes 85, colour not fixed): the same bytes draw differently in the two modes.
  gfx::Image picture(24, 8, c64Palette[0]);
  for (int y = 0; y < 8; ++y)
    for (int x = 1; x < 8; x += 2) picture.setPixel(x, y, c64Palette[3]);
  picture.fillRect(8, 0, 16, 8, c64Palette[1]);
  importPictureInto(picture, *p);
  EXPECT_EQ(p->charCount, 2) << "the multicolour cells get a character of their own, and share it";
  EXPECT_EQ(p->colourData[1], 8);
  // The reverse order: the multicolour character (attribute 8) does not take colour 3 either.
  gfx::Image reversed(16, 8, c64Palette[0]);
  reversed.fillRect(0, 0, 8, 8, c64Palette[1]);
  for (int y = 0; y < 8; ++y)
    for (int x = 9; x < 16; x += 2) reversed.setPixel(x, y, c64Palette[3]);
  importPictureInto(reversed, *p);
  EXPECT_EQ(p->charCount, 2);
}

TEST_F(PictureImport, AFailingCellLeavesTheProjectAsItWas) {
  p->charCount = 3;
  p->charset[17] = 0x5A;
  p->colourData[2] = 6;
  p->tileCount = 7;
  p->tileData[20] = 2;
  p->mapWidth = 33;
  p->mapCell(4, 1) = 6;
  const ProjectData before = *p;
  // Cells that convert, then the last one with a colour of no C64 palette entry.
  gfx::Image picture(64, 32, c64Palette[0]);
  picture.fillRect(8, 0, 8, 8, c64Palette[5]);
  picture.setPixel(63, 31, gfx::rgb(1, 2, 3));
  const ImportResult r = importPictureInto(picture, *p);
  EXPECT_EQ(r.messages, (std::vector<std::string>{"ERROR:Non-C64 colour at 56,24\r"}));
  EXPECT_TRUE(r.failed && !r.leftOut);
  EXPECT_EQ(p->charCount, before.charCount);
  EXPECT_EQ(p->charset, before.charset);
  EXPECT_EQ(p->colourData, before.colourData);
  EXPECT_EQ(p->tileCount, before.tileCount);
  EXPECT_EQ(p->tileData, before.tileData);
  EXPECT_EQ(p->mapWidth, before.mapWidth);
  EXPECT_EQ(p->mapHeight, before.mapHeight);
  EXPECT_EQ(p->mapData, before.mapData);
}

TEST_F(PictureImport, WarnsPastTwoHundredFiftySixCharactersOrTiles) {
  // 257 distinct characters in one row of cells (4 rows high so that tiles exist).
  gfx::Image picture(8 * 260, 32, c64Palette[0]);
  for (int i = 0; i < 257; ++i) distinctCell(picture, i + 1, 0, i);
  const ImportResult r = importPictureInto(picture, *p);
  EXPECT_EQ(r.messages, (std::vector<std::string>{"WARNING: More than 256 unique chars in image!\r"}));
  EXPECT_EQ(p->charCount, 256);
  EXPECT_EQ(p->mapWidth, 65);

  // 257 distinct tiles from 33 characters: tile t pairs character t % 16 with t / 16.
  gfx::Image tiles(32 * 257, 32, c64Palette[0]);
  for (int t = 0; t < 257; ++t) {
    distinctCell(tiles, 4 * t, 0, t % 16 + 1);
    distinctCell(tiles, 4 * t + 1, 0, t / 16 + 17);
  }
  auto q = std::make_unique<ProjectData>();
  const ImportResult rt = importPictureInto(tiles, *q);
  EXPECT_EQ(rt.messages, (std::vector<std::string>{"WARNING: More than 256 tiles!\r"}));
  EXPECT_TRUE(rt.leftOut && !rt.failed);
  EXPECT_TRUE(r.leftOut && !r.failed);
  EXPECT_EQ(q->tileCount, 256);
  EXPECT_EQ(q->mapCell(255, 0), 255);
  EXPECT_EQ(q->mapCell(256, 0), 0) << "the cell that needed the 257th tile";
}

TEST_F(PictureImport, SizeChecks) {
  EXPECT_EQ(checkImportSize(7, 100), ImportCheck::NoCells);
  EXPECT_EQ(checkImportSize(100, 7), ImportCheck::NoCells);
  EXPECT_EQ(checkImportSize(40, 40), ImportCheck::Ok);
  EXPECT_EQ(checkImportSize(8192, 8192), ImportCheck::Ok) << "256 x 256 tiles";
  EXPECT_EQ(checkImportSize(8192, 8224), ImportCheck::MapTooBig);
  EXPECT_EQ(checkImportSize(8192, 8200), ImportCheck::Ok) << "the partial tile row is left out";
  EXPECT_EQ(checkImportSize(8192, 8200, 4, 4, PartialTiles::Complete), ImportCheck::MapTooBig)
      << "completed, it is a 257th row of tiles";
  EXPECT_EQ(checkImportSize(32 * 65535, 32), ImportCheck::Ok);
  EXPECT_EQ(checkImportSize(32 * 65536, 32), ImportCheck::MapTooBig) << "wider than a map can be";
  // A 40 x 40 picture: 25 cells converted, a 1 x 1 map.
  gfx::Image picture(40, 40, c64Palette[0]);
  picture.fillRect(32, 32, 8, 8, c64Palette[5]);  // outside the one tile
  importPictureInto(picture, *p);
  EXPECT_EQ(p->charCount, 2);
  EXPECT_EQ(p->mapWidth, 1);
  EXPECT_EQ(p->mapHeight, 1);
}

}  // namespace
}  // namespace editor
