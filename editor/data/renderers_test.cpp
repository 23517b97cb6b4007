/*
 * Checks drawn pixels against palette colours: both colour modes, scaling, clipping at the edges
 * and the mark for undefined characters. The fixture fills its image with a colour of its own, so
 * a pixel that still has it was not drawn on.
 */
#include "editor/data/renderers.h"

#include <memory>

#include <gtest/gtest.h>

#include "editor/data/palette.h"

namespace editor {
namespace {

class RenderersTest : public ::testing::Test {
 protected:
  std::unique_ptr<ProjectData> project = std::make_unique<ProjectData>();
  gfx::Image image{64, 64, gfx::rgb(1, 2, 3)};

  void SetUp() override {
    project->background = 6;
    project->multicolour0 = 4;
    project->multicolour1 = 5;
    // Defines characters 0 to 3, so a tile cell holding 200 refers to an undefined one.
    project->charCount = 4;
  }
};

TEST_F(RenderersTest, HiResCharacterAtScaleTwoFillsTwoByTwoSquares) {
  project->charset[1 * 8 + 3] = 0x81;  // row 3: leftmost and rightmost pixel set
  project->colourData[1] = 0xF2;       // bits 4-7 mean nothing: red hi-res
  drawChar(image, *project, 4, 8, 1, 2);
  EXPECT_EQ(image.pixel(4, 8 + 6), c64Palette[2]);
  EXPECT_EQ(image.pixel(5, 8 + 7), c64Palette[2]);
  EXPECT_EQ(image.pixel(6, 8 + 6), c64Palette[6]);
  EXPECT_EQ(image.pixel(4 + 15, 8 + 7), c64Palette[2]);
  EXPECT_EQ(image.pixel(4 + 13, 8 + 7), c64Palette[6]);
  EXPECT_EQ(image.pixel(4, 8 + 5), c64Palette[6]);
  EXPECT_EQ(image.pixel(4 + 16, 8), gfx::rgb(1, 2, 3)) << "nothing drawn beyond 16 pixels";
  EXPECT_EQ(image.pixel(3, 8), gfx::rgb(1, 2, 3));
}

// Every pixel of the picture, for each scale and for characters inside it and sticking out of
// its edges: the character's pixels are scale x scale squares, nothing else changes.
TEST_F(RenderersTest, EveryScaleDrawsSquarePixelsInsideAndAtTheEdges) {
  const std::uint8_t rows[8] = {0x80, 0x41, 0x22, 0x14, 0x08, 0x3C, 0xFF, 0x01};
  std::copy(rows, rows + 8, project->charset.begin() + 8);
  project->colourData[1] = 2;
  // Scales 1, 2 and 4 have a direct form for characters inside the picture; scale 3 and the
  // positions over an edge take the clipped one. Both have to give the same result.
  for (int scale = 1; scale <= 4; ++scale) {
    const int size = 8 * scale;
    // The second position sticks out at the left and top, the third by 3 pixels at the right and 2
    // at the bottom.
    for (auto [x, y] : {std::pair{4, 5}, {-3, -5}, {64 - size + 3, 64 - size + 2}}) {
      gfx::Image target(64, 64, gfx::rgb(1, 2, 3));
      drawChar(target, *project, x, y, 1, scale);
      for (int py = 0; py < 64; ++py)
        for (int px = 0; px < 64; ++px) {
          const bool inChar = px >= x && px < x + size && py >= y && py < y + size;
          // Testing inChar first keeps the row index within 0-7. For scale 3 at (-3, -5), picture
          // pixel (0, 0) is row 5 / 3 = 1 and column 3 / 3 = 1, and 0x41 & 0x40 makes it ink.
          const bool ink = inChar && (rows[(py - y) / scale] & (0x80 >> ((px - x) / scale)));
          const gfx::Rgb expected = !inChar ? gfx::rgb(1, 2, 3) : ink ? c64Palette[2] : c64Palette[6];
          ASSERT_EQ(target.pixel(px, py), expected) << "scale " << scale << " at " << x << "," << y << ": pixel " << px
                                                    << "," << py;
        }
    }
  }
}

TEST_F(RenderersTest, MulticolourPairsAreDoubleWidthAndHiResOnlySwitchesTheMode) {
  project->charset[2 * 8] = 0xC6;  // pairs 11, 00, 01, 10
  // 13 is 8 + 5: bit 3 selects multicolour and leaves 5 for pair 11. Pair 00 takes the background,
  // 01 multicolour 0 and 10 multicolour 1. In hi-res the whole 13 is the colour.
  project->colourData[2] = 13;     // multicolour, character colour 5
  drawChar(image, *project, 0, 0, 2, 1);
  const int expected[8] = {5, 5, 6, 6, 4, 4, 5, 5};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(image.pixel(x, 0), c64Palette[expected[x]]) << x;

  project->hiResOnly = true;  // now hi-res in colour 13
  drawChar(image, *project, 0, 0, 2, 1);
  const int hires[8] = {13, 13, 6, 6, 6, 13, 13, 6};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(image.pixel(x, 0), c64Palette[hires[x]]) << x;
}

TEST_F(RenderersTest, UndefinedCharacterShowsTheMarkAndTilesPlaceCharactersInRows) {
  project->tileCell(0, 0, 1) = 200;  // undefined
  project->tileCell(0, 3, 3) = 3;
  project->charset[3 * 8 + 7] = 0x01;
  project->colourData[3] = 7;
  // At scale 2 the 4 x 4 tile is 64 pixels square and fills the image. Cell (3, 3) starts at (48,
  // 48), so the last pixel of its character covers 62-63, and column 61 is already background.
  drawTile(image, *project, 0, 0, 0, 2, 0);
  // Character at row 0, column 1: a 16 x 16 mark at (16, 0).
  EXPECT_EQ(image.pixel(16, 0), kUndefinedDiagonals);
  EXPECT_EQ(image.pixel(31, 15), kUndefinedDiagonals);
  EXPECT_EQ(image.pixel(31, 0), kUndefinedDiagonals);
  // Within the mark this is (4, 2), on neither diagonal: 4 is not 2, and 4 + 2 is not 15.
  EXPECT_EQ(image.pixel(20, 2), kUndefinedFill);
  // Character 3 at row 3, column 3: its last pixel is yellow.
  EXPECT_EQ(image.pixel(63, 63), c64Palette[7]);
  EXPECT_EQ(image.pixel(61, 63), c64Palette[6]);
}

TEST_F(RenderersTest, UndefinedMarkIsAFilledSquareWithBothDiagonals) {
  gfx::Image mark(8, 8);
  drawUndefinedMark(mark, 0, 0, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(mark.pixel(x, y), (x == y || x == 7 - y) ? kUndefinedDiagonals : kUndefinedFill) << x << "," << y;
}

}  // namespace
}  // namespace editor
