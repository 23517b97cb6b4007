/*
 * Checks both sheets by drawing single characters and tiles with the renderers and comparing each
 * with its block cut from the sheet. Pixels worked out by hand then pin down the colours, which
 * comparing two drawings by the same code could not. Each test starts from project and changes
 * what it needs.
 */
#include "editor/convert/sheets.h"

#include <memory>

#include <gtest/gtest.h>

#include "editor/data/palette.h"
#include "editor/data/renderers.h"

namespace editor {
namespace {

// The w x h block of the sheet at (x, y).
gfx::Image block(const gfx::Image& sheet, int x, int y, int w, int h) {
  gfx::Image part(w, h);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) part.setPixel(c, r, sheet.pixel(x + c, y + r));
  return part;
}

std::unique_ptr<ProjectData> project() {
  auto p = std::make_unique<ProjectData>();
  p->charCount = 20;
  // The factor 37, wrapping at 256, gives each of the 160 rows its own value, so a character drawn
  // in the wrong place shows up.
  for (int i = 0; i < 20 * 8; ++i) p->charset[i] = static_cast<std::uint8_t>(i * 37 + 5);
  for (int c = 0; c < 20; ++c) p->colourData[c] = static_cast<std::uint8_t>(c % 16);
  p->background = 6;
  return p;
}

TEST(Sheets, CharsetIsSixteenBySixteenCharactersAsTheRenderersDrawThem) {
  auto p = project();
  for (const int scale : {1, 3}) {
    SCOPED_TRACE(scale);
    const gfx::Image sheet = charsetSheet(*p, scale, 2);
    const int side = 8 * scale;
    ASSERT_EQ(sheet.width(), 16 * side);
    ASSERT_EQ(sheet.height(), 16 * side);
    // Takes in the first two rows, the first undefined character (20) and the last slot.
    for (const int n : {0, 1, 9, 17, 19, 20, 255}) {
      gfx::Image alone(side, side);
      drawChar(alone, *p, 0, 0, n, scale);
      EXPECT_EQ(block(sheet, side * (n % 16), side * (n / 16), side, side), alone) << n;
    }
  }
  // Character 1, attribute 1, hi-res: its top row $2A (bits 00101010) at scale 3.
  p->charset[8] = 0x2A;
  // Character 1 starts at x = 24. Its bit column 2 is lit and covers x 30 to 32, so (32, 2) is
  // that square's far corner and x = 33 is background again.
  const gfx::Image sheet = charsetSheet(*p, 3, 2);
  EXPECT_EQ(sheet.pixel(24 + 0, 0), c64Palette[6]);
  EXPECT_EQ(sheet.pixel(24 + 2 * 3 + 2, 2), c64Palette[1]);
  EXPECT_EQ(sheet.pixel(24 + 3 * 3, 0), c64Palette[6]);
  EXPECT_EQ(sheet.pixel(4 * 24 + 5, 2 * 24 + 2), kUndefinedFill) << "character 36 is undefined";
}

// Where colours live with tile or screen cells, the characters show in the colour being painted with.
TEST(Sheets, CharactersShowThePaintedColourWhereTheyHaveNone) {
  auto p = project();
  p->charset[8] = 0xFF;
  p->attributeSource = AttributeSource::ScreenCell;
  // Character 1 has colour 1 of its own, so 5 can come only from the argument.
  EXPECT_EQ(charsetSheet(*p, 1, 5).pixel(8, 0), c64Palette[5]);
  p->attributeSource = AttributeSource::Character;
  EXPECT_EQ(charsetSheet(*p, 1, 5).pixel(8, 0), c64Palette[1]);
}

TEST(Sheets, TilesSixteenToARowTheRestOfTheLastRowBlack) {
  auto p = project();
  p->tileWidth = 2;
  p->tileHeight = 3;
  p->tileCount = 18;
  p->attributeSource = AttributeSource::TileCell;
  for (int i = 0; i < 18 * 6; ++i) {
    p->tileData[i] = static_cast<std::uint8_t>(i % 21);  // character 20 is undefined
    p->tileColours[i] = static_cast<std::uint8_t>(i % 16);
  }
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const int w = 16 * scale, h = 24 * scale;
    const gfx::Image sheet = tileSheet(*p, scale, 3);
    ASSERT_EQ(sheet.width(), 16 * w);
    ASSERT_EQ(sheet.height(), 2 * h);
    // 15 and 16 lie on either side of the break between rows.
    for (const int t : {0, 3, 15, 16, 17}) {
      gfx::Image alone(w, h);
      drawTile(alone, *p, 0, 0, t, scale, 3);
      EXPECT_EQ(block(sheet, w * (t % 16), h * (t / 16), w, h), alone) << t;
    }
    // Tiles 16 and 17 take the first two columns; the other 14 must equal an untouched image.
    EXPECT_EQ(block(sheet, 2 * w, h, 14 * w, h), gfx::Image(14 * w, h)) << "no tiles 18 to 31";
  }
  // Tile 3's first cell is character 18 in colour 2 (its tile cell's own, not the painted 3).
  p->charset[18 * 8] = 0x80;
  // Until here character 18 had colour 18 % 16 = 2, the same as the tile cell; 7 tells the two
  // apart.
  p->colourData[18] = 7;
  EXPECT_EQ(tileSheet(*p, 1, 3).pixel(3 * 16, 0), c64Palette[2]);
  p->attributeSource = AttributeSource::ScreenCell;
  EXPECT_EQ(tileSheet(*p, 1, 3).pixel(3 * 16, 0), c64Palette[3]) << "no colours of its own: the painted one";
}

}  // namespace
}  // namespace editor
