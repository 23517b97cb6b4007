/*
 * Tests the conversion itself, in memory and without a window or files. Helper functions build 8x8
 * cells from bit patterns or wide pixels and join them into pictures. convertCharset then returns
 * an outcome, notices and output bytes, which are compared with values worked out by hand. The
 * tests cover the encoding of cells and colours, the treatment of duplicates, naming, rejected
 * cells and the limit of 256 characters.
 */
#include "converters/charconv/charset_conversion.h"

#include <gtest/gtest.h>

#include "converters/common/testing/picture_fixtures.h"

namespace converters {
namespace {

using testing::filled;
using testing::paste;
using testing::pictureOf;
using testing::Rows;
using Bytes = std::vector<std::uint8_t>;

// An 8x8 cell: bit 7 of byte r is the leftmost pixel of row r; 1 bits get `ink`, 0 bits `paper`.
Rows cell(const Bytes& rowBits, std::uint8_t ink, std::uint8_t paper = 0) {
  Rows rows = filled(8, 8, paper);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if (rowBits[r] & (0x80 >> c)) rows[r][c] = ink;
  return rows;
}

// An 8x8 multicolour cell: every row holds the four double-width pixels given.
Rows wideCell(std::uint8_t p0, std::uint8_t p1, std::uint8_t p2, std::uint8_t p3) {
  Rows rows = filled(8, 8, 0);
  // Each value is written twice, so every pixel pair is even and the cell qualifies for
  // multicolour.
  for (auto& row : rows) row = {p0, p0, p1, p1, p2, p2, p3, p3};
  return rows;
}

// Cells side by side, one cell row high.
Rows strip(const std::vector<Rows>& cells) {
  Rows rows = filled(8 * static_cast<int>(cells.size()), 8, 0);
  // Cell i starts at x = 8 * i, so the cells are converted in the order of the list.
  for (size_t i = 0; i < cells.size(); ++i) paste(rows, 8 * static_cast<int>(i), 0, cells[i]);
  return rows;
}

const Bytes kArrow = {0x18, 0x3C, 0x7E, 0xFF, 0x18, 0x18, 0x18, 0x18};
const Bytes kZero(8, 0);

Bytes repeat(const Bytes& bytes, int times) {
  Bytes out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

// Returns null if there is no such output. The pointer refers into `conversion`, which has to
// outlive its use.
const Bytes* outputOf(const Conversion& conversion, OutputFile::Role role) {
  for (const auto& file : conversion.outputs)
    if (file.role == role) return &file.bytes;
  return nullptr;
}

// Everything else keeps its default: duplicates are skipped, no colour list is saved and the
// background is 0.
CharsetOptions hiresOnly() {
  CharsetOptions options;
  options.multicolourAllowed = false;
  return options;
}

// Takes and returns a copy, so these helpers can be nested without changing the options passed in.
CharsetOptions withColours(CharsetOptions options) {
  options.saveColours = true;
  return options;
}

CharsetOptions keepingDuplicates(CharsetOptions options) {
  options.skipDuplicates = false;
  return options;
}

// Multicolour pairs become 00 for the background, 01 and 10 for the two shared colours and 11 for
// the cell's own colour. The colour byte is then that colour plus 8: wideCell(0, 1, 2, 3) gives
// 00011011 and 3 + 8 = 11. Without an own colour the byte is 8, and such a cell counts as a
// duplicate of equal bytes under another colour. Hi-res cells store their colour number unchanged.
TEST(CharsetConversion, TurnsCellsIntoCharactersAndColourBytes) {
  struct Case {
    const char* name;
    Rows picture;
    CharsetOptions options;
    Bytes characters;
    Bytes colours;
  } cases[] = {
      {"two equal hi-res cells, duplicates skipped", strip({cell(kArrow, 1), cell(kArrow, 1)}),
       withColours({}), kArrow, {1}},
      {"two equal hi-res cells, duplicates kept", strip({cell(kArrow, 1), cell(kArrow, 1)}),
       withColours(keepingDuplicates({})), repeat(kArrow, 2), {1, 1}},
      {"equal bytes in two colours, colour list saved", strip({cell(kArrow, 1), cell(kArrow, 5)}),
       withColours({}), repeat(kArrow, 2), {1, 5}},
      {"an all-background cell is multicolour when allowed", filled(8, 8, 0), withColours({}), kZero, {8}},
      {"an all-background cell in hi-res", filled(8, 8, 0), withColours(hiresOnly()), kZero, {0}},
      {"an undetermined cell matches a stored character of another colour",
       strip({cell(Bytes(8, 0x10), 5), wideCell(0, 1, 0, 0)}), withColours({}), Bytes(8, 0x10), {5}},
      {"hi-res index 12 is not range checked", cell(kArrow, 12), withColours({}), kArrow, {12}},
      {"index above 15 in hi-res", cell(kArrow, 200), withColours({}), kArrow, {200}},
      {"multicolour character colour 3 gets bit 3", wideCell(0, 1, 2, 3), withColours({}),
       Bytes(8, 0b00011011), {11}},
      {"multicolour with no character-colour pixel", wideCell(2, 1, 0, 0), withColours({}),
       Bytes(8, 0b10010000), {8}},
      {"one uneven pair makes a hi-res cell", [] {
         Rows rows = wideCell(0, 1, 1, 0);
         // The last row becomes 0,0,1,1,1,1,0,1. One uneven pair in 32 makes the whole cell
         // hi-res, so the other rows are also read pixel by pixel, giving 0x3C, and this one 0x3D.
         rows[7][7] = 1;
         return rows;
       }(),
       withColours({}), {0x3C, 0x3C, 0x3C, 0x3C, 0x3C, 0x3C, 0x3C, 0x3D}, {1}},
      {"background equal to multicolour 0 wins", wideCell(0, 4, 0, 4),
       withColours({true, false, true, 0, 0, 2}), Bytes(8, 0b00110011), {12}},
      {"multicolour 0 equal to multicolour 1: its pixels are 01", wideCell(3, 0, 3, 5),
       withColours({true, false, true, 0, 3, 3}), Bytes(8, 0b01000111), {13}},
      {"a picture 20 pixels high gives two cells", [] {
         // 20 / 8 gives 2 whole cell rows. Colour 7 in the remainder would show up in the results
         // if those rows were read.
         Rows rows = filled(8, 20, 7);  // rows 16-19 make no whole cell
         paste(rows, 0, 0, cell(kArrow, 1));
         paste(rows, 0, 8, filled(8, 8, 0));
         return rows;
       }(),
       withColours(hiresOnly()), [] {
         Bytes bytes = kArrow;
         bytes.insert(bytes.end(), 8, 0);
         return bytes;
       }(),
       {1, 0}},
  };
  for (const Case& c : cases) {
    Conversion conversion = convertCharset(pictureOf(c.picture), c.options);
    EXPECT_EQ(conversion.outcome, Outcome::Done) << c.name;
    EXPECT_TRUE(conversion.notices.empty()) << c.name;
    // Both outputs must exist before the pointers from outputOf are dereferenced.
    ASSERT_EQ(conversion.outputs.size(), 2u) << c.name;
    EXPECT_EQ(*outputOf(conversion, OutputFile::Role::Data), c.characters) << c.name;
    EXPECT_EQ(*outputOf(conversion, OutputFile::Role::Colours), c.colours) << c.name;
  }
}

TEST(CharsetConversion, WithoutAColourListEqualBytesAreOneCharacter) {
  // The cells differ only in colour, which does not count when no colour list is saved.
  Conversion conversion = convertCharset(pictureOf(strip({cell(kArrow, 1), cell(kArrow, 5)})), {});
  ASSERT_EQ(conversion.outputs.size(), 1u);
  EXPECT_EQ(conversion.outputs[0].bytes, kArrow);
  EXPECT_EQ(conversion.summary, "Converted and saved 1 multicolour C64 8x8 characters\r");
}

TEST(CharsetConversion, NamesTheFilesAfterThePictureAndCountsInTheSummary) {
  // A cell of zero bits is blank whatever its ink, so it differs from the arrow and the count is
  // 2.
  SourcePicture picture = pictureOf(strip({cell(kArrow, 1), cell(kZero, 1)}), "logo");
  Conversion conversion = convertCharset(picture, withColours(hiresOnly()));
  ASSERT_EQ(conversion.outputs.size(), 2u);
  EXPECT_EQ(conversion.outputs[0].defaultName, "logo_chars.bin");
  EXPECT_EQ(conversion.outputs[0].dialogCaption, " - Save Character Data As..");
  EXPECT_EQ(conversion.outputs[1].defaultName, "logo_colours.bin");
  EXPECT_EQ(conversion.outputs[1].dialogCaption, " - Save Colour Data As..");
  EXPECT_EQ(conversion.summary, "Converted and saved 2 hi-res C64 8x8 characters\r");
}

TEST(CharsetConversion, ACellWithTooManyColoursAbandonsTheConversion) {
  Rows twoInks = cell(kArrow, 1);
  // The cell is hi-res because of its uneven pairs, and now has colours 1 and 2 beside the
  // background. It is second in the strip, so the message gives its pixel position 8,0.
  twoInks[7][4] = 2;
  Rows fiveColours = wideCell(0, 1, 2, 3);
  // Both halves of the pair change, so the cell remains multicolour. Colours 3 and 4 then compete
  // for the one colour of its own.
  fiveColours[5][6] = fiveColours[5][7] = 4;
  struct Case {
    const char* name;
    Rows picture;
    CharsetOptions options;
    std::string message;
  } cases[] = {
      {"hi-res", strip({filled(8, 8, 0), twoInks}), {},
       "ERROR:Too many colours for hi-res character at coords 8,0\r"},
      {"multicolour", [&] {
         Rows rows = filled(8, 16, 0);
         paste(rows, 0, 8, fiveColours);
         return rows;
       }(),
       {}, "ERROR:Too many colours for multi-colour character at coords  0,8\r"},
  };
  for (const Case& c : cases) {
    Conversion conversion = convertCharset(pictureOf(c.picture), c.options);
    EXPECT_EQ(conversion.outcome, Outcome::Abandoned) << c.name;
    EXPECT_EQ(conversion.notices, std::vector<std::string>{c.message}) << c.name;
    // The cell before the bad one was converted without trouble, yet nothing of it is handed over.
    EXPECT_TRUE(conversion.outputs.empty()) << c.name;
  }
}

TEST(CharsetConversion, KeepsTheFirst256OfMoreDistinctCells) {
  // 300 distinct hi-res cells: cell n shows n as its first two row bytes.
  std::vector<Rows> cells;
  Bytes expected;
  for (int n = 0; n < 300; ++n) {
    // The number is split over two bytes, for example 1 and 44 for cell 300 - 1 + 1 - 0 - 0 = 300,
    // so no two cells are equal.
    Bytes bits = {static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n), 0xFF, 0, 0, 0, 0, 0};
    cells.push_back(cell(bits, 1));
    if (n < 256) expected.insert(expected.end(), bits.begin(), bits.end());
  }
  Rows picture = filled(8 * 20, 8 * 15, 0);
  // 20 cells per row and 15 rows hold all 300. Cell 21 lands at 8,8, so reading row by row meets
  // the cells in the order of n.
  for (int n = 0; n < 300; ++n) paste(picture, 8 * (n % 20), 8 * (n / 20), cells[n]);

  Conversion conversion = convertCharset(pictureOf(picture), hiresOnly());
  EXPECT_EQ(conversion.outcome, Outcome::Done);
  // A single warning, because the conversion stops at the first new character that finds the set
  // full. The outcome is still Done and the first 256 are kept.
  EXPECT_EQ(conversion.notices, std::vector<std::string>{"WARNING: More than 256 chars - Only 256 will be saved.\r"});
  ASSERT_EQ(conversion.outputs.size(), 1u);
  // 256 characters of 8 bytes.
  EXPECT_EQ(conversion.outputs[0].bytes.size(), 2048u);
  EXPECT_EQ(conversion.outputs[0].bytes, expected);
  EXPECT_EQ(conversion.summary, "Converted and saved 256 hi-res C64 8x8 characters\r");
}

}  // namespace
}  // namespace converters
