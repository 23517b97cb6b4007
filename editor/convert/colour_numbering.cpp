#include "editor/convert/colour_numbering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <numeric>

#include "editor/convert/perceptual_colour.h"
#include "editor/data/palette.h"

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

constexpr double kGreyChroma = 10.0;  // below it a colour counts as grey
constexpr double kHueWeight = 0.5;    // cost of one degree of hue, against one unit of brightness
constexpr double kStepDown = 2.0;     // cost per level of a colour below a darker one
constexpr double kCloseCall = 3.0;    // a second numbering this close to the best is a tie
constexpr double kImpossible = 1e9;

bool isGreyNumber(int n) { return n == 0 || n == 1 || n == 11 || n == 12 || n == 15; }

// The editor's palette and every published one, in L*a*b*.
const std::vector<std::array<LabColour, 16>>& knownPalettes() {
  static const std::vector<std::array<LabColour, 16>> palettes = [] {
    std::vector<std::array<gfx::Rgb, 16>> rgb{c64Palette};
    for (const PublishedPalette& p : publishedPalettes()) rgb.push_back(p.colours);
    std::vector<std::array<LabColour, 16>> lab(rgb.size());
    for (std::size_t i = 0; i < rgb.size(); ++i)
      for (int n = 0; n < 16; ++n) lab[i][n] = toLab(rgb[i][n]);
    return lab;
  }();
  return palettes;
}

using Costs = std::vector<std::array<double, 16>>;  // per colour, darkest first

// How far each colour lies from each number, its brightness first bent by `gamma` (black and
// white stay where they are).
Costs costsAt(const std::vector<LabColour>& colours, double gamma) {
  Costs costs(colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const LabColour& c = colours[i];
    const bool grey = c.chroma() < kGreyChroma;
    const double brightness = 100.0 * std::pow(std::clamp(c.l, 0.0, 100.0) / 100.0, gamma);
    for (int n = 0; n < 16; ++n) {
      costs[i][n] = kImpossible;
      if (grey != isGreyNumber(n)) continue;
      for (const auto& palette : knownPalettes()) {
        double cost = std::fabs(brightness - palette[n].l);
        if (!grey) cost += kHueWeight * hueDifference(c, palette[n]);
        costs[i][n] = std::min(costs[i][n], cost);
      }
    }
  }
  return costs;
}

struct Numbering {
  double cost = kImpossible;
  std::vector<int> numbers;  // per colour, darkest first
};

// The cheapest numbering whose brightness levels do not fall as the colours get brighter, each
// number used once. Published palettes put a few colours a little out of the C64's order, so a
// colour may take a number up to kStepsDown levels below the brightest reached, at a cost.
// Colours are taken darkest first, so only the top levels reached matter.
Numbering cheapestInOrder(const Costs& costs) {
  const std::size_t k = costs.size();
  std::vector<std::array<double, kStates>> cost(k + 1);
  std::vector<std::array<std::pair<int, int>, kStates>> from(k + 1);  // earlier state, number
  for (auto& row : cost) row.fill(kImpossible);
  cost[0][0] = 0;
  for (std::size_t i = 0; i < k; ++i)
    for (int s = 0; s < kStates; ++s) {
      if (cost[i][s] >= kImpossible) continue;
      const int top = s >> kTakenBits, taken = s & ((1 << kTakenBits) - 1);  // 2 bits a level, top first
      for (int level = std::max(top - kStepsDown, 0); level < kLevels; ++level)
        for (int slot = 0; slot < 2; ++slot) {
          const int n = kAtLevel[level][slot];
          if (n < 0) continue;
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
          if (cost[i][s] + step < cost[i + 1][next]) {
            cost[i + 1][next] = cost[i][s] + step;
            from[i + 1][next] = {s, n};
          }
        }
    }
  Numbering best;
  int state = static_cast<int>(std::min_element(cost[k].begin(), cost[k].end()) - cost[k].begin());
  best.cost = cost[k][state];
  if (best.cost >= kImpossible) return best;
  best.numbers.resize(k);
  for (std::size_t i = k; i > 0; --i) {
    best.numbers[i - 1] = from[i][state].second;
    state = from[i][state].first;
  }
  return best;
}

