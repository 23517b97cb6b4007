/*
 * Turns the known palettes into L*a*b* once and prices a picture colour against a C64 number, hue
 * first and brightness added after, so both fitters measure distance alike.
 */
#include "editor/convert/colour_numbering_model.h"

#include "editor/convert/published_palettes.h"
#include "editor/data/palette.h"

namespace editor {
namespace {

constexpr double kGreyChroma = 10.0;  // below it a colour counts as grey
// A hue 20 degrees off costs 10, as much as 10 units of L*.
constexpr double kHueWeight = 0.5;    // cost of one degree of hue, against one unit of brightness

}  // namespace

const std::vector<KnownPalette>& knownPalettes() {
  static const std::vector<KnownPalette> palettes = [] {
    const auto inLab = [](const char* name, const std::array<gfx::Rgb, 16>& rgb) {
      KnownPalette palette{name, {}, {}};
      for (int n = 0; n < 16; ++n) {
        palette.colours[n] = toLab(rgb[n]);
        palette.hues[n] = palette.colours[n].hueDegrees();
      }
      return palette;
    };
    // The order matters: PaletteFitter keeps the first of equally cheap models, so the editor's
    // palette wins ties.
    std::vector<KnownPalette> all{inLab("Mosaiker", c64Palette)};
    for (const PublishedPalette& p : publishedPalettes()) all.push_back(inLab(p.name, p.colours));
    return all;
  }();
  return palettes;
}

bool isGrey(const LabColour& colour) { return colour.chroma() < kGreyChroma; }

bool isGreyNumber(int n) { return n == 0 || n == 1 || n == 11 || n == 12 || n == 15; }

double hueCost(const CostedColour& colour, int n, double hueDegrees) {
  // Exactly kNoNumber, which costAtLevel tests for and returns without adding brightness.
  if (colour.grey != isGreyNumber(n)) return kNoNumber;
  return colour.grey ? 0.0 : kHueWeight * hueDifference(colour.hue, hueDegrees);
}

double numberCost(const CostedColour& colour, int n, double l, double hueDegrees) {
  return costAtLevel(colour, l, hueCost(colour, n, hueDegrees));
}

}  // namespace editor
