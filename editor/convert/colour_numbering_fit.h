#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "editor/convert/colour_numbering_model.h"
#include "platform/gfx/image.h"

namespace editor {

// A picture's colours fitted to a model of a C64 palette: the brightness levels and hue
// positions of one known palette, its brightness bent by one curve (each colour staying about
// as bright as in some known palette) and its hues turned by one angle, judged over all of the
// picture's colours at once (they all come from one palette).
class PaletteFitter : public NumberingModel {
 public:
  explicit PaletteFitter(const std::vector<gfx::Rgb>& colours);

  PaletteFit best(std::size_t colour = 0, int forbidden = -1, double below = kNoNumber) const override;

 private:
  using Costs = std::vector<std::array<double, 16>>;  // per colour and number
  struct Model {
    const char* palette;
    Costs costs;
    double cheapest;  // of its best numbering
  };
  // The palette at brightness `levels` (bent), its hues turned by `turn` degrees.
  static Model model(const std::vector<CostedColour>& colours, const KnownPalette& palette,
                     const std::array<double, 16>& levels, double turn);

  std::vector<Model> models_;
};

}  // namespace editor
