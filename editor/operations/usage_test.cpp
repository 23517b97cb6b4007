/*
 * Checks the use counts and the removals built on them, reading the buffers directly. fill() gives
 * each character and its colour a recognisable value, so that after packing a test can tell which
 * old entry stands at a new number. References are then compared with the numbers their targets
 * moved to. Several tests also put bytes beyond the counts or the map, to show that these are
 * neither counted nor, when nothing is removed, touched.
 */
#include "editor/operations/usage.h"

#include <gtest/gtest.h>

#include "editor/operations/fixture.h"
#include "editor/operations/whole_document.h"

namespace editor {
namespace {

using testing::OpenDocument;

// Characters 0..4, each shape its own number with colour 10 + n; tiles 0..3; a 4 x 2 map.
void fill(ProjectData& p, std::initializer_list<int> tileCells, std::initializer_list<int> mapCells) {
  p.charCount = 5;
  for (int c = 0; c < 5; ++c) {
    p.charset[c * 8] = static_cast<std::uint8_t>(c + 1);
    p.colourData[c] = static_cast<std::uint8_t>(10 + c);
  }
  p.tileCount = 4;
  int k = 0;
  // Cells are written one after another across tile borders; the cells not listed keep the 0 of
  // the new document.
  for (int v : tileCells) p.tileData[k++] = static_cast<std::uint8_t>(v);
  p.mapWidth = 4;
  p.mapHeight = 2;
  k = 0;
  for (int v : mapCells) p.mapData[k++] = static_cast<std::uint8_t>(v);
}

TEST(Usage, CountsReferencesOfTheTilesInUseAndOfTheMap) {
  OpenDocument d;
  fill(d.data(), {3, 3, 4}, {2, 2, 2, 1, 0, 0, 0, 0});
  d.data().tileData[4 * 16] = 1;  // tile 4 is not in use
  d.data().mapData[8] = 3;        // beyond the map
  const UseCounts chars = charUses(d.data()), tiles = tileUses(d.data());
  // Four tiles of 16 cells make 64, of which three hold other characters: 61.
  EXPECT_EQ(chars[0], 4 * 16 - 3);
  EXPECT_EQ(chars[1], 0);
  EXPECT_EQ(chars[3], 2);
  EXPECT_EQ(chars[4], 1);
  EXPECT_EQ(tiles[0], 4);
  EXPECT_EQ(tiles[2], 3);
  EXPECT_EQ(tiles[3], 0);
}

TEST(Usage, UnusedCharactersGoAndTilesFollow) {
  // In the first case 0, 2 and 4 are kept and become 0, 1 and 2, so the cells 4, 2, 4, 0 turn into
  // 2, 1, 2, 0. The last case has a single tile, since the empty cells of further tiles would use
  // character 0.
  const struct {
    const char* name;
    int tileCount;
    std::initializer_list<int> tileCells;
    int removed;
    std::vector<int> kept;       // old numbers of the characters left, in order
    std::vector<int> cellsAfter; // the first tile cells afterwards
  } cases[] = {
      {"1 and 3 unused", 4, {4, 2, 4, 0}, 2, {0, 2, 4}, {2, 1, 2, 0}},
      {"all in use", 4, {4, 4, 2, 1, 3}, 0, {0, 1, 2, 3, 4}, {4, 4, 2, 1, 3}},
      {"an undefined reference becomes 0", 4, {4, 9}, 3, {0, 4}, {1, 0}},
      {"character 0 stays though unused", 1, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 3, {0, 4},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenDocument d;
    ProjectData& p = d.data();
    fill(p, c.tileCells, {});
    // Set after fill(), which makes the count 4.
    p.tileCount = static_cast<std::uint16_t>(c.tileCount);
    const Removal removal = removeUnusedChars(d.document);
    d.commit();
    EXPECT_EQ(removal.removed, c.removed);
    ASSERT_EQ(p.charCount, static_cast<int>(c.kept.size()));
    for (std::size_t n = 0; n < c.kept.size(); ++n) {
      EXPECT_EQ(p.charset[n * 8], c.kept[n] + 1) << n;
      EXPECT_EQ(p.colourData[n], 10 + c.kept[n]) << n;
      // When nothing goes, foldChars() isn't called and newNumber stays all 0, so there is no
      // numbering to compare.
      if (c.removed) {
        EXPECT_EQ(removal.newNumber[c.kept[n]], n);
      }
    }
    if (c.removed) {
      EXPECT_EQ(p.charset[p.charCount * 8] + p.colourData[p.charCount], 0) << "the rest is cleared";
    }
    for (std::size_t k = 0; k < c.cellsAfter.size(); ++k) EXPECT_EQ(p.tileData[k], c.cellsAfter[k]) << k;
  }
}

TEST(Usage, UnusedTilesGoAndTheMapFollows) {
  OpenDocument d;
  ProjectData& p = d.data();
  // Tile 2 is missing from the map, so 3 becomes 2; the 9 is undefined and becomes 0.
  fill(p, {}, {3, 3, 1, 0, 9, 3, 1, 3});
  p.tileData[3 * 16] = 7;  // tile 3 is recognisable
  p.trigData[0] = 5;
  p.mapData[8] = 3;  // beyond the map: stays
  const Removal removal = removeUnusedTiles(d.document);
  d.commit();
  EXPECT_EQ(removal.removed, 1);
  EXPECT_EQ(p.tileCount, 3);
  EXPECT_EQ(p.tileData[2 * 16], 7);
  EXPECT_EQ(p.tileData[3 * 16], 0);
  const int expected[] = {2, 2, 1, 0, 0, 2, 1, 2};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(p.mapData[k], expected[k]) << k;
  EXPECT_EQ(p.mapData[8], 3);
  EXPECT_EQ(p.trigData[0], 5);
}

TEST(Usage, NothingUnusedChangesNothing) {
  OpenDocument d;
  ProjectData& p = d.data();
  fill(p, {1, 2, 3, 4}, {0, 1, 2, 3});
  // Packing would clear these bytes, so an empty commit shows that it did not run.
  p.charset[5 * 8] = p.tileData[4 * 16] = 99;  // stale bytes beyond the counts stay
  d.arranged();
  EXPECT_EQ(removeUnusedChars(d.document).removed, 0);
  EXPECT_EQ(removeUnusedTiles(d.document).removed, 0);
  EXPECT_FALSE(d.commit().any());
  d.document.begin("again", {});
  // Tile 0 still names characters 1 to 4, now undefined. With a count of 1 there is nothing to
  // remove, so those cells are not rewritten either.
  d.document.setCharCount(1);
  d.document.setTileCount(1);
  d.arranged();
  EXPECT_EQ(removeUnusedChars(d.document).removed, 0) << "a lone character 0 stays";
  EXPECT_EQ(removeUnusedTiles(d.document).removed, 0);
  EXPECT_FALSE(d.commit().any());
}

TEST(Usage, TilesOfAnySizeCountTheirCellsAndKeepTheirColoursWhenRenumbered) {
  OpenDocument d;
  ProjectData& p = d.data();
  testing::setModel(p, {2, 3, AttributeSource::TileCell});
  // At 2 x 3 a tile takes six bytes, so the four groups are tiles 0 to 3 and tile 3 starts at
  // index 18. The map uses 0 and 3, which makes 3 the new tile 1.
  fill(p, {0, 0, 0, 0, 0, 0,  1, 2, 1, 2, 1, 2,  3, 3, 3, 3, 3, 3,  4, 4, 4, 4, 4, 4}, {0, 3, 3, 0, 0, 0, 0, 0});
  for (int k = 0; k < 24; ++k) p.tileColours[k] = static_cast<std::uint8_t>(k);
  EXPECT_EQ(charUses(p)[1], 3);
  EXPECT_EQ(charUses(p)[4], 6) << "the last tile's six cells";
  EXPECT_EQ(tileUses(p)[3], 2);
  const Removal removal = removeUnusedTiles(d.document);
  EXPECT_EQ(removal.removed, 2);
  EXPECT_EQ(p.tileCount, 2);
  EXPECT_EQ(p.mapCell(1, 0), 1);
  EXPECT_EQ(p.tileCell(1, 2, 1), 4);
  // Old colours 18 to 23 move from index 18 to index 6, in step with the cells.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(p.tileColours[6 + k], 18 + k) << "tile 3's colours went with it";
  EXPECT_EQ(p.tileColours[12], 0) << "beyond the tiles in use the buffer is cleared";
}

TEST(Usage, DuplicateRemovalFoldsAsBefore) {
  // Duplicate removal shares the packing: 1 equals 0, 4 equals 2, which becomes 1.
  OpenDocument d;
  ProjectData& p = d.data();
  fill(p, {4, 3, 2, 1, 9}, {});
  p.charset[1 * 8] = p.charset[0];
  // The colours are made equal as well, because characters that bring their own colours are
  // duplicates only if both shape and colour agree.
  p.colourData[1] = p.colourData[0];
  p.charset[4 * 8] = p.charset[2 * 8];
  p.colourData[4] = p.colourData[2];
  EXPECT_TRUE(removeDuplicateChars(d.document));
  d.commit();
  EXPECT_EQ(p.charCount, 3);
  // Character 3 moves up to 2, and the undefined 9 becomes 0.
  const int expected[] = {1, 2, 1, 0, 0};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(p.tileData[k], expected[k]) << k;
  EXPECT_EQ(p.colourData[2], 13);
}

}  // namespace
}  // namespace editor
