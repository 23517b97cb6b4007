/*
 * Settles a colour's number by unanimous vote: each palette asked names its cheapest of 16
 * numbers, and one close call or one disagreement ends the search with nothing.
 */
#include "editor/convert/colour_numbering_vote.h"

#include <algorithm>

#include "editor/convert/colour_numbering_model.h"

namespace editor {
namespace {

constexpr double kClearMargin = 4.0;  // how much nearer the number must be than any other, in each palette

}  // namespace

std::optional<int> numberEveryPaletteGives(gfx::Rgb colour) {
  const CostedColour lab(toLab(colour));
  if (lab.grey) return std::nullopt;
  std::optional<int> agreed;
  for (const KnownPalette& palette : knownPalettes()) {
    double costs[16];
    for (int n = 0; n < 16; ++n) costs[n] = numberCost(lab, n, palette.colours[n].l, palette.hues[n]);
    const int nearest = static_cast<int>(std::min_element(costs, costs + 16) - costs);
    // If the two lowest costs are 3.0 and 6.5, the gap of 3.5 is under the margin, so this palette
    // alone vetoes.
    for (int n = 0; n < 16; ++n)
      if (n != nearest && costs[n] - costs[nearest] < kClearMargin) return std::nullopt;
    if (agreed && *agreed != nearest) return std::nullopt;
    agreed = nearest;
  }
  return agreed;
}

}  // namespace editor
