#include "editor/operations/tile_size.h"

#include <cstring>

#include <gtest/gtest.h>

#include "editor/convert/map_export.h"
#include "editor/operations/fixture.h"

namespace editor {
namespace {

using testing::OpenDocument;

// Six characters in three colours, four 4 x 4 tiles of them, a 3 x 2 map and two trigger bytes.
void level(ProjectData& p) {
  p.charCount = 6;
  // 37 is odd, so the 48 bytes all differ modulo 256 and no two characters share a shape.
  for (int i = 0; i < 48; ++i) p.charset[i] = static_cast<std::uint8_t>(i * 37 + 5);
  // Gives the colours 1, 2, 10, 4, 5, 10; 14 is left free for the recolouring in the last test.
  for (int c = 0; c < 6; ++c) p.colourData[c] = static_cast<std::uint8_t>(c % 3 == 2 ? 10 : c + 1);
  p.tileCount = 4;
  for (int i = 0; i < 64; ++i) p.tileData[i] = static_cast<std::uint8_t>((i * 7 + i / 16) % 6);
  p.mapWidth = 3;
  p.mapHeight = 2;
  const std::uint8_t map[] = {0, 1, 2, 3, 0, 1};
  std::copy(std::begin(map), std::end(map), p.mapData.begin());
  // The top-left characters of these two cells are (4, 0) and (8, 4), from which the tests below
  // work out the new cells.
  p.trigCell(1, 0) = 7;
  p.trigCell(2, 1) = 9;
}

// Whether `after` shows the picture of `before` (it may cover more).
void expectSamePicture(const ProjectData& before, const ProjectData& after) {
  const gfx::Image was = mapPicture(before), now = mapPicture(after);
  // The new map may be larger, as 3 x 3 tiles cover 12 x 9 characters where the level has 12 x 8.
  // A smaller one has to stop here, before pixels outside it are read.
  ASSERT_GE(now.width(), was.width());
  ASSERT_GE(now.height(), was.height());
  for (int y = 0; y < was.height(); ++y)
    for (int x = 0; x < was.width(); ++x) ASSERT_EQ(now.pixel(x, y), was.pixel(x, y)) << x << "," << y;
}

TEST(TileSize, TheMapKeepsItsPictureAtEveryTileSize) {
  struct Case {
    int width, height, mapWidth, mapHeight;
  } cases[] = {{1, 1, 12, 8}, {2, 3, 6, 3}, {8, 8, 2, 1}, {3, 3, 4, 3}, {5, 2, 3, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    OpenDocument d;
    level(d.data());
    const ProjectData before = d.data();
    d.arranged();
    EXPECT_FALSE(setTileSize(d.document, c.width, c.height));
    d.commit();
    const ProjectData& p = d.document.data();
    EXPECT_EQ(p.tileWidth, c.width);
    EXPECT_EQ(p.tileHeight, c.height);
    EXPECT_EQ(p.mapWidth, c.mapWidth);
    EXPECT_EQ(p.mapHeight, c.mapHeight);
    expectSamePicture(before, p);
    // Cells past the old picture's edge hold character 0.
    if (c.width == 3) {
      EXPECT_EQ(p.tileCell(p.mapCell(3, 2), 2, 2), 0);
    }
    // One step: undo gives the 4 x 4 level back, redo the new size again.
    const ProjectData after = p;
    ASSERT_TRUE(d.document.undo());
    EXPECT_EQ(d.document.data().tileWidth, 4);
    EXPECT_EQ(d.document.data().tileHeight, 4);
    EXPECT_EQ(d.document.data().mapWidth, 3);
    EXPECT_EQ(mapPicture(d.document.data()).pixels(), mapPicture(before).pixels());
    ASSERT_TRUE(d.document.redo());
    EXPECT_EQ(d.document.data().tileWidth, c.width);
    EXPECT_EQ(d.document.data().tileHeight, c.height);
    EXPECT_EQ(d.document.data().mapWidth, c.mapWidth);
    EXPECT_EQ(d.document.data().mapHeight, c.mapHeight);
    EXPECT_EQ(mapPicture(d.document.data()).pixels(), mapPicture(after).pixels());
  }
}

TEST(TileSize, EqualTilesAreSharedAndTriggerBytesFollowTheirTopLeftCharacter) {
  OpenDocument d;
  level(d.data());
  d.arranged();
  ASSERT_FALSE(setTileSize(d.document, 2, 2));
  d.commit();
  const ProjectData& p = d.document.data();
  EXPECT_EQ(p.mapWidth, 6);
  // Character (4, 0) lies in new cell (4 / 2, 0 / 2) = (2, 0), and (8, 4) in (4, 2).
  EXPECT_EQ(p.trigCell(2, 0), 7);
  EXPECT_EQ(p.trigCell(4, 2), 9);
  int trigs = 0;
  // The new map has 6 x 4 = 24 cells; exactly two bytes may be set, so none was copied twice or
  // left at its old index.
  for (int i = 0; i < 24; ++i) trigs += p.trigData[i] != 0;
  EXPECT_EQ(trigs, 2);
  // Map cells (0, 0) and (2, 2) show the same four characters of tile 0: one tile.
  EXPECT_EQ(p.mapCell(0, 0), p.mapCell(2, 2));
  EXPECT_LT(p.tileCount, 24);
}

TEST(TileSize, TriggerBytesOfCellsSharingANewCellKeepTheFirst) {
  // Tiles of 8 x 2: old cells (0, 0) and (1, 0) start in new cell (0, 0); (2, 1) starts in (1, 2).
  OpenDocument d;
  level(d.data());
  // The 7 of old cell (1, 0) arrives at the same new cell after this 5 and is dropped.
  d.data().trigCell(0, 0) = 5;
  d.arranged();
  ASSERT_FALSE(setTileSize(d.document, 8, 2));
  d.commit();
  const ProjectData& p = d.document.data();
  ASSERT_EQ(p.mapWidth, 2);
  ASSERT_EQ(p.mapHeight, 4);
  EXPECT_EQ(p.trigCell(0, 0), 5) << "the first in reading order";
  EXPECT_EQ(p.trigCell(1, 2), 9);
  int trigs = 0;
  for (int i = 0; i < 8; ++i) trigs += p.trigData[i] != 0;
  EXPECT_EQ(trigs, 2);
}

TEST(TileSize, RefusedWithTheDocumentUnchanged) {
  // 1 x 1 tiles of 17 characters whose 257 pairs side by side all differ: 2 x 1 tiles need 257.
  OpenDocument d;
  ProjectData& p = d.data();
  p.tileWidth = 1;
  p.tileHeight = 1;
  p.charCount = 17;
  p.tileCount = 17;
  for (int t = 0; t < 17; ++t) p.tileCell(t, 0, 0) = static_cast<std::uint8_t>(t);
  p.mapWidth = 514;
  p.mapHeight = 1;
  // k % 17 and k / 17 together name k, so no pair repeats. Sixteen characters would give just 256
  // pairs, which still fit.
  for (int k = 0; k < 257; ++k) {
    p.mapCell(2 * k, 0) = static_cast<std::uint8_t>(k % 17);
    p.mapCell(2 * k + 1, 0) = static_cast<std::uint8_t>(k / 17);
  }
  d.arranged();
  const MaybeFailure wide = setTileSize(d.document, 2, 1);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->text, "The map needs more than 256 tiles of 2 x 1; nothing was changed.");
  EXPECT_TRUE(setTileSize(d.document, 9, 1));
  EXPECT_TRUE(setTileSize(d.document, 1, 9));
  EXPECT_TRUE(setTileSize(d.document, 1, 0));
  EXPECT_FALSE(setTileSize(d.document, 1, 1)) << "the same size changes nothing";
  EXPECT_FALSE(d.commit().any());
  EXPECT_EQ(d.document.data().tileWidth, 1);
}

TEST(TileSize, AMapTooLargeInTheNewTilesIsRefusedFromItsSize) {
  // Maps of tile 0 only; the new map covers the characters, its last tiles rounding up.
  struct Case {
    int tileWidth, tileHeight, mapWidth, mapHeight, newWidth, newHeight;
    bool refused;
  } cases[] = {
      {4, 4, 64, 64, 1, 1, false},    // 256 x 256 characters: exactly 65536 cells
      {4, 4, 65, 64, 1, 1, true},     // 260 x 256
      {3, 1, 171, 256, 2, 1, true},   // 513 characters across make 257 tiles of 2
      {3, 1, 171, 256, 3, 2, false},
      {8, 1, 8192, 1, 1, 1, true},    // 65536 cells, but wider than a map can be
      {8, 1, 8192, 1, 2, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mapWidth << " x " << c.mapHeight << " to " << c.newWidth << " x " << c.newHeight);
    OpenDocument d;
    ProjectData& p = d.data();
    p.tileWidth = static_cast<std::uint8_t>(c.tileWidth);
    p.tileHeight = static_cast<std::uint8_t>(c.tileHeight);
    p.mapWidth = static_cast<std::uint16_t>(c.mapWidth);
    p.mapHeight = static_cast<std::uint16_t>(c.mapHeight);
    d.arranged();
    const MaybeFailure failure = setTileSize(d.document, c.newWidth, c.newHeight);
    EXPECT_EQ(failure.has_value(), c.refused);
    if (failure) {
      EXPECT_EQ(failure->text, "Tiles of " + std::to_string(c.newWidth) + " x " + std::to_string(c.newHeight) +
                                   " make a map larger than 65536 cells; nothing was changed.");
      EXPECT_FALSE(d.commit().any());
      EXPECT_EQ(d.document.data().tileWidth, c.tileWidth);
    } else {
      EXPECT_EQ(d.document.data().tileWidth, c.newWidth);
    }
  }
}

TEST(TileSize, AnUndefinedTileBecomesCharacterZeroInTheFirstColourAndScreenColoursStay) {
  // Tile 200 lies past the tile count, with stale bytes where its cells would be; an undefined
  // character sits in tile 1. Cut again at 2 x 2, the undefined tile shows character 0 (in
  // character 0's colour, or in its own screen colours where colours belong to the screen) and
  // the undefined character stays undefined, however the colours are kept.
  for (const AttributeSource source : {AttributeSource::Character, AttributeSource::TileCell, AttributeSource::ScreenCell}) {
    SCOPED_TRACE(static_cast<int>(source));
    OpenDocument d;
    ProjectData& p = d.data();
    level(p);
    p.attributeSource = source;
    p.colourData[0] = 6;
    p.mapCell(1, 0) = 200;
    for (int k = 0; k < 16; ++k) {
      p.tileData[200 * 16 + k] = 3;
      p.tileColours[200 * 16 + k] = 9;
      p.tileColours[16 + k] = 1;
      p.screenColours[p.screenIndex(1, 0, 0, 0) + k] = static_cast<std::uint8_t>(k + 1);
    }
    p.tileCell(1, 0, 0) = 100;
    d.arranged();
    ASSERT_FALSE(setTileSize(d.document, 2, 2));
    d.commit();
    for (int y = 0; y < 2; ++y)
      for (int x = 2; x < 4; ++x)
        for (int row = 0; row < 2; ++row)
          for (int col = 0; col < 2; ++col) {
            SCOPED_TRACE(::testing::Message() << "cell " << x << "," << y << " character " << row << "," << col);
            ASSERT_TRUE(p.isDefinedTile(p.mapCell(x, y)));
            EXPECT_EQ(p.tileCell(p.mapCell(x, y), row, col), 0);
            const int shown = source == AttributeSource::ScreenCell ? 1 + (2 * y + row) * 4 + 2 * (x - 2) + col : 6;
            EXPECT_EQ(p.mapAttribute(x, y, row, col), shown);
          }
    // Tile 1 in map cell (2, 1) starts new cell (4, 2).
    EXPECT_EQ(p.tileCell(p.mapCell(4, 2), 0, 0), 100);

    // Colours moved onto the characters: an undefined one gets no coloured copy.
    if (source == AttributeSource::Character) continue;
    ASSERT_TRUE(d.document.undo());
    d.document.begin("test", {});
    ASSERT_FALSE(setAttributeSource(d.document, AttributeSource::Character));
    d.commit();
    EXPECT_EQ(p.tileCell(p.mapCell(2, 1), 0, 0), 100);
    EXPECT_FALSE(p.isDefinedChar(100));
  }
}

TEST(AttributeSource, EverySourceKeepsThePictureAndCharactersSplitWhereOneShapeHasTwoColours) {
  OpenDocument d;
  level(d.data());
  const ProjectData before = d.data();
  d.arranged();
  for (const AttributeSource source : {AttributeSource::TileCell, AttributeSource::ScreenCell, AttributeSource::Character,
                                       AttributeSource::ScreenCell}) {
    ASSERT_FALSE(setAttributeSource(d.document, source));
    EXPECT_EQ(d.document.data().attributeSource, source);
    expectSamePicture(before, d.document.data());
  }
  d.commit();
  // Per screen cell: one character shown in two colours, then back to colours per character.
  d.document.begin("test", {});
  const int at = d.document.data().screenIndex(0, 0, 0, 0);
  const int shown = d.document.data().tileCell(d.document.data().mapCell(0, 0), 0, 0);
  d.document.byte(Buffer::ScreenColours, at) = 14;
  const ProjectData recoloured = d.document.data();
  const int chars = recoloured.charCount;
  ASSERT_FALSE(setAttributeSource(d.document, AttributeSource::Character));
  d.commit();
  EXPECT_EQ(d.document.data().charCount, chars + 1);
  expectSamePicture(recoloured, d.document.data());
  EXPECT_EQ(d.document.data().colourData[chars], 14);
  EXPECT_EQ(std::memcmp(&d.document.data().charset[chars * 8], &d.document.data().charset[shown * 8], 8), 0);
}

}  // namespace
}  // namespace editor
