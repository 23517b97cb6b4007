/*
 * Checks the map drawn as a picture and the map flattened to bytes. Projects are built by hand
 * with a few defined characters and tiles, plus numbers beyond the counts to stand for undefined
 * ones. The band-wise picture is compared with the whole one, and the flattened maps with
 * characterGridOf, so those tests check that two routes agree; the others use literal values or
 * read the tile data directly.
 */
#include "editor/convert/map_export.h"

#include <memory>

#include <gtest/gtest.h>

#include "editor/convert/export_tables.h"
#include "editor/data/character_grid.h"
#include "editor/data/palette.h"
#include "editor/data/renderers.h"

namespace editor {
namespace {

TEST(MapExport, PictureHasOnePixelPerC64PixelAndUndefinedTilesStayBlack) {
  auto p = std::make_unique<ProjectData>();
  p->charCount = 2;
  p->tileCount = 2;
  // Byte 8 is the top row of character 1. 0xC0 sets its two leftmost pixels, which read as one
  // pair 11 in multicolour and as two single pixels in hi-res.
  p->charset[8] = 0xC0;
  p->colourData[1] = 9;
  p->tileCell(1, 0, 0) = 1;
  p->tileCell(1, 3, 3) = 100;  // undefined character
  p->background = 6;
  p->mapCell(1, 0) = 1;
  p->mapCell(2, 0) = 20;  // undefined tile
  gfx::Image picture = mapPicture(*p);
  // The map keeps its default size here: 10 x 6 cells of 32 x 32 pixels.
  ASSERT_EQ(picture.width(), 320);
  ASSERT_EQ(picture.height(), 192);
  EXPECT_EQ(picture.pixel(33, 0), c64Palette[1]) << "attribute 9, pair 11: white multicolour";
  EXPECT_EQ(picture.pixel(31, 0), c64Palette[6]);
  // Cell (3, 3) of the tile starts 24 pixels in and down; its character 100 is beyond the count of
  // 2.
  EXPECT_EQ(picture.pixel(32 + 24, 24), kUndefinedDiagonals);
  EXPECT_EQ(picture.pixel(32 + 25, 24), kUndefinedFill);
  // The background is 6, so a 0 here shows that the undefined tile was not painted at all.
  EXPECT_EQ(picture.pixel(64 + 5, 5), 0u);
  // With the same data, attribute 9 now means colour 9 itself instead of multicolour with colour
  // 1.
  p->hiResOnly = true;
  EXPECT_EQ(mapPicture(*p).pixel(32, 0), c64Palette[9]);
  EXPECT_EQ(mapPicture(*p).pixel(33, 0), c64Palette[9]);
  EXPECT_EQ(mapPicture(*p).pixel(34, 0), c64Palette[6]);
}

// The picture made a row of map cells at a time, as the export writes it (last row first), is
// the picture made whole: an undefined tile under a defined one stays black.
TEST(MapExport, RowsMadeARowOfCellsAtATimeAreThePicture) {
  auto p = std::make_unique<ProjectData>();
  p->tileWidth = 3;
  p->tileHeight = 2;
  p->charCount = 2;
  p->tileCount = 2;
  // The rows alternate between 0x81 and 0x02, the cast dropping the top bit of 0x102, so a picture
  // row taken from the wrong line is noticed.
  for (int r = 0; r < 8; ++r) p->charset[8 + r] = static_cast<std::uint8_t>(0x81 << (r % 2));
  p->colourData[1] = 5;
  for (int i = 0; i < 6; ++i) p->tileData[6 + i] = static_cast<std::uint8_t>(i % 2);
  p->mapWidth = 4;
  p->mapHeight = 3;
  for (int x = 0; x < 4; ++x) {
    p->mapCell(x, 0) = 20;  // undefined
    p->mapCell(x, 1) = 1;
    p->mapCell(x, 2) = static_cast<std::uint8_t>(x % 2 ? 1 : 20);
  }
  const gfx::Image whole = mapPicture(*p);
  MapPictureRows rows(*p);
  ASSERT_EQ(rows.width(), whole.width());
  ASSERT_EQ(rows.height(), whole.height());
  // Going upwards, map row 0, all undefined, is drawn right after the fully defined row 1. Were
  // the band not cleared in between, the pixels of row 1 would remain.
  for (int y = rows.height() - 1; y >= 0; --y) {
    const gfx::Rgb* row = rows(y);
    for (int x = 0; x < rows.width(); ++x) ASSERT_EQ(row[x], whole.pixel(x, y)) << x << "," << y;
  }
}

TEST(MapExport, CharacterMapFlattensTilesRowByRow) {
  auto p = std::make_unique<ProjectData>();
  p->tileCount = 2;
  for (int i = 0; i < 32; ++i) p->tileData[i] = static_cast<std::uint8_t>(i);
  p->mapCell(1, 1) = 1;
  p->mapCell(2, 0) = 40;  // undefined tiles contribute their bytes as they stand
  // Cell 5 is row 1, column 1 of the tile. Map cell (2, 0) begins at character column 8, so the
  // byte turns up at row 1, column 9.
  p->tileData[40 * 16 + 5] = 77;
  const auto map = characterMap(*p);
  ASSERT_EQ(map.size(), 960u);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) {
      const int tile = p->mapCell(x / 4, y / 4);
      ASSERT_EQ(map[40 * y + x], p->tileData[tile * 16 + (y % 4) * 4 + x % 4]) << x << "," << y;
    }
  EXPECT_EQ(map[40 * 1 + 9], 77);
  EXPECT_EQ(charMapRectangle(map, 40, 1, 1), (std::vector<std::uint8_t>{0}));
  // The second row starts 40 bytes on, at tile 0's second row, hence 4, 5, 6.
  EXPECT_EQ(charMapRectangle(map, 40, 3, 2), (std::vector<std::uint8_t>{0, 1, 2, 4, 5, 6}));
}

TEST(MapExport, CharacterAndColourMapsAtAnyTileSizeAndAttributeSource) {
  for (const AttributeSource source : {AttributeSource::Character, AttributeSource::TileCell, AttributeSource::ScreenCell}) {
    SCOPED_TRACE(static_cast<int>(source));
    auto p = std::make_unique<ProjectData>();
    p->tileWidth = 3;
    p->tileHeight = 2;
    p->attributeSource = source;
    // An empty name gives no prefix, so the labels below are the bare item names.
    p->name = "";
    p->charCount = 7;
    p->tileCount = 5;
    p->mapWidth = 4;
    p->mapHeight = 3;
    for (int c = 0; c < 7; ++c) p->colourData[c] = static_cast<std::uint8_t>(c + 1);
    // 30 bytes are 5 tiles of 3 x 2 cells; further down, 12 are the map's 4 x 3 cells and 72 its
    // 12 x 6 characters.
    for (int i = 0; i < 30; ++i) {
      p->tileData[i] = static_cast<std::uint8_t>(i % 7);
      p->tileColours[i] = static_cast<std::uint8_t>(15 - i % 16);
    }
    for (int i = 0; i < 12; ++i) p->mapData[i] = static_cast<std::uint8_t>((i * 3) % 5);
    for (int i = 0; i < 72; ++i) p->screenColours[i] = static_cast<std::uint8_t>(i % 13);
    const CharacterGrid grid = characterGridOf(*p);
    EXPECT_EQ(characterMap(*p), grid.chars) << "12 x 6 characters";
    EXPECT_EQ(colourMap(*p), grid.attributes);
    EXPECT_EQ(charMapRectangle(colourMap(*p), 12, 2, 1),
              std::vector<std::uint8_t>(grid.attributes.begin(), grid.attributes.begin() + 2));
    std::vector<std::string> labels;
    for (const auto& t : exportContent(*p, false).tables) labels.push_back(t.label);
    std::vector<std::string> expected{"charset", "colours", "tiles", "map", "charmap"};
    if (source == AttributeSource::TileCell) expected.push_back("tilecolours");
    if (source == AttributeSource::ScreenCell) expected.push_back("screencolours");
    expected.push_back("colourmap");
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(exportContent(*p, false).tables[2].bytes.size(), 30u) << "6 cells a tile";
    // This relies on the attribute source being the last constant added.
    EXPECT_EQ(exportContent(*p, false).constants.back().value, static_cast<int>(source));
  }
}

}  // namespace
}  // namespace editor
