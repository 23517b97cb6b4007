#include "editor/convert/colour_numbering.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "editor/convert/colour_numbering_fit.h"
#include "editor/convert/perceptual_colour.h"

namespace editor {
namespace {

constexpr double kCloseCall = 3.0;  // a second numbering this close to the best is a tie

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

// Each colour and its number, in the order of the numbers.
std::string pairs(const ColourNumbers& numbers, const char* between) {
  std::map<int, gfx::Rgb> byNumber;
  for (const auto& [colour, n] : numbers) byNumber[n] = colour;
  std::string text;
  for (const auto& [n, colour] : byNumber)
    text.append(text.empty() ? "" : ", ").append(hexColour(colour)).append(between).append(std::to_string(n));
  return text;
}

std::string listing(const std::string& lead, const ColourNumbers& numbers) {
  return lead + " " + pairs(numbers, " ") + "\r";
}

constexpr const char* kStructureLead = "Image colours numbered by the C64's colour structure";

}  // namespace

ColourNumbering numberByStructure(const std::vector<gfx::Rgb>& colours) {
  if (colours.size() > 16) return refused("ERROR: The image has more than 16 colours\r");
  const PaletteFitter fitter(colours);
  const PaletteFit best = fitter.best();
  if (best.cost >= PaletteFit::kNone)
    return refused("ERROR: The image's colours cannot all be C64 colours (more than 5 greys or 11 hues)\r");

  // The colour whose second-best number comes closest decides whether the numbering is clear.
  double closest = kCloseCall;
  std::optional<std::pair<std::size_t, int>> tie;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const PaletteFit other = fitter.best(i, best.numbers[i], best.cost + kCloseCall);
    if (other.cost - best.cost < closest) {
      closest = other.cost - best.cost;
      tie = std::make_pair(i, other.numbers[i]);
    }
  }
  if (tie) {
    const int a = best.numbers[tie->first], b = tie->second;
    return refused(std::string("ERROR: Cannot tell whether ") + hexColour(colours[tie->first]) + " is C64 colour " +
                   std::to_string(std::min(a, b)) + " or " + std::to_string(std::max(a, b)) + "; choose the palette\r");
  }
  ColourNumbering result;
  for (std::size_t i = 0; i < colours.size(); ++i) result.numbers[colours[i]] = best.numbers[i];
  result.note = listing(std::string(kStructureLead) + " (closest to " + best.palette + "):", result.numbers);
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
  result.note = listing(std::string("Image colours read through the ") + palette.name + " palette:", result.numbers);
  return result;
}

std::vector<NumberingChoice> numberingChoices(const std::vector<gfx::Rgb>& colours, const ColourNumbering& structure) {
  std::vector<NumberingChoice> choices;
  if (structure.error.empty())
    choices.push_back({std::string("C64 colour structure: ") + pairs(structure.numbers, " -> "), structure});
  for (const PublishedPalette& palette : publishedPalettes()) {
    ColourNumbering numbering = numberThroughPalette(colours, palette);
    if (numbering.error.empty())
      choices.push_back({std::string(palette.name) + ": " + pairs(numbering.numbers, " -> "), std::move(numbering)});
  }
  return choices;
}

std::string numberingChoiceQuestion(const ColourNumbering& structure) {
  constexpr std::string_view kLead = "ERROR: ";
  std::string question = "The image's colours are in no known C64 palette. ";
  if (structure.error.empty()) return question + "Number them by the C64's colour structure or read them through a palette:";
  std::string_view reason = structure.error;
  if (reason.starts_with(kLead)) reason.remove_prefix(kLead.size());
  if (reason.ends_with('\r')) reason.remove_suffix(1);
  return question.append(reason) + ":";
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
