// Colours placed with characters, tiles, brushes and clipboard cells where they live.
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "editor/operations/cell_text.h"
#include "editor/operations/fixture.h"
#include "editor/operations/flood_fill.h"
#include "editor/operations/map_areas.h"
#include "editor/operations/painting.h"

namespace editor {
namespace {

using testing::OpenDocument;

// Failures in the loops over this array stream the enumerator as an int, because gtest cannot
// print its name.
constexpr AttributeSource kSources[] = {AttributeSource::Character, AttributeSource::TileCell,
                                        AttributeSource::ScreenCell};

TEST(ColourPlacing, APaintOrAPlacementWritesTheColourOnlyWhereColoursLive) {
  // The same two calls run under each source. The tile and the character must land every time,
  // while a colour may reach one buffer at most: ScreenColours or TileColours, and neither for
  // Character.
  for (const AttributeSource source : kSources) {
    OpenDocument d;
    d.data().attributeSource = source;
    // Unequal sides make a swap of row and column visible: with tiles 2 wide and 3 high, row 2
    // exists but column 2 does not.
    d.data().tileWidth = 2;
    d.data().tileHeight = 3;
    d.arranged();
    paintMapCell(d.document, 4, 1, 7, 13);
    // Tile 2, column 1, row 2, character 5, colour 9. The arguments take the column before the
    // row, while tileCell, tileIndex and tileAttribute take the row first, hence (2, 2, 1) below.
    placeCharInTile(d.document, 2, 1, 2, 5, 9);
    const Changes changes = d.commit();
    const ProjectData& p = d.data();
    EXPECT_EQ(p.mapCell(4, 1), 7);
    EXPECT_EQ(p.tileCell(2, 2, 1), 5);
    const bool screen = source == AttributeSource::ScreenCell, tile = source == AttributeSource::TileCell;
    EXPECT_EQ(changes[Buffer::ScreenColours].empty(), !screen) << static_cast<int>(source);
    EXPECT_EQ(changes[Buffer::TileColours].empty(), !tile) << static_cast<int>(source);
    if (screen) {
      // The span is inclusive and covers the whole cell: the last character is row 2, column 1, at
      // offset 2 x 2 + 1 = 5 of the six.
      EXPECT_EQ(changes[Buffer::ScreenColours].first, p.screenIndex(4, 1, 0, 0));
      EXPECT_EQ(changes[Buffer::ScreenColours].last, p.screenIndex(4, 1, 2, 1)) << "the cell's 2 x 3 characters";
      EXPECT_EQ(p.mapAttribute(4, 1, 1, 1), 13);
    }
    if (tile) {
      // First and last are equal because a single tile cell was coloured, unlike a map cell, which
      // recolours all its characters.
      EXPECT_EQ(changes[Buffer::TileColours].first, p.tileIndex(2, 2, 1));
      EXPECT_EQ(changes[Buffer::TileColours].last, p.tileIndex(2, 2, 1));
      EXPECT_EQ(p.tileAttribute(2, 2, 1, 0), 9);
    }
  }
}

TEST(ColourPlacing, ABrushCarriesScreenColoursCapturedAtTheTileSizeItIsStampedAt) {
  for (const AttributeSource source : kSources) {
    OpenDocument d;
    ProjectData& p = d.data();
    p.attributeSource = source;
    p.mapCell(1, 1) = 3;
    // Sixteen different values, one for each character of a 4 x 4 cell, so that a shifted or
    // transposed copy cannot pass unnoticed.
    for (int k = 0; k < 16; ++k) p.screenColours[p.screenIndex(1, 1, 0, 0) + k] = static_cast<std::uint8_t>(k);
    // Marks the second cell of the area: copied from (2, 1), it must land one cell right of the
    // stamp's origin, at (6, 4).
    p.screenColours[p.screenIndex(2, 1, 0, 0)] = 99;
    d.arranged();
    Brush brush = copyMapArea(p, {1, 1, 2, 1});
    const bool screen = source == AttributeSource::ScreenCell;
    // Two cells of 16 characters give 32 colours. Under the other sources the brush carries none,
    // so the stamp has no colours to write.
    ASSERT_EQ(brush.colours.size(), screen ? 32u : 0u) << static_cast<int>(source);
    stampBrush(d.document, brush, 5, 4, false);
    const Changes changes = d.commit();
    EXPECT_EQ(p.mapCell(5, 4), 3);
    EXPECT_EQ(changes[Buffer::ScreenColours].empty(), !screen);
    if (!screen) continue;
    // Row 3, column 2 is 3 x 4 + 2 = 14; with row and column swapped it would read 2 x 4 + 3 = 11.
    EXPECT_EQ(p.mapAttribute(5, 4, 3, 2), 14) << "character 14 of the cell, in a tile's cell order";
    EXPECT_EQ(p.mapAttribute(6, 4, 0, 0), 99);

    // Colours taken at another tile size do not fit the cells: the tiles alone are stamped.
    d.document.begin("test", {});
    // The brush still holds its 32 colours but now claims 4 to a cell, against the 16 of the
    // project's tiles.
    brush.colourCells = 4;
    stampBrush(d.document, brush, 0, 0, false);
    EXPECT_TRUE(d.commit()[Buffer::ScreenColours].empty());
  }
}

TEST(ColourPlacing, ClipboardCellsKeepTheirScreenColoursAndOtherCellsKeepTodaysText) {
  Brush cells;
  cells.width = 2;
  cells.height = 1;
  cells.tiles = {1, 2};
  cells.trigs = {0, 5};
  // A brush without colours writes no colours section at all, so its text stays as it is for
  // projects that keep no screen colours.
  EXPECT_EQ(cellsText(cells), "mosaiker cells 2x1\n1,2\ntrigs\n0,5\n");

  cells.colourCells = 2;
  // Two cells of two characters need four values; 255 is the largest a byte holds.
  cells.colours = {8, 9, 10, 255};
  const std::string text = cellsText(cells);
  EXPECT_EQ(text, "mosaiker cells 2x1\n1,2\ntrigs\n0,5\ncolours 2\n8,9,10,255\n");
  const auto read = readCellsText(text);
  ASSERT_TRUE(std::holds_alternative<Brush>(read));
  EXPECT_EQ(std::get<Brush>(read).colourCells, 2);
  EXPECT_EQ(std::get<Brush>(read).colours, cells.colours);

  // Three ways not to fit: no colours to a cell, 65 where the largest tile has 8 x 8 = 64
  // characters, and three values where 2 x 1 cells of 2 need four.
  for (const char* bad : {"mosaiker cells 2x1\n1,2\ncolours 0\n1,2\n", "mosaiker cells 2x1\n1,2\ncolours 65\n",
                          "mosaiker cells 2x1\n1,2\ncolours 2\n1,2,3\n"}) {
    const auto refused = readCellsText(bad);
    ASSERT_TRUE(std::holds_alternative<Failure>(refused)) << bad;
    EXPECT_NE(std::get<Failure>(refused).text.find("does not fit"), std::string::npos) << bad;
  }
}

TEST(ColourPlacing, AWholeMapOfScreenColoursFitsTheClipboardText) {
  OpenDocument d;
  ProjectData& p = d.data();
  p.attributeSource = AttributeSource::ScreenCell;
  p.tileWidth = p.tileHeight = 8;
  p.mapWidth = p.mapHeight = 256;
  // Three digits are the longest a colour can be as text. With 256 x 256 x 64 = 4194304 colours
  // and their separators, that makes about 16 million characters, which the reader must still
  // accept.
  std::fill(p.screenColours.begin(), p.screenColours.end(), 255);
  const Brush cells = copyMapArea(p, {0, 0, 256, 256});
  const auto read = readCellsText(cellsText(cells));
  ASSERT_TRUE(std::holds_alternative<Brush>(read));
  EXPECT_EQ(std::get<Brush>(read).colours, cells.colours);
}

TEST(ColourPlacing, FillsPlaceTheColourWithTheTileOrCharacter) {
  OpenDocument d;
  // A reference into the document, so the checks after each commit read the filled values through
  // it.
  ProjectData& p = d.data();
  p.attributeSource = AttributeSource::TileCell;
  // Tile 0 holds character 0 everywhere; the top row's cells in colour 2, the others in 0.
  for (int col = 0; col < 4; ++col) p.tileColours[p.tileIndex(0, 0, col)] = 2;
  d.arranged();
  // Starts at column 1, row 2, whose value is 0. The top row's cells compare as 0 | 2 << 8 = 512,
  // so the fill takes the twelve cells below and stops there.
  fillTile(d.document, 0, 1, 2, 4, 6);
  d.commit();
  EXPECT_EQ(p.tileCell(0, 0, 0), 0) << "the same character in another colour is another cell";
  EXPECT_EQ(p.tileCell(0, 3, 3), 4);
  EXPECT_EQ(p.tileAttribute(0, 3, 3, 0), 6);

  // The commit above closed the fixture's step, so the map fill needs one of its own.
  d.document.begin("test", {});
  p.attributeSource = AttributeSource::ScreenCell;
  // A lone cell of tile 1 in the fill's way: the fill must go round it and leave its colours
  // alone.
  p.mapCell(9, 5) = 1;
  fillMap(d.document, 0, 0, 3, 11);
  d.commit();
  EXPECT_EQ(p.mapCell(8, 5), 3);
  EXPECT_EQ(p.mapAttribute(8, 5, 3, 3), 11);
  EXPECT_EQ(p.mapAttribute(9, 5, 0, 0), 0) << "a cell of another tile keeps its colours";
}

TEST(ColourPlacing, AMapFillIsJoinedByTileAndColourAsTheTileFillIsByCharacterAndColour) {
  // As Fill Tile does for tile cells, Fill Map takes a cell's screen colours as part of what it
  // holds: filling a map of tile 0 in colour 0 with tile 0 in colour 11 recolours it, and stops
  // at a cell of tile 0 in another colour.
  OpenDocument d;
  ProjectData& p = d.data();
  p.attributeSource = AttributeSource::ScreenCell;
  d.arranged();
  // The tile is the one already there. The fill still runs because the target compares as 0 | 11
  // << 8 = 2816 against the cells' 0; compared by tile alone, it would end at once as changing
  // nothing.
  fillMap(d.document, 0, 0, 0, 11);
  d.commit();
  EXPECT_EQ(p.mapAttribute(0, 0, 0, 0), 11) << "the same tile in another colour is another cell";
  // The last character of a distant cell shows both that the fill spread and that it coloured
  // whole cells.
  EXPECT_EQ(p.mapAttribute(9, 5, 3, 3), 11);
}

TEST(ColourPlacing, AMapCellOfSeveralScreenColoursJoinsNoOtherInAFill) {
  // Cells (0, 0) and (1, 0) hold tile 0 in the same two colours; (2, 0) holds tile 0 in colour 0
  // but for one character in colour 5; every other cell tile 0 in colour 0.
  OpenDocument d;
  ProjectData& p = d.data();
  p.attributeSource = AttributeSource::ScreenCell;
  for (int k = 0; k < 16; ++k) {
    p.screenColours[p.screenIndex(0, 0, 0, 0) + k] = p.screenColours[p.screenIndex(1, 0, 0, 0) + k] =
        static_cast<std::uint8_t>(k % 2 == 0 ? 3 : 4);
  }
  p.screenColours[p.screenIndex(2, 0, 2, 1)] = 5;
  const auto colours = [&p](int x, int y) {
    const auto first = p.screenColours.begin() + p.screenIndex(x, y, 0, 0);
    return std::vector<std::uint8_t>(first, first + p.tileCells());
  };
  const std::vector<std::uint8_t> twoColours = colours(1, 0), oneOther = colours(2, 0);
  d.arranged();
  // Started on a cell of several colours, the fill takes that cell alone.
  fillMap(d.document, 0, 0, 2, 11);
  d.commit();
  EXPECT_EQ(p.mapCell(0, 0), 2);
  EXPECT_EQ(colours(0, 0), std::vector<std::uint8_t>(16, 11));
  EXPECT_EQ(p.mapCell(1, 0), 0) << "the same tile in the same colours is not joined";
  EXPECT_EQ(colours(1, 0), twoColours);
  // From a cell of tile 0 in colour 0, it stops at cells whose colours are not all 0.
  d.document.begin("test", {});
  fillMap(d.document, 5, 3, 0, 12);
  d.commit();
  EXPECT_EQ(colours(3, 0), std::vector<std::uint8_t>(16, 12));
  EXPECT_EQ(colours(1, 0), twoColours);
  EXPECT_EQ(colours(2, 0), oneOther) << "its first character's colour alone does not join it";
  EXPECT_EQ(colours(0, 0), std::vector<std::uint8_t>(16, 11));
}

TEST(ColourPlacing, DeletingAnAreaClearsItsScreenColoursAsClearingTheMapDoes) {
  // Clear Map, a map resized or a row inserted leave cells of tile 0 in colour 0; a deleted or
  // cut area must leave the same, not tile 0 in the colours of what was there.
  OpenDocument d;
  ProjectData& p = d.data();
  p.attributeSource = AttributeSource::ScreenCell;
  p.mapCell(2, 1) = 3;
  // Gives every character of the cell colour 7, so a delete that reset only the tile would still
  // show 7 at the end.
  std::fill_n(p.screenColours.begin() + p.screenIndex(2, 1, 0, 0), p.tileCells(), 7);
  d.arranged();
  deleteMapArea(d.document, {2, 1, 1, 1}, false);
  d.commit();
  EXPECT_EQ(p.mapCell(2, 1), 0);
  EXPECT_EQ(p.mapAttribute(2, 1, 0, 0), 0);
}

TEST(ColourPlacing, PixelsArePaintedAsTheCharacterIsShown) {
  OpenDocument d;
  d.data().colourData[4] = 1;  // hi-res on its own
  d.arranged();
  // Character 4, pixel x 5, y 2, source 2, drawn as if shown in colour 13 instead of the
  // character's own colour 1.
  paintCharPixel(d.document, 4, 5, 2, 2, 13);
  d.commit();
  // Pixel 5 belongs to the pair of pixels 4 and 5, bits 3 and 2 of the row; source 2 is binary 10
  // there, giving 0x08.
  EXPECT_EQ(d.data().charRow(4, 2), 0x08) << "shown in multicolour, the pair takes source 2";
  EXPECT_EQ(pixelSource(d.data(), 4, 4, 2, 13), 2);
  // Read in hi-res, the same byte has pixel 4 set, and a set hi-res pixel counts as source 3.
  EXPECT_EQ(pixelSource(d.data(), 4, 4, 2), 3) << "on its own a set hi-res pixel";
}

}  // namespace
}  // namespace editor
