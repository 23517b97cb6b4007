#include "editor/convert/cell_table.h"

#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "editor/convert/auto_colours.h"
#include "editor/convert/picture_import.h"
#include "editor/data/palette.h"

namespace editor {
namespace {

// 5 x 3 cells: multicolour and hi-res cells, some repeated, one shape in two colours and cells
// of background, so that the attribute sources fold them differently and tiles of 2 x 2 leave a
// partial column and row.
gfx::Image mixedPicture() {
  gfx::Image picture(40, 24, c64Palette[6]);
  for (int cell = 0; cell < 15; ++cell) {
    const int cx = cell % 5, cy = cell / 5;
    if (cell % 4 == 3) continue;  // background
    const bool hiRes = cell % 3 == 0;
    const int own = cell % 7 == 0 ? 2 : 5 - cell % 2 * 4;  // 5 or 1, and 2 now and then
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; x += hiRes ? 1 : 2) {
        const int pattern = (x / (hiRes ? 1 : 2) + y + cell % 5) % 4;
        const std::array<int, 4> pairColours{6, 11, 12, own};
        const int colour = hiRes ? (pattern == 0 ? own : 6) : pairColours[pattern];
        picture.fillRect(8 * cx + x, 8 * cy + y, hiRes ? 1 : 2, 1, c64Palette[colour]);
      }
  }
  return picture;
}

std::unique_ptr<ProjectData> projectWith(const SharedColours& shared, AttributeSource source, int tileSide) {
  auto p = std::make_unique<ProjectData>();
  p->background = shared.background;
  p->multicolour0 = shared.multicolour0;
  p->multicolour1 = shared.multicolour1;
  p->hiResOnly = shared.hiResOnly;
  p->attributeSource = source;
  p->tileWidth = p->tileHeight = static_cast<std::uint8_t>(tileSide);
  return p;
}

void expectSameImport(const ProjectData& a, const ProjectData& b) {
  EXPECT_EQ(a.charCount, b.charCount);
  EXPECT_EQ(a.tileCount, b.tileCount);
  EXPECT_EQ(a.mapWidth, b.mapWidth);
  EXPECT_EQ(a.mapHeight, b.mapHeight);
  EXPECT_EQ(a.charset, b.charset);
  EXPECT_EQ(a.colourData, b.colourData);
  EXPECT_EQ(a.tileData, b.tileData);
  EXPECT_EQ(a.tileColours, b.tileColours);
  EXPECT_EQ(a.mapData, b.mapData);
  EXPECT_EQ(a.screenColours, b.screenColours);
}

TEST(CellTable, ReadsEachDistinctCellOnceInTheOrderItFirstOccurs) {
  gfx::Image picture(24, 16, c64Palette[0]);
  picture.fillRect(8, 0, 8, 8, c64Palette[1]);
  picture.fillRect(0, 8, 8, 8, c64Palette[1]);
  picture.setPixel(23, 15, c64Palette[3]);
  const PictureCells cells = readCells(picture);
  EXPECT_EQ(cells.width, 3);
  EXPECT_EQ(cells.height, 2);
  ASSERT_EQ(cells.distinct.size(), 3u);
  EXPECT_EQ(cells.distinctAt, (std::vector<std::uint32_t>{0, 1, 0, 1, 0, 2}));
  EXPECT_EQ(cells.distinct[2], cellColours(picture, 2, 1));
  EXPECT_FALSE(cells.distinct[2].pairsEqual);
}

// A table that has served the choice of colours and imports with other colours and sources
// imports exactly as the picture itself does, for every source, with partial tiles left out or
// completed, and fails alike where a cell does not convert.
TEST(CellTable, ImportsFromASharedTableAsFromThePicture) {
  const gfx::Image picture = mixedPicture();
  CellTable table(picture);
  const std::optional<ColourChoice> chosen = chooseSharedColours(table);
  ASSERT_TRUE(chosen);
  ASSERT_EQ(chosen->colours, (SharedColours{6, 11, 12, false}));
  const SharedColours choices[] = {chosen->colours, {6, 1, 2, true}, {0, 1, 2, false}};
  int converted = 0;
  for (const AttributeSource source : {AttributeSource::Character, AttributeSource::TileCell, AttributeSource::ScreenCell})
    for (const PartialTiles partial : {PartialTiles::LeaveOut, PartialTiles::Complete})
      for (const int tileSide : {1, 2})
        for (const SharedColours& shared : choices) {
          SCOPED_TRACE(::testing::Message() << "source " << static_cast<int>(source) << ", partial "
                                          << static_cast<int>(partial) << ", tiles " << tileSide << ", background "
                                          << shared.background << (shared.hiResOnly ? " hi-res" : ""));
          const auto fromPicture = projectWith(shared, source, tileSide);
          const auto fromTable = projectWith(shared, source, tileSide);
          const ImportResult expected = importPictureInto(picture, *fromPicture, partial);
          const ImportResult result = importPictureInto(table, *fromTable, partial);
          EXPECT_EQ(result.messages, expected.messages);
          EXPECT_EQ(result.failed, expected.failed);
          EXPECT_EQ(result.leftOut, expected.leftOut);
          expectSameImport(*fromTable, *fromPicture);
          if (!expected.failed) ++converted;
        }
  EXPECT_EQ(converted, 12) << "the chosen colours convert under every source; the others fail";
}

}  // namespace
}  // namespace editor
