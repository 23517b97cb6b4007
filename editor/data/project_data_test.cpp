/*
 * Pins down the defaults of a new document, the decoding of character rows into colours, the index
 * arithmetic of tile and map cells, and sample palette entries. Documents are made on the heap, as
 * their fixed arrays alone take about 166 KB.
 */
#include "editor/data/project_data.h"

#include <memory>

#include <gtest/gtest.h>

#include "editor/data/palette.h"

namespace editor {
namespace {

TEST(ProjectData, StartsAsANewProject) {
  auto p = std::make_unique<ProjectData>();
  EXPECT_EQ(p->name, "New");
  EXPECT_EQ(p->charCount, 1);
  EXPECT_EQ(p->tileCount, 1);
  EXPECT_EQ(p->mapWidth, 10);
  EXPECT_EQ(p->mapHeight, 6);
  EXPECT_EQ(p->tileWidth, 4);
  EXPECT_EQ(p->tileHeight, 4);
  EXPECT_EQ(p->background, 0);
  EXPECT_EQ(p->multicolour0, 1);
  EXPECT_EQ(p->multicolour1, 2);
  EXPECT_FALSE(p->hiResOnly);
  // Goes over the full capacity, not just the 60 cells in use, so a map that grows later uncovers
  // zeros.
  for (auto b : p->mapData) ASSERT_EQ(b, 0);
  for (auto b : p->trigData) ASSERT_EQ(b, 0);
}

// Colours of the eight pixels of row 0 of character 0.
std::array<int, 8> row0(const ProjectData& p) {
  std::array<int, 8> colours{};
  for (int x = 0; x < 8; ++x) colours[x] = p.pixelColour(0, x, 0);
  return colours;
}

// Bits are read from the left: 0xC6 is 11 00 01 10, which gives character colour, background,
// multicolour 0 and multicolour 1, each two pixels wide. Attribute 8 + 3 has bit 3 set, so it
// selects multicolour and leaves colour 3.
TEST(ProjectData, DecodesPixelsByAttributeAndHiResOnly) {
  struct Case {
    const char* what;
    std::uint8_t bits, attribute;
    bool hiResOnly;
    std::array<int, 8> colours;
  } cases[] = {
      // background 6, multicolour 0 = 4, multicolour 1 = 5 below
      {"hi-res set and clear bits", 0xA5, 1, false, {1, 6, 1, 6, 6, 1, 6, 1}},
      {"hi-res colour 9 when hi-res only", 0xF0, 9, true, {9, 9, 9, 9, 6, 6, 6, 6}},
      {"attribute 9 is white multicolour", 0xFF, 9, false, {1, 1, 1, 1, 1, 1, 1, 1}},
      {"0xC6: char colour, background, mc0, mc1", 0xC6, 8 + 3, false, {3, 3, 6, 6, 4, 4, 5, 5}},
      {"multicolour pairs use attribute AND 7", 0xC0, 15, false, {7, 7, 6, 6, 6, 6, 6, 6}},
      {"bits 4-7 ignored in hi-res", 0x80, 0xF2, false, {2, 6, 6, 6, 6, 6, 6, 6}},
      {"bits 4-7 ignored in multicolour", 0xC0, 0xFA, false, {2, 2, 6, 6, 6, 6, 6, 6}},
      {"attribute 13 hi-res only", 0x80, 13, true, {13, 6, 6, 6, 6, 6, 6, 6}},
  };
  for (const auto& c : cases) {
    auto p = std::make_unique<ProjectData>();
    // The three shared colours differ from one another, so a mix-up between them changes the
    // result.
    p->background = 6;
    p->multicolour0 = 4;
    p->multicolour1 = 5;
    p->charset[0] = c.bits;
    p->colourData[0] = c.attribute;
    p->hiResOnly = c.hiResOnly;
    EXPECT_EQ(row0(*p), c.colours) << c.what;
  }
}

TEST(ProjectData, CellHelpersAddressTheDocumentLayout) {
  auto p = std::make_unique<ProjectData>();
  p->tileCell(3, 2, 1) = 77;
  // Tile 3 starts at 3 x 16 = 48, and row 2, column 1 adds 9, giving index 57.
  EXPECT_EQ(p->tileData[3 * 16 + 2 * 4 + 1], 77);
  // A width above 255 shows that the row stride is not cut to a byte: cell (5, 7) is at 7 x 300 +
  // 5 = 2105.
  p->mapWidth = 300;
  p->mapHeight = 200;
  p->mapCell(5, 7) = 9;
  p->trigCell(5, 7) = 200;
  EXPECT_EQ(p->mapData[7 * 300 + 5], 9);
  EXPECT_EQ(p->trigData[7 * 300 + 5], 200);
  // With no characters in use, even number 0 is undefined.
  p->charCount = 0;
  EXPECT_FALSE(p->isDefinedChar(0));
  p->tileCount = 16;
  EXPECT_TRUE(p->isDefinedTile(15));
  EXPECT_FALSE(p->isDefinedTile(20));
  // Sizes are exclusive bounds: 299 and 199 are the last column and row.
  EXPECT_TRUE(p->containsCell(299, 199));
  EXPECT_FALSE(p->containsCell(300, 0));
  EXPECT_FALSE(p->containsCell(0, -1));
}

// Samples both ends and the middle, so a table shifted by one entry fails.
TEST(Palette, HoldsTheSixteenC64Colours) {
  EXPECT_EQ(c64Palette[0], gfx::rgb(0, 0, 0));
  EXPECT_EQ(c64Palette[2], gfx::rgb(107, 49, 41));
  EXPECT_EQ(c64Palette[9], gfx::rgb(66, 57, 0));
  EXPECT_EQ(c64Palette[13], gfx::rgb(156, 214, 132));
  EXPECT_EQ(c64Palette[15], gfx::rgb(148, 148, 148));
}

}  // namespace
}  // namespace editor
