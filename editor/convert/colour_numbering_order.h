#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "editor/convert/colour_numbering_model.h"
#include "platform/gfx/image.h"

namespace editor {

// A picture's colours numbered in the C64's order of brightness levels (0 < 6, 9 < 2, 11 <
// 4, 8 < 12, 14 < 5, 10 < 3, 15 < 7, 13 < 1): a brighter colour never gets a number of a
// darker level, each number used once. Each colour costs what lies between it and the same
// number in the known palette closest to it, its brightness first bent by one curve for the
// whole picture (a brighter or darker palette keeps its order).
class LevelOrderFitter : public NumberingModel {
 public:
  explicit LevelOrderFitter(const std::vector<gfx::Rgb>& colours);

  PaletteFit best(std::size_t colour = 0, int forbidden = -1, double below = kNoNumber) const override;

 private:
  using Costs = std::vector<std::array<double, 16>>;  // per colour, darkest first
  // The cheapest numbering with colour `row` (darkest first) kept off `forbidden`, where it comes
  // below `limit`; else one costing at least that.
  static PaletteFit cheapestInOrder(const Costs& costs, std::size_t row, int forbidden, double limit);

  std::vector<std::size_t> order_;  // the colours, darkest first
  std::vector<Costs> curves_;       // their costs under each brightness curve
};

}  // namespace editor
