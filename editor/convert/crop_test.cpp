#include "editor/convert/crop.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(Crop, FullBorderScreenshotGivesItsScreen) {
  gfx::Image shot(384, 272, gfx::rgb(1, 2, 3));
  shot.fillRect(32, 35, 320, 200, gfx::rgb(9, 9, 9));
  shot.setPixel(32, 35, gfx::rgb(1, 2, 3));  // the screen may hold the border colour
  EXPECT_EQ(screenshotScreen(shot), (CropRect{32, 35, 320, 200}));

  gfx::Image spotted = shot;
  spotted.setPixel(31, 100, gfx::rgb(9, 9, 9));
  EXPECT_FALSE(screenshotScreen(spotted)) << "a border of more than one colour";
  spotted = shot;
  spotted.setPixel(100, 235, gfx::rgb(9, 9, 9));
  EXPECT_FALSE(screenshotScreen(spotted)) << "the row below the screen is border";
  EXPECT_FALSE(screenshotScreen(gfx::Image(384, 270)));
}

TEST(Crop, RectanglesAreReadStrictly) {
  const struct {
    const char* text;
    std::optional<CropRect> rect;
  } cases[] = {
      {"0,0,8,8", CropRect{0, 0, 8, 8}}, {"32,35,320,200", CropRect{32, 35, 320, 200}},
      {"1,2,3", std::nullopt},         {"1,2,3,4,5", std::nullopt},
      {"-1,0,8,8", std::nullopt},      {"0,0,0,8", std::nullopt},
      {"0, 0,8,8", std::nullopt},      {"0,0,8,99999999999", std::nullopt},
      {"", std::nullopt},              {"a,b,c,d", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseCropRect(c.text), c.rect) << c.text;
}

TEST(Crop, CutsOnlyRectanglesInsideThePicture) {
  gfx::Image picture(10, 6);
  picture.setPixel(3, 2, gfx::rgb(5, 5, 5));
  EXPECT_TRUE(fitsInside({3, 2, 7, 4}, picture));
  EXPECT_FALSE(fitsInside({3, 2, 8, 4}, picture));
  EXPECT_FALSE(fitsInside({3, 3, 7, 4}, picture));
  EXPECT_FALSE(fitsInside({2147483647, 0, 1, 1}, picture));
  const gfx::Image part = cropPicture(picture, {3, 2, 7, 4});
  EXPECT_EQ(part.width(), 7);
  EXPECT_EQ(part.height(), 4);
  EXPECT_EQ(part.pixel(0, 0), gfx::rgb(5, 5, 5));
}

}  // namespace
}  // namespace editor