// The cheapest numbering over every brightness scale, with one colour kept off one number.
Numbering cheapest(const std::vector<Costs>& scales, std::size_t colour = 0, int forbidden = -1) {
  Numbering best;
  for (Costs costs : scales) {
    if (forbidden >= 0) costs[colour][forbidden] = kImpossible;
    const Numbering numbering = cheapestInOrder(costs);
    if (numbering.cost < best.cost) best = numbering;
  }
  return best;
}

ColourNumbering refused(std::string error) {
  ColourNumbering result;
  result.error = std::move(error);
  return result;
}

std::string hexColour(gfx::Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour));
  return text;
}

std::string listing(const char* lead, const ColourNumbers& numbers) {
  std::map<int, gfx::Rgb> byNumber;
  for (const auto& [colour, n] : numbers) byNumber[n] = colour;
  std::string text = lead;
  for (const auto& [n, colour] : byNumber)
    text.append(n == byNumber.begin()->first ? " " : ", ").append(hexColour(colour)).append(" ").append(std::to_string(n));
  return text + "\r";
}

}  // namespace

ColourNumbering numberByStructure(const std::vector<gfx::Rgb>& colours) {
  if (colours.size() > 16) return refused("ERROR: The image has more than 16 colours\r");
  std::vector<std::size_t> order(colours.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<LabColour> lab(colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) lab[i] = toLab(colours[i]);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return lab[x].l < lab[y].l; });
  std::vector<LabColour> sorted;
  for (std::size_t i : order) sorted.push_back(lab[i]);

  std::vector<Costs> scales;
  for (double gamma = 0.6; gamma < 1.65; gamma += 0.1) scales.push_back(costsAt(sorted, gamma));
  const Numbering best = cheapest(scales);
  if (best.cost >= kImpossible)
    return refused("ERROR: The image's colours cannot all be C64 colours (more than 5 greys or 11 hues)\r");

  // The colour whose second-best number comes closest decides whether the numbering is clear.
  double closest = kCloseCall;
  std::optional<std::pair<std::size_t, int>> tie;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const Numbering other = cheapest(scales, i, best.numbers[i]);
    if (other.cost - best.cost < closest) {
      closest = other.cost - best.cost;
      tie = std::make_pair(i, other.numbers[i]);
    }
  }
  if (tie) {
    const int a = best.numbers[tie->first], b = tie->second;
    return refused(std::string("ERROR: Cannot tell whether ") + hexColour(colours[order[tie->first]]) +
                   " is C64 colour " + std::to_string(std::min(a, b)) + " or " + std::to_string(std::max(a, b)) +
                   "; choose the palette\r");
  }
  ColourNumbering result;
  for (std::size_t i = 0; i < sorted.size(); ++i) result.numbers[colours[order[i]]] = best.numbers[i];
  result.note = listing("Image colours numbered by the C64's colour structure:", result.numbers);
  return result;
}

ColourNumbering numberThroughPalette(const std::vector<gfx::Rgb>& colours, const PublishedPalette& palette) {
  ColourNumbering result;
  std::map<int, gfx::Rgb> taken;
  for (gfx::Rgb colour : colours) {
    const LabColour c = toLab(colour);
    int nearest = 0;
    double nearestDistance = std::numeric_limits<double>::max();
    for (int n = 0; n < 16; ++n) {
      const LabColour p = toLab(palette.colours[n]);
      const double distance = std::hypot(c.l - p.l, c.a - p.a, c.b - p.b);
      if (distance < nearestDistance) {
        nearest = n;
        nearestDistance = distance;
      }
    }
    if (const auto [other, fresh] = taken.emplace(nearest, colour); !fresh)
      return refused(std::string("ERROR: Colours ") + hexColour(other->second) + " and " + hexColour(colour) +
                     " would both become C64 colour " + std::to_string(nearest) + "\r");
    result.numbers[colour] = nearest;
  }
  result.note = listing((std::string("Image colours read through the ") + palette.name + " palette:").c_str(),
                        result.numbers);
  return result;
}

std::string paletteQuestion() {
  return std::string("The image's colours are in no known C64 palette. Number them by the C64's colour structure (") +
         kStructureAnswer + "), or read them through one palette (" + publishedPaletteNames() + ")?";
}

std::optional<ColourNumbering> numberAsAnswered(const std::vector<gfx::Rgb>& colours, std::string_view answer) {
  if (answer == kStructureAnswer) return numberByStructure(colours);
  if (const PublishedPalette* palette = findPublishedPalette(answer)) return numberThroughPalette(colours, *palette);
  return std::nullopt;
}

}  // namespace editor
