#pragma once

#include <array>
#include <cstddef>
#include <optional>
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
    // No numbering costs less than each colour on its cheapest number, summed in the same order;
    // most models are passed over on that alone.
    std::vector<double> least;  // per colour
    double bound;
    // Of its best numbering, worked out the first time the bound cannot pass the model over.
    mutable std::optional<double> cheapest;
  };
  double cheapest(const Model& model) const;

  std::vector<Model> models_;
  PaletteFit best_;  // the best numbering of all, with no colour kept off a number
};

}  // namespace editor
