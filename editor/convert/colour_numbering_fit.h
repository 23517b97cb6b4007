#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "editor/convert/perceptual_colour.h"
#include "platform/gfx/image.h"

namespace editor {

// A picture's colours fitted to a model of a C64 palette: the brightness levels and hue
// positions of one known palette, its brightness bent by one curve, judged over all of the
// picture's colours at once (they all come from one palette).
struct PaletteFit {
  static constexpr double kNone = 1e9;
  double cost = kNone;       // how far the colours lie from the model, summed
  std::vector<int> numbers;  // per colour, each number used once
  std::string palette;       // the known palette whose model fitted
};

class PaletteFitter {
 public:
  explicit PaletteFitter(const std::vector<gfx::Rgb>& colours);

  // The cheapest numbering over every model; with `forbidden`, the one colour kept off that
  // number. Models that cannot come below `below` are passed over.
  PaletteFit best(std::size_t colour = 0, int forbidden = -1, double below = PaletteFit::kNone) const;

  struct KnownPalette {
    const char* name;
    std::array<LabColour, 16> colours;
  };

 private:
  using Costs = std::vector<std::array<double, 16>>;  // per colour and number
  struct Model {
    const char* palette;
    Costs costs;
    double cheapest;  // of its best numbering
  };
  // The palette's brightness bent by `curve` and `knee`, its hues turned by `turn` degrees.
  static Model model(const std::vector<LabColour>& colours, const KnownPalette& palette, double curve, double knee,
                     double turn);

  std::vector<Model> models_;
};

}  // namespace editor
