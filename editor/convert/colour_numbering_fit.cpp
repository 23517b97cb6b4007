#include "editor/convert/colour_numbering_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace editor {
namespace {

// Brightness curves: a palette's L* raised to these powers (on 0..1) spans the dark, muted
// palettes up to the bright, saturated ones.
constexpr double kLowestCurve = 0.6, kHighestCurve = 1.3, kCurveStep = 0.05;
// and its bright end bent on its own: c(t) = 1 - (1 - t)^knee, above 1 lifting the middle.
constexpr double kKnees[] = {0.8, 1.0, 1.25};
// Hue positions: a palette's hues all turned by one of these angles (a monitor's tint).
constexpr double kMostTurn = 10.0, kTurnStep = 10.0;

// A palette's brightness L* bent by a curve, on 0..1, and then by a knee (the curve is shared by
// every knee; pow(x, 1) is x).
double curved(double l, double curve) { return std::pow(std::clamp(l, 0.0, 100.0) / 100.0, curve); }
double kneed(double t, double knee) { return 100.0 * (1.0 - (knee == 1.0 ? 1.0 - t : std::pow(1.0 - t, knee))); }

// A bent palette is a model only while each of its colours stays about as bright as that colour
// is in some known palette: beyond, a dark palette darkened further passes for a bright one with
// every colour a level lower (a green and a blue taken for a light green and a light blue).
constexpr double kBeyondKnownLevels = 4.0;

bool withinKnownLevels(const std::array<double, 16>& levels) {
  static const auto span = [] {
    std::array<std::pair<double, double>, 16> span;
    span.fill({100.0, 0.0});
    for (const KnownPalette& palette : knownPalettes())
      for (int n = 0; n < 16; ++n)
        span[n] = {std::min(span[n].first, palette.colours[n].l), std::max(span[n].second, palette.colours[n].l)};
    return span;
  }();
  for (int n = 0; n < 16; ++n)
    if (levels[n] < span[n].first - kBeyondKnownLevels || levels[n] > span[n].second + kBeyondKnownLevels) return false;
  return true;
}

// The cheapest way to give each row its own column (rows <= columns), by the Hungarian method
// with potentials; the columns chosen, one per row.
std::vector<int> cheapestAssignment(const std::vector<std::array<double, 16>>& cost) {
  constexpr int columns = 16;
  const int rows = static_cast<int>(std::min<std::size_t>(cost.size(), columns));
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  std::array<double, columns + 1> u{}, v{};
  std::array<int, columns + 1> rowOf{}, way{};  // 1-based; column 0 is the start
  for (int row = 1; row <= rows; ++row) {
    rowOf[0] = row;
    int column = 0;
    std::array<double, columns + 1> least;
    least.fill(kInfinity);
    std::array<bool, columns + 1> used{};
    do {
      used[column] = true;
      const int r = rowOf[column];
      double delta = kInfinity;
      int next = 0;
      for (int c = 1; c <= columns; ++c) {
        if (used[c]) continue;
        const double reduced = cost[r - 1][c - 1] - u[r] - v[c];
        if (reduced < least[c]) {
          least[c] = reduced;
          way[c] = column;
        }
        if (least[c] < delta) {
          delta = least[c];
          next = c;
        }
      }
      for (int c = 0; c <= columns; ++c) {
        if (used[c]) {
          u[rowOf[c]] += delta;
          v[c] -= delta;
        } else {
          least[c] -= delta;
        }
      }
      column = next;
    } while (rowOf[column] != 0);
    do {
      const int previous = way[column];
      rowOf[column] = rowOf[previous];
      column = previous;
    } while (column != 0);
  }
  std::vector<int> chosen(rows);
  for (int c = 1; c <= columns; ++c)
    if (rowOf[c] != 0) chosen[rowOf[c] - 1] = c - 1;
  return chosen;
}

double totalCost(const std::vector<std::array<double, 16>>& costs, const std::vector<int>& numbers) {
  double total = 0;
  for (std::size_t i = 0; i < numbers.size(); ++i) total += costs[i][numbers[i]];
  return total;
}

}  // namespace

