#include "editor/convert/colour_numbering_order.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <memory>
#include <numeric>
#include <utility>

namespace editor {
namespace {

// The C64's nine brightness levels and the colour numbers on each (-1: none).
constexpr int kLevels = 9;
constexpr std::array<std::array<int, 2>, kLevels> kAtLevel = {
    {{0, -1}, {6, 9}, {2, 11}, {4, 8}, {12, 14}, {5, 10}, {3, 15}, {7, 13}, {1, -1}}};
// A numbering in progress: the brightest level reached and which numbers are taken on it and
// on the levels just below it that a colour may still step down to.
constexpr int kStepsDown = 2;  // the old chips' palettes put some colours two levels out of order
constexpr int kTakenBits = 2 * (kStepsDown + 1);
constexpr int kStates = kLevels << kTakenBits;
constexpr double kStepDown = 2.0;  // cost per level of a colour below a darker one
// Brightness curves: the picture's L* (on 0..1) raised to these powers.
constexpr double kLowestCurve = 0.6, kHighestCurve = 1.6, kCurveStep = 0.1;

// A numbering not below the best so far is passed over, and one from `below` up, with a little
// room so that one the caller's own sums would put just under it is still found.
constexpr double kRoomBelow = 1.0;

}  // namespace

LevelOrderFitter::LevelOrderFitter(const std::vector<gfx::Rgb>& colours) : order_(colours.size()) {
  std::vector<LabColour> lab;
  for (gfx::Rgb colour : colours) lab.push_back(toLab(colour));
  std::iota(order_.begin(), order_.end(), 0);
  std::stable_sort(order_.begin(), order_.end(), [&](std::size_t x, std::size_t y) { return lab[x].l < lab[y].l; });
  for (double curve = kLowestCurve; curve < kHighestCurve + kCurveStep / 2; curve += kCurveStep) {
    Costs costs(colours.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
      CostedColour bent(lab[order_[i]]);
      bent.l = 100.0 * std::pow(std::clamp(bent.l, 0.0, 100.0) / 100.0, curve);
      for (int n = 0; n < 16; ++n) {
        costs[i][n] = kNoNumber;
        for (const KnownPalette& palette : knownPalettes())
          costs[i][n] = std::min(costs[i][n], numberCost(bent, n, palette.colours[n].l, palette.hues[n]));
      }
    }
    curves_.push_back(std::move(costs));
  }
}

// The cheapest numbering whose brightness levels do not fall as the colours get brighter, each
// number used once. Published palettes put a few colours a little out of the C64's order, so a
// colour may take a number up to kStepsDown levels below the brightest reached, at a cost.
// Colours are taken darkest first, so only the top levels reached matter.
// A state that has cost `limit` already is passed over: costs only add up. Only the states
// reached are visited, in order, and their costs and ways back read.
PaletteFit LevelOrderFitter::cheapestInOrder(const Costs& costs, std::size_t row, int forbidden, double limit) {
  const std::size_t k = costs.size();
  struct Back {
    int state, number;
  };
  constexpr int kWords = kStates / 64;
  static_assert(kStates % 64 == 0);
  const auto cost = std::make_unique_for_overwrite<std::array<double, kStates>[]>(k + 1);
  const auto from = std::make_unique_for_overwrite<std::array<Back, kStates>[]>(k + 1);  // earlier state, number
  std::vector<std::array<std::uint64_t, kWords>> reached(k + 1);
  const auto isReached = [&](std::size_t i, int s) { return (reached[i][s / 64] >> (s % 64) & 1) != 0; };
  cost[0][0] = 0;
  reached[0][0] = 1;
  limit = std::min(limit, kNoNumber);
  for (std::size_t i = 0; i < k; ++i)
    for (int word = 0; word < kWords; ++word)
      for (std::uint64_t bits = reached[i][word]; bits != 0; bits &= bits - 1) {
        const int s = word * 64 + std::countr_zero(bits);
        if (cost[i][s] >= limit) continue;
        const int top = s >> kTakenBits, taken = s & ((1 << kTakenBits) - 1);  // 2 bits a level, top first
        for (int level = std::max(top - kStepsDown, 0); level < kLevels; ++level)
          for (int slot = 0; slot < 2; ++slot) {
            const int n = kAtLevel[level][slot];
            if (n < 0 || (i == row && n == forbidden)) continue;
            int next;
            double step = costs[i][n];
            if (level > top) {
              const int rise = level - top;
              const int kept = rise > kStepsDown ? 0 : (taken << (2 * rise)) & ((1 << kTakenBits) - 1);
              next = (level << kTakenBits) | kept | (1 << slot);
            } else {
              const int bit = 1 << (2 * (top - level) + slot);
              if (taken & bit) continue;
              next = (top << kTakenBits) | taken | bit;
              step += kStepDown * (top - level);
            }
            if (cost[i][s] + step < (isReached(i + 1, next) ? cost[i + 1][next] : kNoNumber)) {
              cost[i + 1][next] = cost[i][s] + step;
              from[i + 1][next] = {s, n};
              reached[i + 1][next / 64] |= std::uint64_t{1} << (next % 64);
            }
          }
      }
  PaletteFit best;
  int state = 0;
  for (int s = 0; s < kStates; ++s)
    if (isReached(k, s) && cost[k][s] < best.cost) {
      best.cost = cost[k][s];
      state = s;
    }
  if (best.cost >= kNoNumber) return best;
  best.numbers.resize(k);
  for (std::size_t i = k; i > 0; --i) {
    best.numbers[i - 1] = from[i][state].number;
    state = from[i][state].state;
  }
  return best;
}

PaletteFit LevelOrderFitter::best(std::size_t colour, int forbidden, double below) const {
  const std::size_t sorted = static_cast<std::size_t>(std::find(order_.begin(), order_.end(), colour) - order_.begin());
  PaletteFit best;
  for (const Costs& costs : curves_) {
    PaletteFit numbering = cheapestInOrder(costs, sorted, forbidden, std::min(best.cost, below + kRoomBelow));
    if (numbering.cost < best.cost) best = std::move(numbering);
  }
  if (best.cost >= kNoNumber) return best;
  std::vector<int> numbers(order_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) numbers[order_[i]] = best.numbers[i];
  best.numbers = std::move(numbers);
  return best;
}

}  // namespace editor
