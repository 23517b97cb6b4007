/*
 * Checks the Lab conversion against known values and the hue functions against angles worked out
 * by hand. The hue cases build a colour from an angle and read the angle back, so both hue
 * functions are tested together.
 */
#include "editor/convert/perceptual_colour.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace editor {
namespace {

TEST(PerceptualColour, SrgbColoursHaveTheirReferenceLabValues) {
  // Reference values of the sRGB primaries and greys under D65.
  const struct {
    gfx::Rgb colour;
    double l, a, b;
  } cases[] = {
      {gfx::rgb(0, 0, 0), 0, 0, 0},          {gfx::rgb(255, 255, 255), 100, 0, 0},
      {gfx::rgb(128, 128, 128), 53.59, 0, 0}, {gfx::rgb(255, 0, 0), 53.24, 80.09, 67.20},
      {gfx::rgb(0, 255, 0), 87.73, -86.18, 83.18}, {gfx::rgb(0, 0, 255), 32.30, 79.19, -107.86},
      {gfx::rgb(1, 1, 1), 0.27, 0, 0},  // on the straight part of both curves
  };
  // The tolerance leaves room for the two decimals of the expected values and the four of the
  // conversion matrix.
  for (const auto& c : cases) {
    const LabColour lab = toLab(c.colour);
    EXPECT_NEAR(lab.l, c.l, 0.05) << std::hex << c.colour;
    EXPECT_NEAR(lab.a, c.a, 0.05) << std::hex << c.colour;
    EXPECT_NEAR(lab.b, c.b, 0.05) << std::hex << c.colour;
  }
}

TEST(PerceptualColour, HuesAreAnglesAroundTheCircle) {
  const auto at = [](double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    return LabColour{50, 20 * std::cos(r), 20 * std::sin(r)};
  };
  // atan2 gives -90 for this colour, so only the added full turn yields 270.
  EXPECT_NEAR(at(270).hueDegrees(), 270, 1e-9);
  EXPECT_NEAR(at(30).chroma(), 20, 1e-9);
  const struct {
    double x, y, difference;
  } cases[] = {{10, 40, 30}, {350, 10, 20}, {10, 350, 20}, {0, 180, 180}, {90, 300, 150}, {200, 200, 0}};
  for (const auto& c : cases)
    EXPECT_NEAR(hueDifference(at(c.x).hueDegrees(), at(c.y).hueDegrees()), c.difference, 1e-9) << c.x << " and " << c.y;
  // A hue turned past 0 or 360 degrees is the same hue.
  EXPECT_NEAR(hueDifference(5, 365), 0, 1e-9);
  // The plain difference is 360, a whole turn, which fmod brings to 0.
  EXPECT_NEAR(hueDifference(355, -5), 0, 1e-9);
  EXPECT_NEAR(hueDifference(350, 370), 20, 1e-9);
}

}  // namespace
}  // namespace editor
