/*
 * Tests the sprite converter on pictures built in memory, without files or dialogs. A table of
 * cases sets a few pixels in a filled picture, converts it and compares the blocks and colour
 * bytes whole, so a stray bit anywhere fails. Two further tests cover the output names, captions
 * and summary, and a picture too small for a colour list. Cases with default options run in
 * multicolour with transparent 0 and shared colours 1 and 2, skip empty sprites and save the
 * colours.
 */
#include "converters/spriteconv/sprite_conversion.h"

#include <gtest/gtest.h>

#include "converters/common/testing/picture_fixtures.h"

namespace converters {
namespace {

using testing::filled;
using testing::paste;
using testing::pictureOf;
using testing::Rows;
using Bytes = std::vector<std::uint8_t>;

// A sprite block with the given bytes set and every other byte 0.
Bytes block(std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
  // Pixel row r, byte b is at offset 3r + b, so hi-res pixel (10, 5) is byte 16, bit 0x20. Offset
  // 63 is the pad byte; it stays 0 in the expected blocks and is compared too.
  Bytes out(64, 0);
  for (auto [offset, value] : bytes) out[offset] = value;
  return out;
}

Bytes join(std::initializer_list<Bytes> blocks) {
  Bytes out;
  for (const Bytes& b : blocks) out.insert(out.end(), b.begin(), b.end());
  return out;
}

// The rows are taken by value, so the caller's picture is unchanged. Tuples give x first although
// rows are indexed by y first; at() throws on a pixel outside the picture.
Rows with(Rows rows, std::initializer_list<std::tuple<int, int, std::uint8_t>> pixels) {
  for (auto [x, y, index] : pixels) rows.at(y).at(x) = index;
  return rows;
}

SpriteOptions hires() {
  SpriteOptions options;
  options.multicolour = false;
  return options;
}

SpriteOptions keepingEmpty(SpriteOptions options) {
  options.skipEmpty = false;
  return options;
}

TEST(SpriteConversion, TurnsSpritesIntoBlocksAndColourBytes) {
  struct Case {
    const char* name;
    Rows picture;
    SpriteOptions options;
    Bytes blocks;
    // One byte per stored sprite. A sprite with no own-colour pixel repeats the colour carried
    // over from the sprites before it, which starts at 0.
    Bytes colours;
  } cases[] = {
      {"one 24x21 sprite, pad byte 0", with(filled(24, 21, 0), {{0, 0, 1}, {23, 20, 1}}), hires(),
       block({{0, 0x80}, {62, 0x01}}), {1}},
      {"four sprites row by row", with(filled(48, 42, 0), {{0, 0, 1}, {24, 0, 2}, {0, 21, 3}, {24, 21, 4}}), hires(),
       join({block({{0, 0x80}}), block({{0, 0x80}}), block({{0, 0x80}}), block({{0, 0x80}})}), {1, 2, 3, 4}},
      {"columns beyond the last whole sprite are ignored", [] {
         // 32 / 24 gives one sprite across. Columns 24 to 31 keep index 4, which is visible
         // because the transparent index is 9, so a sprite made from them would not be empty.
         Rows rows = filled(32, 21, 4);
         paste(rows, 0, 0, filled(24, 21, 9));
         return with(rows, {{0, 0, 1}});
       }(),
       [] {
         SpriteOptions options = hires();
         options.transparent = 9;
         return options;
       }(),
       block({{0, 0x80}}), {1}},
      {"23 columns beyond the last whole sprite make no sprite", with(filled(47, 21, 0), {{5, 3, 2}, {30, 0, 1}}),
       hires(), block({{9, 0x04}}), {2}},
      {"hi-res: every visible pixel sets its bit, the last one gives the colour",
       with(filled(24, 21, 0), {{0, 0, 2}, {10, 5, 5}}), hires(), block({{0, 0x80}, {16, 0x20}}), {5}},
      {"hi-res: the only pixel in the last byte of the last row", with(filled(24, 21, 0), {{23, 20, 4}}), hires(),
       block({{62, 0x01}}), {4}},
      {"multicolour: the only own-colour pair in the last byte of the last row",
       with(filled(24, 21, 0), {{16, 20, 1}, {22, 20, 6}}), {}, block({{62, 0b01000010}}), {6}},
      {"an empty sprite is skipped", with(filled(48, 21, 0), {{38, 0, 3}}), hires(), block({{1, 0x02}}), {3}},
      {"an empty sprite is kept with colour 0", with(filled(48, 21, 0), {{38, 0, 3}}), keepingEmpty(hires()),
       join({Bytes(64, 0), block({{1, 0x02}})}), {0, 3}},
      {"multicolour pairs: 01 multicolour 0, 11 multicolour 1, 10 own colour; right pixels unread",
       with(filled(24, 21, 0), {{1, 0, 9}, {2, 0, 1}, {3, 0, 9}, {4, 0, 2}, {5, 0, 9}, {6, 0, 6}, {7, 0, 9}}), {},
       block({{0, 0b00011110}}), {6}},
      {"multicolour 0 and 1 alone make a sprite that keeps the previous colour",
       with(filled(48, 21, 0), {{0, 0, 5}, {24, 0, 1}, {26, 0, 2}}), {},
       join({block({{0, 0x80}}), block({{0, 0b01110000}})}), {5, 5}},
      {"the transparent test comes first when shared colours are equal",
       with(filled(24, 21, 3), {{6, 0, 7}}),
       [] {
         // Index 3 fills the picture and is both transparent and multicolour 0. It must encode as
         // 00, which leaves just the 10 pair of index 7 at x = 6, in the two low bits.
         SpriteOptions options;
         options.transparent = 3;
         options.multicolour0 = 3;
         return options;
       }(),
       block({{0, 0b00000010}}), {7}},
      {"multicolour 0 wins over multicolour 1 when they are equal", with(filled(24, 21, 0), {{0, 0, 3}, {4, 20, 3}}),
       [] {
         // Index 3 gives 01, not 11: x = 0 sets 0b01000000 and x = 4 sets 0b00000100. Neither is
         // an own-colour pixel, so the colour stays 0.
         SpriteOptions options;
         options.multicolour0 = 3;
         options.multicolour1 = 3;
         return options;
       }(),
       block({{0, 0b01000000}, {60, 0b00000100}}), {0}},
  };
  for (const Case& c : cases) {
    Conversion conversion = convertSprites(pictureOf(c.picture), c.options);
    EXPECT_EQ(conversion.outcome, Outcome::Done) << c.name;
    ASSERT_EQ(conversion.outputs.size(), 2u) << c.name;
    EXPECT_EQ(conversion.outputs[0].bytes, c.blocks) << c.name;
    EXPECT_EQ(conversion.outputs[1].bytes, c.colours) << c.name;
  }
}

TEST(SpriteConversion, NamesTheFilesAfterThePictureAndCountsInTheSummary) {
  // The 800 pixels give a colour list of 800 / 504 = 1 byte, so the conversion goes ahead, but 20
  // rows are one short of a sprite.
  Conversion conversion = convertSprites(pictureOf(filled(40, 20, 1), "ship"), {});
  ASSERT_EQ(conversion.outputs.size(), 2u);
  EXPECT_EQ(conversion.outputs[0].defaultName, "ship_c64_sprites.bin");
  EXPECT_EQ(conversion.outputs[0].dialogCaption, " - Save Sprite Data As..");
  EXPECT_EQ(conversion.outputs[1].defaultName, "ship_colours.bin");
  EXPECT_EQ(conversion.outputs[1].dialogCaption, " - Save Colour Data As..");
  // 40x20 holds no whole sprite: both files are empty.
  EXPECT_TRUE(conversion.outputs[0].bytes.empty());
  EXPECT_TRUE(conversion.outputs[1].bytes.empty());
  EXPECT_EQ(conversion.summary, "Converted and saved 0 multicolour C64 sprite blocks\r");

  SpriteOptions options = hires();
  options.saveColours = false;
  conversion = convertSprites(pictureOf(filled(24, 21, 1)), options);
  ASSERT_EQ(conversion.outputs.size(), 1u);
  EXPECT_EQ(conversion.summary, "Converted and saved 1 hi-res C64 sprite blocks\r");
}

TEST(SpriteConversion, APictureSmallerThanASpriteGetsNoColourListAndEndsTheProgram) {
  // 256 / 504 is 0, so the colour list counts as not allocated and the conversion stops before a
  // block is made.
  Conversion conversion = convertSprites(pictureOf(filled(16, 16, 1)), {});
  EXPECT_EQ(conversion.outcome, Outcome::Quit);
  EXPECT_EQ(conversion.notices, std::vector<std::string>{"ERROR: Cannot create colours buffer!\r"});
  EXPECT_TRUE(conversion.outputs.empty());
}

}  // namespace
}  // namespace converters
