// The import at every tile size and attribute source, seen through the map picture it exports.
#include <memory>

#include <gtest/gtest.h>

#include "editor/convert/auto_colours.h"
#include "editor/convert/crop.h"
#include "editor/convert/map_export.h"
#include "editor/convert/picture_import.h"
#include "editor/convert/testing/shape_pictures.h"

namespace editor {
namespace {

using testing::paintShape;
using testing::shapesInColours;

// Sets only the tile size and the attribute source; the shared colours keep the defaults of
// ProjectData, and the import converts with those.
std::unique_ptr<ProjectData> project(int tileWidth, int tileHeight, AttributeSource source) {
  auto p = std::make_unique<ProjectData>();
  p->tileWidth = static_cast<std::uint8_t>(tileWidth);
  p->tileHeight = static_cast<std::uint8_t>(tileHeight);
  p->attributeSource = source;
  return p;
}

// 9 x 5 cells of hi-res and multicolour shapes in several colours, some repeated.
gfx::Image mixedPicture() {
  gfx::Image picture(72, 40);
  // The colour runs from 1 to 7, so no shape is painted in colour 0, and every third diagonal of
  // cells is multicolour.
  for (int cy = 0; cy < 5; ++cy)
    for (int cx = 0; cx < 9; ++cx) paintShape(picture, cx, cy, (cx * cy) % 6, 1 + (cx + 2 * cy) % 7, (cx + cy) % 3 == 0);
  return picture;
}

// Imports one picture at each pairing of tile size and source, then draws the map again and
// compares it with the part of the picture that whole tiles cover.
TEST(PictureImportModels, TheMapPictureShowsThePictureAtEveryTileSizeAndAttributeSource) {
  const gfx::Image picture = mixedPicture();
  const struct {
    // Only 1 x 1 divides 9 x 5 cells evenly. 5 x 5 keeps one tile and leaves out four columns,
    // while 1 x 8 is taller than the picture and gives a map of height 0, which the size check
    // still accepts.
    int w, h;
  } sizes[] = {{1, 1}, {2, 2}, {3, 2}, {4, 4}, {8, 1}, {5, 5}, {1, 8}};
  for (const auto size : sizes)
    for (const AttributeSource source : {AttributeSource::Character, AttributeSource::TileCell, AttributeSource::ScreenCell}) {
      SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + " source " +
                   std::to_string(static_cast<int>(source)));
      const auto p = project(size.w, size.h, source);
      ASSERT_EQ(checkImportSize(picture.width(), picture.height(), size.w, size.h), ImportCheck::Ok);
      const ImportResult result = importPictureInto(picture, *p);
      const bool whole = 9 % size.w == 0 && 5 % size.h == 0;
      ASSERT_EQ(result.messages.size(), whole ? 0u : 1u);
      if (!whole) {
        EXPECT_EQ(result.messages[0].rfind("Left out of the map", 0), 0u) << result.messages[0];
      }
      EXPECT_EQ(p->mapWidth, 9 / size.w) << "whole tiles only";
      EXPECT_EQ(p->mapHeight, 5 / size.h);
      const gfx::Image exported = mapPicture(*p);
      ASSERT_EQ(exported.width(), 8 * size.w * p->mapWidth);
      ASSERT_EQ(exported.height(), 8 * size.h * p->mapHeight);
      // The crop starts at the top left because cells are left out only at the right and bottom.
      EXPECT_EQ(exported, cropPicture(picture, {0, 0, exported.width(), exported.height()}));
    }
}

TEST(PictureImportModels, ColoursInTilesOrOnTheScreenFoldCharactersByShapeOnly) {
  // 3 shapes in 7 colours: 21 pairs of shape and colour, the blank character none of them.
  const gfx::Image picture = shapesInColours(7, 3, 3, 7);
  const struct {
    AttributeSource source;
    int chars;
  } cases[] = {{AttributeSource::Character, 21}, {AttributeSource::TileCell, 3}, {AttributeSource::ScreenCell, 3}};
  // A 1 x 1 tile leaves nothing out, so the exported map must equal the whole picture.
  for (const auto& c : cases) {
    const auto p = project(1, 1, c.source);
    importPictureInto(picture, *p);
    EXPECT_EQ(p->charCount, c.chars) << static_cast<int>(c.source);
    EXPECT_EQ(mapPicture(*p), picture) << static_cast<int>(c.source);
  }
  // Past 256 pairs per character, but only 3 shapes.
  const gfx::Image many = shapesInColours(40, 10, 40, 7);
  // The 400 cells hold 40 shapes in 7 colours, 280 pairs. That is over 256 when the colour belongs
  // to the character, but only 40 characters when it goes with the tile cell.
  const auto perCharacter = project(4, 4, AttributeSource::Character);
  // 40 columns make ten whole tiles, while 10 rows make two and leave rows 8 and 9 over. This note
  // comes after the character warning, in the order the import adds them.
  const std::string rowsLeftOut = "Left out of the map, as they fill no whole tile of 4 x 4: character rows 8-9\r";
  EXPECT_EQ(importPictureInto(many, *perCharacter).messages,
            (std::vector<std::string>{"WARNING: More than 256 unique chars in image!\r", rowsLeftOut}));
  const auto perTile = project(4, 4, AttributeSource::TileCell);
  EXPECT_EQ(importPictureInto(many, *perTile).messages, std::vector<std::string>{rowsLeftOut});
  EXPECT_EQ(perTile->charCount, 40);
  // 320 x 64 pixels are the 40 x 8 cells that whole tiles cover.
  EXPECT_EQ(mapPicture(*perTile), cropPicture(many, {0, 0, 320, 64}));
}

// 40 x 25 cells at 8 x 5 give 5 x 5 tiles with no row or column over, so no note is expected.
TEST(PictureImportModels, ATileHeightDividingTwentyFiveKeepsEveryRowOfAScreen) {
  const gfx::Image screen = shapesInColours(40, 25, 20, 3);
  const auto p = project(8, 5, AttributeSource::Character);
  ASSERT_TRUE(importPictureInto(screen, *p).messages.empty());
  EXPECT_EQ(p->mapWidth, 5);
  EXPECT_EQ(p->mapHeight, 5);
  EXPECT_EQ(mapPicture(*p), screen);
  // 65536 x 1 is as many cells as the 256 x 256 accepted next, so here the width alone is refused.
  EXPECT_EQ(checkImportSize(8 * 65536, 8, 1, 1), ImportCheck::MapTooBig) << "wider than a map can be";
  EXPECT_EQ(checkImportSize(8 * 256, 8 * 256, 1, 1), ImportCheck::Ok);
  EXPECT_EQ(checkImportSize(8 * 256, 8 * 257, 1, 1), ImportCheck::MapTooBig);
}

// Colours per character are expected while the pairs fit in 256, then colours per tile cell while
// the tiles fit, and colours on the screen last.
TEST(PictureImportModels, TheAttributeSourceIsChosenForThePicture) {
  const gfx::Image few = shapesInColours(8, 8, 10, 3);  // 30 pairs
  const gfx::Image many = shapesInColours(40, 28, 40, 7);  // 280 pairs of 40 shapes
  const struct {
    const gfx::Image* picture;
    // The same 280 pairs make 10 x 7 = 70 tiles at 4 x 4, but at 1 x 1 each pair needs a tile of
    // its own, more than 256.
    int tileWidth, tileHeight;
    AttributeSource source;
    int chars;
  } cases[] = {
      {&few, 4, 4, AttributeSource::Character, 30},
      {&many, 4, 4, AttributeSource::TileCell, 40},   // 70 tiles at most
      {&many, 1, 1, AttributeSource::ScreenCell, 40},  // 280 tiles with their colours
  };
  for (const auto& c : cases) {
    CellTable table(*c.picture);
    std::optional<ColourChoice> choice = chooseSharedColours(table);
    ASSERT_TRUE(choice);
    // Works on the choice made just before, filling in the source and the character count that are
    // checked below.
    chooseAttributeSource(table, c.tileWidth, c.tileHeight, *choice);
    EXPECT_EQ(choice->source, c.source) << c.tileWidth;
    EXPECT_EQ(choice->charCount, c.chars) << c.tileWidth;
    EXPECT_FALSE(colourChoiceError(choice));
  }
  // 256 hi-res shapes and multicolour ones besides fit no source.
  gfx::Image tooMany = shapesInColours(30, 11, 256, 1);
  // Paints over the last of the 11 rows, so the multicolour cells come on top of a set of shapes
  // that already fills all 256 characters.
  for (int i = 0; i < 30; ++i) paintShape(tooMany, i, 10, i, 1, true);
  CellTable table(tooMany);
  std::optional<ColourChoice> choice = chooseSharedColours(table);
  ASSERT_TRUE(choice);
  chooseAttributeSource(table, 4, 4, *choice);
  // When no source fits, the choice stays at colours per character and the error reports it.
  EXPECT_EQ(choice->source, AttributeSource::Character);
  EXPECT_TRUE(colourChoiceError(choice));
}

}  // namespace
}  // namespace editor
