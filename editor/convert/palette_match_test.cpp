/*
 * Checks the published palettes as data and then the matching built on them. The first test guards
 * the property that exactPalette relies on when it stops at the first fitting palette: a colour
 * has the same number wherever it occurs. The others cover the order of the search, the lookup by
 * name, and the whole path from a picture's colours to the redrawn picture.
 */
#include "editor/convert/palette_match.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "editor/convert/published_palettes.h"
#include "editor/data/palette.h"

namespace editor {
namespace {

// Throwing on an unknown name makes a misspelt or removed palette fail the test that asked for it.
const PublishedPalette& palette(const std::string& name) {
  for (const PublishedPalette& p : publishedPalettes())
    if (p.name == name) return p;
  throw std::out_of_range(name);
}

TEST(PublishedPalettes, AreAtLeastTenDistinctFullPalettes) {
  std::set<std::array<gfx::Rgb, 16>> distinct;
  for (const PublishedPalette& p : publishedPalettes()) {
    // A set drops duplicates, so 16 entries mean 16 different colours; with a repeated one, the
    // number found for it would be ambiguous.
    EXPECT_EQ(std::set<gfx::Rgb>(p.colours.begin(), p.colours.end()).size(), 16u) << p.name << " repeats a colour";
    EXPECT_NE(p.colours, c64Palette) << p.name;
    distinct.insert(p.colours);
  }
  EXPECT_EQ(distinct.size(), publishedPalettes().size());
  EXPECT_GE(distinct.size(), 10u);

  // A colour found in several palettes means the same C64 colour in each, so the first palette
  // that holds a picture's colours reads them right.
  std::map<gfx::Rgb, int> numberOf;
  // emplace leaves an entry that is already there alone and returns it, so the comparison is
  // always with the number the colour had where it was first met.
  for (const PublishedPalette& p : publishedPalettes())
    for (int n = 0; n < 16; ++n) EXPECT_EQ(numberOf.emplace(p.colours[n], n).first->second, n) << p.name << " " << n;
}

TEST(PaletteMatch, EditorPaletteComesFirstThenAPublishedOne) {
  const auto own = exactPalette({c64Palette[0], c64Palette[14]});
  ASSERT_TRUE(own);
  EXPECT_TRUE(own->editorPalette);

  const PublishedPalette& pepto = palette("Pepto PAL");
  // The colours are given out of palette order, so the numbers must come from their place in the
  // palette and not from their place in the list.
  const auto found = exactPalette({pepto.colours[6], pepto.colours[14], pepto.colours[0]});
  ASSERT_TRUE(found);
  EXPECT_FALSE(found->editorPalette);
  EXPECT_EQ(found->name, "Pepto PAL");
  EXPECT_EQ(found->numbers.at(pepto.colours[6]), 6);
  EXPECT_EQ(found->numbers.at(pepto.colours[14]), 14);

  // Colours of two different palettes together are in no single one.
  EXPECT_FALSE(exactPalette({pepto.colours[2], palette("Colodore").colours[2]}));
}

TEST(PaletteMatch, PublishedPalettesAreFoundByNameInAnyCase) {
  ASSERT_TRUE(findPublishedPalette("colodore"));
  EXPECT_EQ(std::string(findPublishedPalette("colodore")->name), "Colodore");
  // Comparing addresses shows that the result is the list's own second entry, which also fixes
  // that palette's position.
  EXPECT_EQ(findPublishedPalette("PEPTO PAL (OLD VIC-II)"), &publishedPalettes()[1]);
  // The start of a name is not enough.
  EXPECT_FALSE(findPublishedPalette("Pepto"));
  // The 34 characters include the comma after the second name, so a further name must follow.
  EXPECT_EQ(publishedPaletteNames().substr(0, 34), "Pepto PAL, Pepto PAL (old VIC-II),");
}

TEST(PaletteMatch, PictureIsRedrawnInTheEditorPalette) {
  const PublishedPalette& ccs = palette("CCS64");
  gfx::Image picture(3, 2, ccs.colours[0]);
  // The last pixel in row order is the only one in colour 13, so that colour must come second in
  // the list.
  picture.setPixel(2, 1, ccs.colours[13]);
  const std::vector<gfx::Rgb> colours = pictureColours(picture);
  EXPECT_EQ(colours, (std::vector<gfx::Rgb>{ccs.colours[0], ccs.colours[13]}));
  const gfx::Image mapped = inEditorPalette(picture, exactPalette(colours)->numbers);
  EXPECT_EQ(mapped.pixel(0, 0), c64Palette[0]);
  EXPECT_EQ(mapped.pixel(2, 1), c64Palette[13]);
}

}  // namespace
}  // namespace editor
