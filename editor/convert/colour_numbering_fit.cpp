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

// A palette's brightness L* bent by a curve and a knee.
double bent(double l, double curve, double knee) {
  const double t = std::pow(std::clamp(l, 0.0, 100.0) / 100.0, curve);
  return 100.0 * (1.0 - std::pow(1.0 - t, knee));
}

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
  const int rows = static_cast<int>(cost.size()), columns = 16;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  std::vector<double> u(rows + 1), v(columns + 1);
  std::vector<int> rowOf(columns + 1, 0), way(columns + 1, 0);  // 1-based; column 0 is the start
  for (int row = 1; row <= rows; ++row) {
    rowOf[0] = row;
    int column = 0;
    std::vector<double> least(columns + 1, kInfinity);
    std::vector<bool> used(columns + 1, false);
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

PaletteFitter::Model PaletteFitter::model(const std::vector<CostedColour>& colours, const KnownPalette& palette,
                                           const std::array<double, 16>& levels, double turn) {
  Model model{palette.name, Costs(colours.size()), 0};
  for (int n = 0; n < 16; ++n)
    for (std::size_t i = 0; i < colours.size(); ++i)
      model.costs[i][n] = numberCost(colours[i], n, levels[n], palette.hues[n] + turn);
  model.cheapest = totalCost(model.costs, cheapestAssignment(model.costs));
  return model;
}

PaletteFitter::PaletteFitter(const std::vector<gfx::Rgb>& colours) {
  std::vector<CostedColour> lab;
  for (gfx::Rgb colour : colours) lab.emplace_back(toLab(colour));
  for (const KnownPalette& palette : knownPalettes())
    for (double curve = kLowestCurve; curve < kHighestCurve + kCurveStep / 2; curve += kCurveStep)
      for (double knee : kKnees) {
        std::array<double, 16> levels;
        for (int n = 0; n < 16; ++n) levels[n] = bent(palette.colours[n].l, curve, knee);
        if (!withinKnownLevels(levels)) continue;
        for (double turn = -kMostTurn; turn < kMostTurn + kTurnStep / 2; turn += kTurnStep)
          models_.push_back(model(lab, palette, levels, turn));
      }
}

PaletteFit PaletteFitter::best(std::size_t colour, int forbidden, double below) const {
  PaletteFit best;
  for (const Model& model : models_) {
    if (model.cheapest >= std::min(best.cost, below)) continue;  // keeping a colour off a number costs more
    Costs costs = model.costs;
    if (forbidden >= 0) costs[colour][forbidden] = kNoNumber;
    std::vector<int> numbers = cheapestAssignment(costs);
    const double total = totalCost(costs, numbers);
    if (total < best.cost) best = {total, std::move(numbers), model.palette};
  }
  return best;
}

}  // namespace editor
