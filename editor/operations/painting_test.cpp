/*
 * Tests the painting operations by writing into a document with an open step, committing it, and
 * then reading the data or the changed ranges the commit reports. The expected indexes follow from
 * a map of 10 x 6 cells and tiles of 4 x 4 characters.
 */
#include "editor/operations/painting.h"

#include <gtest/gtest.h>

#include "editor/operations/fixture.h"

namespace editor {
namespace {

using testing::OpenDocument;

TEST(Painting, MapAndTriggerCellsInsideTheMapOnly) {
  OpenDocument d;
  paintMapCell(d.document, 9, 5, 7);
  paintTrigCell(d.document, 2, 1, 200);
  paintMapCell(d.document, 10, 0, 3);   // past the right edge
  paintTrigCell(d.document, 0, -1, 3);  // above the map
  const Changes changes = d.commit();
  EXPECT_EQ(d.data().mapCell(9, 5), 7);
  EXPECT_EQ(d.data().trigCell(2, 1), 200);
  // Cell (9, 5) is 5 * 10 + 9 = 59. An unchecked write to (10, 0) would have landed on index 10
  // and widened the range.
  EXPECT_EQ(changes[Buffer::Map].first, 59);
  EXPECT_EQ(changes[Buffer::Map].last, 59) << "nothing else was written";
  // Cell (2, 1) is 1 * 10 + 2 = 12.
  EXPECT_EQ(changes[Buffer::Trigs].first, 12);
  EXPECT_EQ(changes[Buffer::Trigs].last, 12);
}

TEST(Painting, WritesNeedAnOpenStep) {
  Document document(std::make_unique<ProjectData>());
  // The cell must lie inside the map: outside it paintMapCell returns before it asks for a byte,
  // and nothing would throw.
  EXPECT_THROW(paintMapCell(document, 0, 0, 1), std::logic_error);
}

TEST(Painting, ABrushIsCapturedWithZerosBeyondTheEdgeAndStampedInsideTheMap) {
  OpenDocument d;
  d.data().mapCell(8, 4) = 5;
  d.data().trigCell(9, 5) = 6;
  d.data().mapCell(0, 5) = 9;  // the next row's first cell, not the cell right of (9, 4)
  d.data().mapCell(8, 5) = 4;
  Brush brush;
  brush.left = 8;
  brush.top = 4;
  captureBrush(d.data(), brush, 3, 2);
  // The rows cover columns 8, 9 and 10; column 10 is off the map, so the third entry of each row
  // stays 0.
  EXPECT_EQ(brush.tiles, (std::vector<std::uint8_t>{5, 0, 0, 4, 0, 0}));
  EXPECT_EQ(brush.trigs, (std::vector<std::uint8_t>{0, 0, 0, 0, 6, 0}));

  stampBrush(d.document, brush, 0, 0, false);
  stampBrush(d.document, brush, 8, 5, true);  // only its top row's first two cells fit
  d.commit();
  EXPECT_EQ(d.data().mapCell(0, 0), 5);
  EXPECT_EQ(d.data().trigCell(1, 1), 0) << "trigger bytes only when asked";
  // The brush's first tile, 5, has replaced the 4 set above.
  EXPECT_EQ(d.data().mapCell(8, 5), 5);
  EXPECT_EQ(d.data().trigCell(8, 5), 0);
  EXPECT_EQ(d.data().mapCell(9, 5), 0);
  EXPECT_EQ(d.data().mapData[6 * 10 + 8], 0) << "nothing below the map's last row";
}

TEST(Painting, CharacterPixelsHiResAndMulticolour) {
  const struct {
    int attribute, source, x, before, after;
  } cases[] = {
      {1, 3, 0, 0x00, 0x80},  // hi-res: any source but background sets the pixel
      {1, 1, 7, 0x00, 0x01},
      {1, 0, 2, 0xFF, 0xDF},  // background clears it
      {9, 2, 2, 0x00, 0x20},  // multicolour: the pair of x
      {9, 1, 7, 0xFF, 0xFD},
      {9, 0, 0, 0xFF, 0x3F},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh document, so no row byte carries over from the one before.
    OpenDocument d;
    d.data().colourData[4] = static_cast<std::uint8_t>(c.attribute);
    // Row 3 of character 4 is charset byte 35.
    d.data().charset[4 * 8 + 3] = static_cast<std::uint8_t>(c.before);
    paintCharPixel(d.document, 4, c.x, 3, c.source);
    d.commit();
    EXPECT_EQ(d.data().charRow(4, 3), c.after) << c.attribute << " " << c.source << " " << c.x;
  }
}

TEST(Painting, TileCellsAndCharacterColours) {
  OpenDocument d;
  placeCharInTile(d.document, 2, 3, 1, 77);
  setCharColour(d.document, 5, 13);
  d.commit();
  EXPECT_EQ(d.data().tileCell(2, 1, 3), 77);
  // Tile 2 starts at 32, row 1 adds 4 and column 3 adds 3, giving 39. The operation takes the
  // column before the row, tileCell the row before the column.
  EXPECT_EQ(d.data().tileData[2 * 16 + 4 + 3], 77);
  EXPECT_EQ(d.data().colourData[5], 13);
}

}  // namespace
}  // namespace editor
