/*
 * Runs the answer parsers over typed text and compares each result with the expected number or
 * nothing, with values at and just past the ends of ranges.
 */
#include "editor/operations/answers.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(Answers, NumbersAreReadAsTypedAndKeptToTheirRange) {
  // Each answer goes through four parsers with different ranges: 257 is one too many for a count,
  // 41 for a character map side of at most 40, and $10000 (65536) for a load address. Text after
  // the digits is ignored, so 12abc reads as 12; abc reads as 0, which only the load address
  // takes.
  const struct {
    const char* answer;
    std::optional<int> count, mapSide, charMapSideOf40, loadAddress;
  } cases[] = {
      {"", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"0", std::nullopt, std::nullopt, std::nullopt, 0},
      {"1", 1, 1, 1, 1},
      {"256", 256, 256, std::nullopt, 256},
      {"257", std::nullopt, 257, std::nullopt, 257},
      {"40", 40, 40, 40, 40},
      {"41", 41, 41, std::nullopt, 41},
      {"$FFFF", std::nullopt, 65535, std::nullopt, 65535},
      {"$10000", std::nullopt, 65536, std::nullopt, std::nullopt},
      {"-3", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"%101", 5, 5, 5, 5},
      {"12abc", 12, 12, 12, 12},
      {"abc", std::nullopt, std::nullopt, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseCount(c.answer), c.count) << c.answer;
    EXPECT_EQ(parseMapSide(c.answer), c.mapSide) << c.answer;
    EXPECT_EQ(parseCharMapSide(c.answer, 40), c.charMapSideOf40) << c.answer;
    EXPECT_EQ(parseLoadAddress(c.answer), c.loadAddress) << c.answer;
  }
}

TEST(Answers, TileNumbersAreAnyOfTheTwoHundredAndFiftySix) {
  EXPECT_EQ(parseTileNumber("0"), 0);
  EXPECT_EQ(parseTileNumber("$FF"), 255);
  EXPECT_EQ(parseTileNumber("256"), std::nullopt);
  EXPECT_EQ(parseTileNumber("-1"), std::nullopt);
  EXPECT_EQ(parseTileNumber(""), std::nullopt);
}

TEST(Answers, SheetScalesAreOneToEight) {
  // "$8" shows that hex is read here too; 9 and 0 lie just outside the range.
  EXPECT_EQ(parseSheetScale("1"), 1);
  EXPECT_EQ(parseSheetScale("$8"), 8);
  EXPECT_EQ(parseSheetScale("9"), std::nullopt);
  EXPECT_EQ(parseSheetScale("0"), std::nullopt);
  EXPECT_EQ(parseSheetScale(""), std::nullopt);
}

TEST(Answers, APreviewCornerIsTwoWholeNumbersAroundAComma) {
  // Blanks may surround a number but not split it, and number bases may differ: " 4 , $10 " gives
  // 4 and 16. The x and y of rows that must not read are never compared.
  const struct {
    const char* answer;
    bool reads;
    int x, y;
  } cases[] = {
      {"0,0", true, 0, 0},     {"12,3", true, 12, 3},  {" 4 , $10 ", true, 4, 16}, {"%11,0x1F", true, 3, 31},
      {"1", false, 0, 0},      {"1,", false, 0, 0},    {",2", false, 0, 0},         {"1,2,3", false, 0, 0},
      {"-1,2", false, 0, 0},   {"1;2", false, 0, 0},   {"a,b", false, 0, 0},        {"1 2,3", false, 0, 0},
  };
  for (const auto& c : cases) {
    const auto corner = parsePreviewCorner(c.answer);
    // Presence must match before the corner is dereferenced.
    ASSERT_EQ(corner.has_value(), c.reads) << c.answer;
    if (!corner) continue;
    EXPECT_EQ(corner->x, c.x) << c.answer;
    EXPECT_EQ(corner->y, c.y) << c.answer;
  }
}

}  // namespace
}  // namespace editor
