/*
 * Checks that cutting a character grid into tiles loses nothing: grids go through cutIntoTiles()
 * into a fresh project, and characterGridOf() has to give the same cells back. The cases cover the
 * sharing of equal tiles under the three attribute sources, the two treatments of an incomplete
 * edge, and the limits on tiles and map cells.
 */
#include "editor/data/character_grid.h"

#include <memory>

#include <gtest/gtest.h>

namespace editor {
namespace {

// A grid whose characters repeat every `period` cells across and whose attributes follow the row.
CharacterGrid pattern(int width, int height, int period) {
  CharacterGrid g{width, height, {}, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // With a period of 4, a row of 8 reads 0 1 2 3 0 1 2 3, so tiles repeat across the grid
      // while the attributes differ from row to row.
      g.chars.push_back(static_cast<std::uint8_t>(x % period));
      g.attributes.push_back(static_cast<std::uint8_t>(y % 16));
    }
  return g;
}

std::unique_ptr<ProjectData> project(int width, int height, AttributeSource source) {
  auto p = std::make_unique<ProjectData>();
  p->tileWidth = static_cast<std::uint8_t>(width);
  p->tileHeight = static_cast<std::uint8_t>(height);
  p->attributeSource = source;
  p->charCount = 8;
  return p;
}

TEST(CharacterGrid, CutIntoTilesAndBackGivesTheGrid) {
  // With 2 x 2 tiles the characters alone need two tiles, one of 0 1 and one of 2 3. Where
  // attributes belong to tile cells, the three tile rows carry attributes 0-1, 2-3 and 4-5, so the
  // same characters need 2 * 3 = 6.
  struct Case {
    int width, height;
    AttributeSource source;
    int tiles;  // tiles the 8 x 6 pattern needs
  } cases[] = {{1, 1, AttributeSource::Character, 4},  {2, 2, AttributeSource::Character, 2},
               {2, 2, AttributeSource::TileCell, 6},   {2, 3, AttributeSource::ScreenCell, 2},
               {4, 3, AttributeSource::TileCell, 2},   {8, 6, AttributeSource::ScreenCell, 1}};
  const CharacterGrid grid = pattern(8, 6, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " source " << static_cast<int>(c.source));
    auto p = project(c.width, c.height, c.source);
    // Colours per character: the grid's attributes are the characters' own.
    for (int n = 0; n < 8; ++n) p->colourData[n] = 0;
    ASSERT_EQ(cutIntoTiles(grid, *p, GridEdge::WholeTilesOnly), CutResult::Done);
    EXPECT_EQ(p->tileCount, c.tiles);
    EXPECT_EQ(p->mapWidth * c.width, 8);
    EXPECT_EQ(p->mapHeight * c.height, 6);
    const CharacterGrid back = characterGridOf(*p);
    EXPECT_EQ(back.chars, grid.chars);
    // With colours per character the rebuilt attributes come from colourData, all zero here, and
    // not from the grid's row numbers, so there is nothing to compare.
    if (c.source != AttributeSource::Character) {
      EXPECT_EQ(back.attributes, grid.attributes);
    }
  }
}

TEST(CharacterGrid, AnEdgeIsCutOffOrCoveredWithCharacterZero) {
  const CharacterGrid grid = pattern(5, 5, 5);
  auto cut = project(2, 2, AttributeSource::Character);
  ASSERT_EQ(cutIntoTiles(grid, *cut, GridEdge::WholeTilesOnly), CutResult::Done);
  EXPECT_EQ(cut->mapWidth, 2);
  EXPECT_EQ(cut->mapHeight, 2);

  auto covered = project(2, 2, AttributeSource::Character);
  ASSERT_EQ(cutIntoTiles(grid, *covered, GridEdge::Covered), CutResult::Done);
  // Rounded up, three tiles a side span 6 x 6 cells; row 5 and column 5 lie past the grid and have
  // to read as character 0.
  EXPECT_EQ(covered->mapWidth, 3);
  EXPECT_EQ(covered->mapHeight, 3);
  const CharacterGrid back = characterGridOf(*covered);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(back.chars[back.index(x, y)], x < 5 && y < 5 ? x : 0) << x << "," << y;
}

TEST(CharacterGrid, TheCutStopsAtTheLimits) {
  // 257 different 1 x 2 tiles: character pairs (a, b) over 17 x 17 characters.
  CharacterGrid many{257, 2, {}, {}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 257; ++x) {
      // The remainder and quotient by 17 are together unique for each x, so the 257 columns are
      // 257 different tiles; column 18, for example, is the pair (1, 1).
      many.chars.push_back(static_cast<std::uint8_t>(y == 0 ? x % 17 : x / 17));
      many.attributes.push_back(0);
    }
  auto p = project(1, 2, AttributeSource::Character);
  EXPECT_EQ(cutIntoTiles(many, *p, GridEdge::WholeTilesOnly), CutResult::TooManyTiles);
  EXPECT_EQ(p->tileCount, 256);

  // A grid of 257 x 256 single characters makes a map of more than 65536 cells.
  const CharacterGrid huge{257, 256, std::vector<std::uint8_t>(257 * 256), std::vector<std::uint8_t>(257 * 256)};
  // 257 * 256 is 65792 cells, but all hold character 0 and would share one tile, so the refusal
  // can come from the map size alone.
  auto q = project(1, 1, AttributeSource::Character);
  q->mapWidth = 9;
  EXPECT_EQ(cutIntoTiles(huge, *q, GridEdge::WholeTilesOnly), CutResult::MapTooBig);
  EXPECT_EQ(q->mapWidth, 9) << "refused before anything changed";

  // 256 x 256 characters make a map of exactly 65536 cells, which fits.
  const CharacterGrid full{256, 256, std::vector<std::uint8_t>(256 * 256), std::vector<std::uint8_t>(256 * 256)};
  auto r = project(1, 1, AttributeSource::Character);
  EXPECT_EQ(cutIntoTiles(full, *r, GridEdge::WholeTilesOnly), CutResult::Done);
  EXPECT_EQ(r->mapWidth * r->mapHeight, 65536);
}

}  // namespace
}  // namespace editor
