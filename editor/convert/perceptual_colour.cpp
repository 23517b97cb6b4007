/*
 * Undoes the sRGB curve of each channel, takes the linear light to XYZ relative to the D65 white
 * and from there to L*a*b*, whose hue angles can then be compared around the circle.
 */
#include "editor/convert/perceptual_colour.h"

#include <cmath>
#include <numbers>

namespace editor {
namespace {

double linear(int channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Both branches give 6/29 at t = e, so the curve has no jump where they meet.
double labCurve(double t) {
  constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
  return t > e ? std::cbrt(t) : (k * t + 16.0) / 116.0;
}

}  // namespace

double LabColour::chroma() const { return std::hypot(a, b); }

double LabColour::hueDegrees() const {
  const double h = std::atan2(b, a) * 180.0 / std::numbers::pi;
  return h < 0 ? h + 360.0 : h;
}

LabColour toLab(gfx::Rgb colour) {
  const double r = linear(gfx::red(colour)), g = linear(gfx::green(colour)), b = linear(gfx::blue(colour));
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const double fx = labCurve(x), fy = labCurve(y), fz = labCurve(z);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// 350 and 10 are 340 apart, which becomes 20 the short way round.
double hueDifference(double xDegrees, double yDegrees) {
  const double d = std::fmod(std::fabs(xDegrees - yDegrees), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

}  // namespace editor
