#include "editor/convert/cell_conversion.h"

#include <gtest/gtest.h>

#include "editor/data/palette.h"

namespace editor {
namespace {

// A picture of 8 x 8 cells painted with C64 colour numbers.
gfx::Image cellOf(int colour) { return gfx::Image(8, 8, c64Palette[colour]); }

const SharedColours kMixed{0, 1, 2, false};
const SharedColours kHiResOnly{0, 1, 2, true};

TEST(CellConversion, SolidCellsChooseTheirEncoding) {
  struct Case {
    const char* what;
    int colour;
    SharedColours shared;
    bool multicolour;
    std::uint8_t byte, attribute;
    bool fixed;
  } cases[] = {
      {"all background, mixed", 0, kMixed, true, 0, 8, false},
      {"all background, hi-res only", 0, kHiResOnly, false, 0, 0, false},
      {"colour 5, mixed", 5, kMixed, true, 255, 13, true},
      {"colour 10, hi-res only", 10, kHiResOnly, false, 255, 10, true},
      {"multicolour 0", 1, kMixed, true, 0x55, 8, false},
      {"multicolour 1", 2, kMixed, true, 0xAA, 8, false},
  };
  for (const auto& c : cases) {
    const CellResult r = convertCell(cellOf(c.colour), 0, 0, c.shared);
    ASSERT_EQ(r.error, "") << c.what;
    EXPECT_EQ(r.multicolour, c.multicolour) << c.what;
    EXPECT_EQ(r.bytes[7], c.byte) << c.what;
    EXPECT_EQ(r.attribute, c.attribute) << c.what;
    EXPECT_EQ(r.colourFixed, c.fixed) << c.what;
  }
}

TEST(CellConversion, FailuresNameTheCellsPixelPosition) {
  gfx::Image picture(24, 48, c64Palette[0]);
  // Cell (2, 5): colour 10 is no multicolour character colour.
  picture.fillRect(16, 40, 8, 8, c64Palette[10]);
  EXPECT_EQ(convertCell(picture, 2, 5, kMixed).error, "Invalid attribute colour at 16,40");
  // One unit off a palette colour.
  picture.setPixel(0, 8, gfx::rgb(1, 0, 0));
  EXPECT_EQ(convertCell(picture, 0, 1, kMixed).error, "Non-C64 colour at 0,8");
  // A single hi-res pixel of colour 9: refused in a mixed set, fine when hi-res only.
  picture.fillRect(8, 0, 8, 8, c64Palette[0]);
  picture.setPixel(9, 3, c64Palette[9]);
  EXPECT_EQ(convertCell(picture, 1, 0, kMixed).error, "Invalid attribute colour at 8,0");
  const CellResult nine = convertCell(picture, 1, 0, kHiResOnly);
  EXPECT_EQ(nine.error, "");
  EXPECT_EQ(nine.attribute, 9);
  EXPECT_EQ(nine.bytes[3], 0x40);
  // Two foreground colours in a hi-res cell.
  picture.setPixel(10, 3, c64Palette[3]);
  picture.setPixel(11, 4, c64Palette[4]);
  EXPECT_EQ(convertCell(picture, 1, 0, kHiResOnly).error, "Too many colours for hi-res character at coords 8,0");
  // Two character colours in a multicolour cell.
  picture.fillRect(16, 0, 8, 8, c64Palette[3]);
  picture.fillRect(16, 0, 2, 1, c64Palette[4]);
  EXPECT_EQ(convertCell(picture, 2, 0, kMixed).error, "Too many colours for multi-colour character at 16,0");
}

TEST(CellConversion, HiResCharacterColoursStopAtSevenInAMixedSet) {
  // One pixel of the colour on background: the attribute is the colour itself, which in a
  // mixed set must leave bit 3 clear; hi-res only takes every C64 colour.
  for (const int colour : {1, 7, 8, 15}) {
    gfx::Image picture = cellOf(0);
    picture.setPixel(4, 6, c64Palette[colour]);
    const CellResult mixed = convertCell(picture, 0, 0, kMixed);
    EXPECT_EQ(mixed.error, colour > 7 ? "Invalid attribute colour at 0,0" : "") << colour;
    const CellResult hiRes = convertCell(picture, 0, 0, kHiResOnly);
    ASSERT_EQ(hiRes.error, "") << colour;
    EXPECT_EQ(hiRes.attribute, colour);
    EXPECT_EQ(hiRes.bytes[6], 0x08) << colour;
  }
}

TEST(CellConversion, PairsAreComparedWithinTheirRow) {
  // Rows of two colours: every pair is equal, so the cell is multicolour.
  gfx::Image stripes = cellOf(0);
  for (int y = 1; y < 8; y += 2) stripes.fillRect(0, y, 8, 1, c64Palette[5]);
  const CellResult r = convertCell(stripes, 0, 0, kMixed);
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.multicolour);
  EXPECT_EQ(r.bytes[0], 0x00);
  EXPECT_EQ(r.bytes[7], 0xFF);
  EXPECT_EQ(r.attribute, 13);
}

TEST(CellConversion, MulticolourPairsTestBackgroundFirst) {
  gfx::Image picture(8, 8, c64Palette[0]);
  picture.fillRect(0, 0, 2, 8, c64Palette[7]);  // pair 0: character colour
  picture.fillRect(4, 0, 2, 8, c64Palette[2]);  // pair 2: multicolour 1
  const SharedColours sameColour{0, 0, 2, false};
  const CellResult r = convertCell(picture, 0, 0, sameColour);
  EXPECT_EQ(r.bytes[0], 0xC8) << "11 00 10 00: colour 0 gives 00 although multicolour 0 is 0 too";
  EXPECT_EQ(r.attribute, 15);
  EXPECT_EQ(findPaletteColour(c64Palette[14]), 14);
  EXPECT_FALSE(findPaletteColour(gfx::rgb(107, 90, 180)));
}

}  // namespace
}  // namespace editor
