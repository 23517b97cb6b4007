#include "editor/convert/palette_match.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "editor/convert/published_palettes.h"
#include "editor/data/palette.h"

namespace editor {
namespace {

const PublishedPalette& palette(const std::string& name) {
  for (const PublishedPalette& p : publishedPalettes())
    if (p.name == name) return p;
  throw std::out_of_range(name);
}

TEST(PublishedPalettes, AreAtLeastTenDistinctFullPalettes) {
  std::set<std::array<gfx::Rgb, 16>> distinct;
  for (const PublishedPalette& p : publishedPalettes()) {
    EXPECT_EQ(std::set<gfx::Rgb>(p.colours.begin(), p.colours.end()).size(), 16u) << p.name << " repeats a colour";
    EXPECT_NE(p.colours, c64Palette) << p.name;
    distinct.insert(p.colours);
  }
  EXPECT_EQ(distinct.size(), publishedPalettes().size());
  EXPECT_GE(distinct.size(), 10u);

  // A colour found in several palettes means the same C64 colour in each, so the first palette
  // that holds a picture's colours reads them right.
  std::map<gfx::Rgb, int> numberOf;
  for (const PublishedPalette& p : publishedPalettes())
    for (int n = 0; n < 16; ++n) EXPECT_EQ(numberOf.emplace(p.colours[n], n).first->second, n) << p.name << " " << n;
}

TEST(PaletteMatch, EditorPaletteComesFirstThenAPublishedOne) {
  const auto own = exactPalette({c64Palette[0], c64Palette[14]});
  ASSERT_TRUE(own);
  EXPECT_TRUE(own->editorPalette);

  const PublishedPalette& pepto = palette("Pepto PAL");
  const auto found = exactPalette({pepto.colours[6], pepto.colours[14], pepto.colours[0]});
  ASSERT_TRUE(found);
  EXPECT_FALSE(found->editorPalette);
  EXPECT_EQ(found->name, "Pepto PAL");
  EXPECT_EQ(found->numbers.at(pepto.colours[6]), 6);
  EXPECT_EQ(found->numbers.at(pepto.colours[14]), 14);

  // Colours of two different palettes together are in no single one.
  EXPECT_FALSE(exactPalette({pepto.colours[2], palette("Colodore").colours[2]}));
}

TEST(PaletteMatch, NearestNamesTheClosestPaletteAndItsLargestDifference) {
  const PublishedPalette& colodore = palette("Colodore");
  const gfx::Rgb offRed = colodore.colours[2] + gfx::rgb(0, 3, 4);  // 3 and 4 away: distance 5
  const NearestPalette nearest = nearestPalette({colodore.colours[6], offRed});
  EXPECT_EQ(nearest.name, "Colodore");
  EXPECT_EQ(nearest.largestDifference, 5);
  EXPECT_EQ(nearest.numbers.at(offRed), 2);
  EXPECT_EQ(nearest.numbers.at(colodore.colours[6]), 6);
  EXPECT_FALSE(nearest.merged);

  const gfx::Rgb nearWhite = gfx::rgb(250, 250, 250), alsoNearWhite = gfx::rgb(252, 251, 250);
  const NearestPalette merged = nearestPalette({nearWhite, alsoNearWhite});
  ASSERT_TRUE(merged.merged);
  EXPECT_EQ(*merged.merged, std::make_pair(nearWhite, alsoNearWhite));
}

TEST(PaletteMatch, PictureIsRedrawnInTheEditorPalette) {
  const PublishedPalette& ccs = palette("CCS64");
  gfx::Image picture(3, 2, ccs.colours[0]);
  picture.setPixel(2, 1, ccs.colours[13]);
  const std::vector<gfx::Rgb> colours = pictureColours(picture);
  EXPECT_EQ(colours, (std::vector<gfx::Rgb>{ccs.colours[0], ccs.colours[13]}));
  const gfx::Image mapped = inEditorPalette(picture, exactPalette(colours)->numbers);
  EXPECT_EQ(mapped.pixel(0, 0), c64Palette[0]);
  EXPECT_EQ(mapped.pixel(2, 1), c64Palette[13]);
}

}  // namespace
}  // namespace editor
