/*
 * Checks the screen search, the reading of part requests and the cutting of rectangles on small
 * pictures built in place. The search test keeps altering the same two pictures, so its steps
 * depend on their order. Expected rectangles and messages are written out in full, so a change of
 * wording in an error fails here too.
 */
#include "editor/convert/crop.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(Crop, TheScreenIsFoundInTheSizesKnownAndNowhereElse) {
  gfx::Image shot(384, 272, gfx::rgb(1, 2, 3));
  shot.fillRect(32, 35, 320, 200, gfx::rgb(9, 9, 9));
  EXPECT_EQ(findScreen(shot), (CropRect{32, 35, 320, 200}));
  shot.setPixel(31, 100, gfx::rgb(9, 9, 9));  // a sprite in the border
  // The corner now has the strip's colour, so a frame search would see a 384 x 262 area and give
  // up; only the rule for this size yields the rectangle.
  shot.fillRect(0, 0, 384, 10, gfx::rgb(5, 5, 5));
  EXPECT_EQ(findScreen(shot), (CropRect{32, 35, 320, 200})) << "whatever the border holds";

  // One colour throughout leaves no area to search for, so the answer has to come from the size.
  EXPECT_EQ(findScreen(gfx::Image(320, 200, gfx::rgb(4, 4, 4))), (CropRect{0, 0, 320, 200}));

  gfx::Image framed(352, 240, gfx::rgb(1, 2, 3));  // another emulator's border
  framed.fillRect(16, 20, 320, 200, gfx::rgb(9, 9, 9));
  EXPECT_EQ(findScreen(framed), (CropRect{16, 20, 320, 200}));
  // Other pixels in row 20 and column 16 still hold the bounds in place.
  framed.setPixel(16, 20, gfx::rgb(1, 2, 3));
  EXPECT_EQ(findScreen(framed), (CropRect{16, 20, 320, 200})) << "one corner of the frame's colour";
  // With the whole column gone the area starts at x = 17 and is 319 wide.
  framed.fillRect(16, 20, 1, 200, gfx::rgb(1, 2, 3));
  EXPECT_FALSE(findScreen(framed)) << "a column of the frame's colour leaves the place open";
  framed.fillRect(16, 20, 1, 200, gfx::rgb(9, 9, 9));
  // This far corner stretches the area to 336 x 220.
  framed.setPixel(351, 239, gfx::rgb(9, 9, 9));
  EXPECT_FALSE(findScreen(framed)) << "a frame of two colours";

  // Only a 320 x 200 area is a screen.
  for (const auto& [width, height] : {std::pair{319, 200}, {321, 200}, {320, 199}, {320, 201}}) {
    gfx::Image wrong(352, 240, gfx::rgb(1, 2, 3));
    wrong.fillRect(16, 20, width, height, gfx::rgb(9, 9, 9));
    EXPECT_FALSE(findScreen(wrong)) << width << " x " << height;
  }

  // Large enough to be searched, but no pixel differs from the corner; the next picture already
  // fails on its size.
  EXPECT_FALSE(findScreen(gfx::Image(384, 270)));
  EXPECT_FALSE(findScreen(gfx::Image(64, 32)));
}

TEST(Crop, APartIsARectangleOrTheScreen) {
  // The size is 320 x 200 plus a frame 8 pixels wide on every side, so (7, 7) is still frame and
  // (8, 8) is screen.
  gfx::Image framed(336, 216, gfx::rgb(1, 2, 3));
  framed.fillRect(8, 8, 320, 200, gfx::rgb(9, 9, 9));
  const auto screen = takePart(framed, *parsePartRequest("auto"));
  ASSERT_TRUE(std::holds_alternative<gfx::Image>(screen));
  EXPECT_EQ(std::get<gfx::Image>(screen).width(), 320);
  EXPECT_EQ(std::get<gfx::Image>(screen).pixel(0, 0), gfx::rgb(9, 9, 9));
  const auto corner = takePart(framed, *parsePartRequest("0,0,8,8"));
  ASSERT_TRUE(std::holds_alternative<gfx::Image>(corner));
  EXPECT_EQ(std::get<gfx::Image>(corner).pixel(7, 7), gfx::rgb(1, 2, 3));
  // 330 + 8 is 338, past the width of 336.
  EXPECT_EQ(std::get<std::string>(takePart(framed, *parsePartRequest("330,0,8,8"))),
            "ERROR: The part lies outside the image\r");
  EXPECT_EQ(std::get<std::string>(takePart(gfx::Image(64, 32), *parsePartRequest("auto"))),
            "ERROR: Cannot find the 320 x 200 screen of a 64 x 32 image; known are 320 x 200 pictures, 384 x 272 "
            "full-border screenshots and a 320 x 200 screen in a frame of one colour\r");
  EXPECT_FALSE(parsePartRequest("Auto"));
  EXPECT_FALSE(parsePartRequest("1,2,3"));
}

TEST(Crop, RectanglesAreReadStrictly) {
  const struct {
    const char* text;
    std::optional<CropRect> rect;
  } cases[] = {
      {"0,0,8,8", CropRect{0, 0, 8, 8}}, {"32,35,320,200", CropRect{32, 35, 320, 200}},
      {"1,2,3", std::nullopt},         {"1,2,3,4,5", std::nullopt},
      {"-1,0,8,8", std::nullopt},      {"0,0,0,8", std::nullopt},
      {"0,0,8,0", std::nullopt},
      {"0, 0,8,8", std::nullopt},      {"0,0,8,99999999999", std::nullopt},
      {"", std::nullopt},              {"a,b,c,d", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseCropRect(c.text), c.rect) << c.text;
}

TEST(Crop, CutsOnlyRectanglesInsideThePicture) {
  gfx::Image picture(10, 6);
  // 3 + 7 = 10 and 2 + 4 = 6 touch both far edges exactly; the next two cases each go one pixel
  // beyond.
  EXPECT_TRUE(fitsInside({3, 2, 7, 4}, picture));
  EXPECT_FALSE(fitsInside({3, 2, 8, 4}, picture));
  EXPECT_FALSE(fitsInside({3, 3, 7, 4}, picture));
  EXPECT_FALSE(fitsInside({2147483647, 0, 1, 1}, picture));
  // Each pixel records its own coordinates, so a cut that is shifted by even one pixel shows up.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) picture.setPixel(x, y, gfx::rgb(x, y, 9));
  const gfx::Image part = cropPicture(picture, {3, 2, 7, 4});
  EXPECT_EQ(part.width(), 7);
  EXPECT_EQ(part.height(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 7; ++x) ASSERT_EQ(part.pixel(x, y), gfx::rgb(3 + x, 2 + y, 9)) << x << "," << y;
  // Past the picture's edges the part reads 0, as the picture's pixels there do.
  const gfx::Image over = cropPicture(picture, {-2, 4, 14, 3});
  // Columns 2 to 11 of the part cover the picture's ten columns, and its last row stands for row
  // 6, just below the picture.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 14; ++x) ASSERT_EQ(over.pixel(x, y), picture.pixel(x - 2, 4 + y)) << x << "," << y;
}

}  // namespace
}  // namespace editor
