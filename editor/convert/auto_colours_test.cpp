#include "editor/convert/auto_colours.h"

#include <gtest/gtest.h>

#include "editor/convert/picture_import.h"
#include "editor/data/palette.h"

namespace editor {
namespace {

// Fills cell `cell` of a one-row picture with double-width pixels: colours[k] for pair k.
void multicolourCell(gfx::Image& picture, int cell, std::array<int, 4> colours) {
  for (int k = 0; k < 4; ++k) picture.fillRect(8 * cell + 2 * k, 0, 2, 8, c64Palette[colours[k]]);
}

// Fills a cell with single pixels alternating between two colours.
void hiResCell(gfx::Image& picture, int cell, int even, int odd) {
  for (int x = 0; x < 8; ++x) picture.fillRect(8 * cell + x, 0, 1, 8, c64Palette[x % 2 ? odd : even]);
}

struct Imported {
  bool whole;  // every cell converted, none left out past 256
  int charCount;
};

Imported importWith(const gfx::Image& picture, const SharedColours& shared) {
  auto project = std::make_unique<ProjectData>();
  project->background = shared.background;
  project->multicolour0 = shared.multicolour0;
  project->multicolour1 = shared.multicolour1;
  project->hiResOnly = shared.hiResOnly;
  const ImportResult result = importPictureInto(picture, *project);
  return {!result.failed && !result.leftOut, project->charCount};
}

TEST(AutoColours, FindsSharedColoursOtherThanTheDefaults) {
  gfx::Image picture(32, 8);
  multicolourCell(picture, 0, {6, 11, 12, 5});
  multicolourCell(picture, 1, {12, 6, 3, 11});
  hiResCell(picture, 2, 6, 7);  // a hi-res cell needs its one other colour as background
  multicolourCell(picture, 3, {6, 11, 12, 5});
  ASSERT_FALSE(importWith(picture, {}).whole) << "the defaults 0, 1, 2 do not work";

  const std::optional<ColourChoice> choice = chooseSharedColours(picture);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->colours.background, 6);
  EXPECT_EQ(choice->colours.multicolour0, 11);
  EXPECT_EQ(choice->colours.multicolour1, 12);
  EXPECT_FALSE(choice->colours.hiResOnly);
  const Imported imported = importWith(picture, choice->colours);
  EXPECT_TRUE(imported.whole);
  EXPECT_EQ(imported.charCount, choice->charCount);
  EXPECT_EQ(choice->charCount, 3);
}

TEST(AutoColours, CountsCharactersAsTheImportDoes) {
  // Cells that fold differently under different colours; every mixed choice is checked against
  // the import itself.
  gfx::Image picture(64, 8);
  multicolourCell(picture, 6, {3, 3, 3, 3});  // the same bytes as the hi-res cell after it
  hiResCell(picture, 7, 1, 3);
  multicolourCell(picture, 0, {1, 1, 1, 1});
  multicolourCell(picture, 1, {2, 2, 2, 2});
  multicolourCell(picture, 2, {1, 2, 1, 2});
  multicolourCell(picture, 3, {3, 3, 3, 3});
  hiResCell(picture, 4, 1, 2);
  multicolourCell(picture, 5, {2, 1, 1, 2});
  const std::optional<ColourChoice> choice = chooseSharedColours(picture);
  ASSERT_TRUE(choice);
  int fewest = 257;
  for (int b = 0; b < 16; ++b)
    for (int m0 = 0; m0 < 16; ++m0)
      for (int m1 = m0 + 1; m1 < 16; ++m1) {
        if (m0 == b || m1 == b) continue;
        const Imported imported = importWith(picture, {b, m0, m1, false});
        if (imported.whole) fewest = std::min(fewest, imported.charCount);
      }
  EXPECT_EQ(choice->charCount, fewest);
  EXPECT_EQ(importWith(picture, choice->colours).charCount, fewest);
}

TEST(AutoColours, FallsBackToHiResOnlyAndGivesUpOnStrangeColours) {
  gfx::Image picture(16, 8);
  hiResCell(picture, 0, 0, 9);
  hiResCell(picture, 1, 10, 0);
  const std::optional<ColourChoice> choice = chooseSharedColours(picture);
  ASSERT_TRUE(choice);
  EXPECT_TRUE(choice->colours.hiResOnly);
  EXPECT_EQ(choice->colours.background, 0);
  EXPECT_TRUE(importWith(picture, choice->colours).whole);

  picture.setPixel(3, 3, gfx::rgb(1, 2, 3));
  EXPECT_FALSE(chooseSharedColours(picture));
  hiResCell(picture, 0, 4, 5);  // three colours in one hi-res cell never convert
  picture.setPixel(0, 0, c64Palette[6]);
  EXPECT_FALSE(chooseSharedColours(picture));
}

TEST(AutoColours, AmongEqualCountsTheFirstChoiceInOrderWins) {
  // A blank picture converts under every choice with one character: the defaults come first.
  const std::optional<ColourChoice> blank = chooseSharedColours(gfx::Image(16, 16, c64Palette[0]));
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->charCount, 1);
  EXPECT_EQ(blank->colours.background, 0);
  EXPECT_EQ(blank->colours.multicolour0, 1);
  EXPECT_EQ(blank->colours.multicolour1, 2);
  EXPECT_FALSE(blank->colours.hiResOnly);
}

TEST(AutoColours, AMulticolourCellsOwnColourMayBeUpToSeven) {
  // Colours 8, 9 and 10 can only be shared, so the fourth colour of the cell is its own.
  gfx::Image picture(8, 8);
  multicolourCell(picture, 0, {8, 9, 10, 7});
  const std::optional<ColourChoice> choice = chooseSharedColours(picture);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->colours.background, 8);
  EXPECT_EQ(choice->colours.multicolour0, 9);
  EXPECT_EQ(choice->colours.multicolour1, 10);
  EXPECT_TRUE(importWith(picture, choice->colours).whole);
  multicolourCell(picture, 0, {8, 9, 10, 11});
  EXPECT_FALSE(chooseSharedColours(picture)) << "no fourth shared colour, and 4 colours are too many for hi-res";
}

TEST(AutoColours, SaysWhenEveryChoiceNeedsMoreThan256Characters) {
  // 264 distinct hi-res cells of colours 0 and 1 convert under many choices, never into 256.
  constexpr int kCells = 264;
  gfx::Image picture(8 * kCells, 8, c64Palette[0]);
  for (int i = 0; i < kCells; ++i) {
    for (int bit = 0; bit < 8; ++bit)
      if (i & (0x80 >> bit)) picture.setPixel(8 * i + bit, 0, c64Palette[1]);
    if (i >= 256) picture.setPixel(8 * i, 1, c64Palette[1]);
    picture.setPixel(8 * i + 7, 7, c64Palette[1]);
  }
  const std::optional<ColourChoice> choice = chooseSharedColours(picture);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->charCount, kCells);
  EXPECT_EQ(colourChoiceError(choice), "ERROR: Every cell converts, but with no fewer than 264 characters (256 max)\r");
  EXPECT_EQ(colourChoiceError(std::nullopt), "ERROR: No shared colours convert every cell of this image\r");
  picture.fillRect(0, 0, 8 * 9, 8, c64Palette[0]);  // nine cells fewer: 256 characters
  ASSERT_TRUE(chooseSharedColours(picture));
  EXPECT_EQ(chooseSharedColours(picture)->charCount, 256);
  EXPECT_FALSE(colourChoiceError(chooseSharedColours(picture)));
}

}  // namespace
}  // namespace editor
