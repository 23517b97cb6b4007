/*
 * Checks the text form of map cells in both directions: blocks of tile numbers and trigger bytes
 * go through cellsText and back through readCellsText, and hand-written texts go to the reader
 * alone. The variant that comes back is the point of the tests: a Brush for cells, NotCells for
 * other text, or a Failure whose message gives the line that does not fit. Accepted texts are
 * compared by their bytes, refused ones by the whole message.
 */
#include "editor/operations/cell_text.h"

#include <gtest/gtest.h>

#include <string>

namespace editor {
namespace {

// The sizes are not checked against the vectors, so a caller passes width x height bytes in both,
// row by row from the top. Other fields of the Brush keep their defaults.
Brush block(int width, int height, std::vector<std::uint8_t> tiles, std::vector<std::uint8_t> trigs) {
  Brush cells;
  cells.width = width;
  cells.height = height;
  cells.tiles = std::move(tiles);
  cells.trigs = std::move(trigs);
  return cells;
}

TEST(CellText, CellsGoToTextAndComeBack) {
  const Brush cells = block(3, 2, {1, 2, 255, 0, 40, 7}, {0, 0, 9, 200, 0, 1});
  const std::string text = cellsText(cells);
  // The third value ends the first row at width 3, so 255 closes one line and 0 opens the next.
  // The trigger rows follow after all tile rows, not interleaved with them.
  EXPECT_EQ(text, "mosaiker cells 3x2\n1,2,255\n0,40,7\ntrigs\n0,0,9\n200,0,1\n");
  const auto read = readCellsText(text);
  ASSERT_TRUE(std::holds_alternative<Brush>(read));
  const Brush& back = std::get<Brush>(read);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.tiles, cells.tiles);
  EXPECT_EQ(back.trigs, cells.trigs);

  // A whole map's worth, the largest block there is.
  const Brush whole = block(256, 256, std::vector<std::uint8_t>(65536, 255), std::vector<std::uint8_t>(65536, 255));
  // With 255 everywhere a row is 256 x 3 digits, 255 commas and a line end, 1024 bytes; 256 rows
  // of tiles and 256 of triggers make 524288 bytes. The reader's length limit must stay above
  // that.
  const auto wholeBack = readCellsText(cellsText(whole));
  ASSERT_TRUE(std::holds_alternative<Brush>(wholeBack));
  EXPECT_EQ(std::get<Brush>(wholeBack).tiles.size(), 65536u);
}

// Trigger bytes are optional: without the "trigs" line the cells get zeros, as the first case
// expects.
TEST(CellText, TextAsATextEditorLeavesItIsRead) {
  const struct {
    const char* name;
    std::string text;
    std::vector<std::uint8_t> tiles, trigs;
  } cases[] = {
      {"without trigger bytes", "mosaiker cells 2x1\n5,6", {5, 6}, {0, 0}},
      {"with CR LF, blanks and blank lines at the end", "mosaiker cells 2x2\r\n 1 , 2\r\n3,\t4 \r\ntrigs\r\n7,8\r\n9,10\r\n\r\n\n",
       {1, 2, 3, 4}, {7, 8, 9, 10}},
      {"one cell", "mosaiker cells 1x1\n0\ntrigs\n255\n", {0}, {255}},
  };
  for (const auto& c : cases) {
    const auto read = readCellsText(c.text);
    // An ASSERT ends the test here, because std::get on another alternative would throw.
    ASSERT_TRUE(std::holds_alternative<Brush>(read)) << c.name;
    EXPECT_EQ(std::get<Brush>(read).tiles, c.tiles) << c.name;
    EXPECT_EQ(std::get<Brush>(read).trigs, c.trigs) << c.name;
  }
}

TEST(CellText, OtherTextHoldsNoCellsAndBrokenCellsAreRefusedWithTheirLine) {
  // The opening words must match exactly from the first byte: a leading blank or a capital M makes
  // it other text, not broken cells.
  for (const std::string other : {"", "hello", " mosaiker cells 1x1\n1\n", "1,2\n3,4\n", "Mosaiker cells 1x1\n1"})
    EXPECT_TRUE(std::holds_alternative<NotCells>(readCellsText(other))) << other;

  // The header cases sit on the limits: 257x256 is 65792, just over 65536, and 65536x65536 is
  // 2^32, which would wrap to 0 in 32 bits.
  const std::string badHeader =
      "Cannot paste the clipboard's cells: the first line must read \"mosaiker cells WxH\", with W x H from 1 to "
      "65536 cells.";
  const struct {
    std::string text, message;
  } cases[] = {
      {"mosaiker cells", badHeader},
      {"mosaiker cells 0x3\n", badHeader},
      {"mosaiker cells 257x256\n", badHeader},
      {"mosaiker cells 65536x65536\n", badHeader},
      {"mosaiker cells -1x2\n", badHeader},
      {"mosaiker cells 2x\n", badHeader},
      {"mosaiker cells 99999999999x1\n", badHeader},
      {"mosaiker cells 2x2\n1,2\n", "Cannot paste the clipboard's cells: line 3 does not fit a block of 2 x 2."},
      {"mosaiker cells 2x1\n1,256\n", "Cannot paste the clipboard's cells: line 2 does not fit a block of 2 x 1."},
      {"mosaiker cells 2x1\n1,2,3\n", "Cannot paste the clipboard's cells: line 2 does not fit a block of 2 x 1."},
      {"mosaiker cells 2x1\n1,,\n", "Cannot paste the clipboard's cells: line 2 does not fit a block of 2 x 1."},
      {"mosaiker cells 2x1\n1,x\n", "Cannot paste the clipboard's cells: line 2 does not fit a block of 2 x 1."},
      {"mosaiker cells 2x1\n1,+2\n", "Cannot paste the clipboard's cells: line 2 does not fit a block of 2 x 1."},
      {"mosaiker cells 2x1\n1,2\ntrigs\n", "Cannot paste the clipboard's cells: line 4 does not fit a block of 2 x 1."},
      {"mosaiker cells 2x1\n1,2\nmore\n", "Cannot paste the clipboard's cells: line 3 does not fit a block of 2 x 1."},
      {"mosaiker cells 1x1\n1\ntrigs\n2\n3\n", "Cannot paste the clipboard's cells: line 5 does not fit a block of 1 x 1."},
      {"mosaiker cells 1x1\n" + std::string(2 << 20, '1'), "Cannot paste the clipboard's cells: the text is too long."},
  };
  for (const auto& c : cases) {
    const auto read = readCellsText(c.text);
    // The last text is over 2 MiB long, so only its first 40 characters go into the message.
    ASSERT_TRUE(std::holds_alternative<Failure>(read)) << c.text.substr(0, 40);
    EXPECT_EQ(std::get<Failure>(read).text, c.message) << c.text.substr(0, 40);
  }
}

}  // namespace
}  // namespace editor