double PaletteFitter::cheapest(const Model& model) const {
  if (!model.cheapest) model.cheapest = totalCost(model.costs, cheapestAssignment(model.costs));
  return *model.cheapest;
}

PaletteFitter::PaletteFitter(const std::vector<gfx::Rgb>& colours) {
  std::vector<CostedColour> lab;
  for (gfx::Rgb colour : colours) lab.emplace_back(toLab(colour));
  std::vector<double> turns;
  for (double turn = -kMostTurn; turn < kMostTurn + kTurnStep / 2; turn += kTurnStep) turns.push_back(turn);
  // What each colour's hue asks of each number, per turn: the same for every curve.
  std::vector<Costs> hueCosts(turns.size(), Costs(lab.size()));
  for (const KnownPalette& palette : knownPalettes()) {
    for (std::size_t t = 0; t < turns.size(); ++t)
      for (std::size_t i = 0; i < lab.size(); ++i)
        for (int n = 0; n < 16; ++n) hueCosts[t][i][n] = hueCost(lab[i], n, palette.hues[n] + turns[t]);
    for (double curve = kLowestCurve; curve < kHighestCurve + kCurveStep / 2; curve += kCurveStep) {
      std::array<double, 16> curvedLevels;
      for (int n = 0; n < 16; ++n) curvedLevels[n] = curved(palette.colours[n].l, curve);
      for (double knee : kKnees) {
        std::array<double, 16> levels;
        for (int n = 0; n < 16; ++n) levels[n] = kneed(curvedLevels[n], knee);
        if (!withinKnownLevels(levels)) continue;
        for (const Costs& hues : hueCosts) {
          Model model{palette.name, Costs(lab.size()), std::vector<double>(lab.size()), 0, std::nullopt};
          for (std::size_t i = 0; i < lab.size(); ++i) {
            for (int n = 0; n < 16; ++n) model.costs[i][n] = costAtLevel(lab[i], levels[n], hues[i][n]);
            model.least[i] = *std::min_element(model.costs[i].begin(), model.costs[i].end());
            model.bound += model.least[i];
          }
          models_.push_back(std::move(model));
        }
      }
    }
  }
  // The first of the cheapest models: one whose bound is no cheaper than the best so far
  // cannot be cheaper itself.
  for (const Model& model : models_) {
    if (model.bound >= best_.cost) continue;
    std::vector<int> numbers = cheapestAssignment(model.costs);
    model.cheapest = totalCost(model.costs, numbers);
    if (*model.cheapest < best_.cost) best_ = {*model.cheapest, std::move(numbers), model.palette};
  }
}

PaletteFit PaletteFitter::best(std::size_t colour, int forbidden, double below) const {
  if (forbidden < 0) return best_.cost < below ? best_ : PaletteFit{};
  PaletteFit best;
  for (const Model& model : models_) {
    // Keeping a colour off a number costs more.
    const double limit = std::min(best.cost, below);
    if (model.bound >= limit || cheapest(model) >= limit) continue;
    // Nor can it come below the colours on their cheapest numbers, this one off its own.
    double bound = 0;
    for (std::size_t i = 0; i < model.least.size(); ++i) {
      double least = model.least[i];
      if (i == colour && model.costs[i][forbidden] <= least) {
        least = kNoNumber;
        for (int n = 0; n < 16; ++n)
          if (n != forbidden) least = std::min(least, model.costs[i][n]);
      }
      bound += least;
    }
    if (bound >= best.cost) continue;
    Costs costs = model.costs;
    costs[colour][forbidden] = kNoNumber;
    std::vector<int> numbers = cheapestAssignment(costs);
    const double total = totalCost(costs, numbers);
    if (total < best.cost) best = {total, std::move(numbers), model.palette};
  }
  return best;
}

}  // namespace editor
