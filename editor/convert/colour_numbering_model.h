#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "editor/convert/perceptual_colour.h"

namespace editor {

// The editor's palette and every published one, in L*a*b*.
struct KnownPalette {
  const char* name;
  std::array<LabColour, 16> colours;
  std::array<double, 16> hues;  // of the colours, worked out once
};
const std::vector<KnownPalette>& knownPalettes();

// A colour of too little chroma to have a hue is numbered as one of the five greys.
bool isGrey(const LabColour& colour);
bool isGreyNumber(int n);

// A picture colour with what its costs ask of it worked out once: the fit weighs each against
// thousands of models.
struct CostedColour {
  double l;
  bool grey;
  double hue;
  explicit CostedColour(const LabColour& colour) : l(colour.l), grey(isGrey(colour)), hue(colour.hueDegrees()) {}
};

// How far a picture colour lies from a C64 colour of brightness `l` and hue `hueDegrees`:
// their difference in brightness and half a unit per degree of hue, greys by brightness only;
// kNoNumber for a grey against a hue or a hue against a grey.
constexpr double kNoNumber = 1e9;
double numberCost(const CostedColour& colour, int n, double l, double hueDegrees);
// The same in two parts, for a fit that weighs a colour against many brightness levels under the
// same hues: what the hue asks (kNoNumber, 0 for a grey), then that at brightness `l`.
double hueCost(const CostedColour& colour, int n, double hueDegrees);
inline double costAtLevel(const CostedColour& colour, double l, double hueCost) {
  return hueCost >= kNoNumber ? kNoNumber : std::fabs(colour.l - l) + hueCost;
}

// One way of numbering a picture's colours and what it costs under a model of a C64 palette.
struct PaletteFit {
  double cost = kNoNumber;   // how far the colours lie from the model, summed
  std::vector<int> numbers;  // per colour, each number used once
  std::string palette;       // the known palette the model came from, where there is one
};

// A model that numbers a picture's colours.
class NumberingModel {
 public:
  virtual ~NumberingModel() = default;
  // The cheapest numbering; with `forbidden`, the one colour kept off that number. Numberings
  // that cannot come below `below` may be passed over.
  virtual PaletteFit best(std::size_t colour = 0, int forbidden = -1, double below = kNoNumber) const = 0;
};

}  // namespace editor
