/*
 * Gives a picture's colours their C64 numbers, either by fitting all of them together to models of
 * the colour structure or by taking the nearest entry of one published palette. The structural way
 * answers only when every colour is told clearly enough and the independent rules do not
 * contradict the fit; the palette way only when no two colours land on one number. A refusal is an
 * ordinary result with its error text set. The remaining functions offer both ways as choices or
 * questions and lead an answer back to them.
 */
#include "editor/convert/colour_numbering.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "editor/convert/colour_numbering_fit.h"
#include "editor/convert/colour_numbering_order.h"
#include "editor/convert/colour_numbering_vote.h"
#include "editor/convert/perceptual_colour.h"

namespace editor {
namespace {

// A second numbering this close to the best is a tie; a grey, told by its brightness alone
// (which the fitted curve bends), needs a wider margin.
constexpr double kCloseCall = 3.0;
constexpr double kGreyCloseCall = 6.0;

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
  // Keyed by number to sort the listing, so the numbers must be distinct: of two colours with one
  // number only the last visited would be listed.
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

// A model's best numbering, and for each colour it cannot tell the number that comes within a
// close call of the best when the colour is kept off its own.
struct Rival {
  int number;
  double gap;  // how much more that numbering costs
};
// The rivals run parallel to the colours given to judge; an empty entry means that the model tells
// that colour clearly.
struct Judgement {
  PaletteFit best;
  std::vector<std::optional<Rival>> rivals;  // per colour
  // The cost has to be tested too, because a model that found no numbering has no rivals either.
  bool clear() const {
    return best.cost < kNoNumber && std::none_of(rivals.begin(), rivals.end(), [](const auto& r) { return r.has_value(); });
  }
};

// Solves the model once for the best numbering, then once more per colour with that colour barred
// from its best number. With a best cost of 10, a second numbering at 12.5 makes a rival for any
// colour, while one at 14 does so only for a grey, whose margin is 6 instead of 3.
Judgement judge(const NumberingModel& model, const std::vector<gfx::Rgb>& colours) {
  Judgement judgement{model.best(), std::vector<std::optional<Rival>>(colours.size())};
  if (judgement.best.cost >= kNoNumber) return judgement;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const double closeCall = isGrey(toLab(colours[i])) ? kGreyCloseCall : kCloseCall;
    const PaletteFit other = model.best(i, judgement.best.numbers[i], judgement.best.cost + closeCall);
    if (other.cost - judgement.best.cost < closeCall)
      judgement.rivals[i] = Rival{other.numbers[i], other.cost - judgement.best.cost};
  }
  return judgement;
}

}  // namespace

ColourNumbering numberByStructure(const std::vector<gfx::Rgb>& colours) {
  if (colours.size() > 16) return refused("ERROR: The image has more than 16 colours\r");
  const Judgement fit = judge(PaletteFitter(colours), colours);
  if (fit.best.cost >= kNoNumber)
    return refused("ERROR: The image's colours cannot all be C64 colours (more than 5 greys or 11 hues)\r");
  const std::vector<int>& numbers = fit.best.numbers;
  // Names the smaller number first, whichever of the two the fit chose.
  const auto cannotTell = [&](std::size_t i, int other) {
    const int a = numbers[i], b = other;
    return refused(std::string("ERROR: Cannot tell whether ") + hexColour(colours[i]) + " is C64 colour " +
                   std::to_string(std::min(a, b)) + " or " + std::to_string(std::max(a, b)) + "; choose the palette\r");
  };

  // The other rules, where they are sure, must not contradict the fit...
  const Judgement inOrder = judge(LevelOrderFitter(colours), colours);
  // One rival anywhere, or no numbering at all, silences the level order for every colour, not
  // just for the doubtful one.
  const bool orderSure = inOrder.clear();
  std::vector<std::optional<int>> everyPalette(colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) {
    if (orderSure && inOrder.best.numbers[i] != numbers[i]) return cannotTell(i, inOrder.best.numbers[i]);
    everyPalette[i] = numberEveryPaletteGives(colours[i]);
    if (everyPalette[i] && *everyPalette[i] != numbers[i]) return cannotTell(i, *everyPalette[i]);
  }
  // ...and each colour the fit cannot tell needs one of them; the closest call is named. A
  // grey is told by its brightness alone, which only the fit weighs against the other colours.
  std::optional<std::size_t> untold;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    // The loop above has returned on any contradiction, so a sure level order or a number every
    // palette gives agrees with the fit here and can settle a hue's close call. It cannot settle a
    // grey's.
    const bool told = !fit.rivals[i] || (!isGrey(toLab(colours[i])) && (orderSure || everyPalette[i]));
    // Gaps of 2.5 and 1.2 name the colour with 1.2; among equal gaps the earlier colour stays.
    if (!told && (!untold || fit.rivals[i]->gap < fit.rivals[*untold]->gap)) untold = i;
  }
  if (untold) return cannotTell(*untold, fit.rivals[*untold]->number);

  ColourNumbering result;
  for (std::size_t i = 0; i < colours.size(); ++i) result.numbers[colours[i]] = numbers[i];
  result.note = listing(std::string(kStructureLead) + " (closest to " + fit.best.palette + "):", result.numbers);
  return result;
}

// Takes each colour on its own, by straight distance in Lab space, with no limit on how far the
// nearest entry may be. Unlike the structural way it never weighs alternatives: a clash refuses
// the whole palette instead of moving one colour to its second nearest.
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
      // Strictly less, so of two equally near entries the lower number wins.
      if (distance < nearestDistance) {
        nearest = n;
        nearestDistance = distance;
      }
    }
    // A failed emplace leaves the first colour in place, which lets the message name both.
    if (const auto [other, fresh] = taken.emplace(nearest, colour); !fresh)
      return refused(std::string("ERROR: Colours ") + hexColour(other->second) + " and " + hexColour(colour) +
                     " would both become C64 colour " + std::to_string(nearest) + "\r");
    result.numbers[colour] = nearest;
  }
  result.note = listing(std::string("Image colours read through the ") + palette.name + " palette:", result.numbers);
  return result;
}

// The structural numbering comes first when it succeeded, then the palettes in their published
// order. Those that refuse are left out, so the list can be empty.
std::vector<NumberingChoice> numberingChoices(const std::vector<gfx::Rgb>& colours, const ColourNumbering& structure) {
  std::vector<NumberingChoice> choices;
  if (structure.error.empty())
    choices.push_back({std::string("C64 colour structure: ") + pairs(structure.numbers, " -> "), kStructureAnswer, structure});
  for (const PublishedPalette& palette : publishedPalettes()) {
    ColourNumbering numbering = numberThroughPalette(colours, palette);
    // The braces are evaluated left to right, so the label is built from the numbers before the
    // numbering is moved away.
    if (numbering.error.empty())
      choices.push_back({std::string(palette.name) + ": " + pairs(numbering.numbers, " -> "), palette.name, std::move(numbering)});
  }
  return choices;
}

std::string numberingChoiceQuestion(const ColourNumbering& structure) {
  constexpr std::string_view kLead = "ERROR: ";
  std::string question = "The image's colours are in no known C64 palette. ";
  if (structure.error.empty()) return question + "Number them by the C64's colour structure or read them through a palette:";
  // Strips the message framing so the reason reads as part of the question: "ERROR: The image has
  // more than 16 colours\r" ends it as "The image has more than 16 colours:".
  std::string_view reason = structure.error;
  if (reason.starts_with(kLead)) reason.remove_prefix(kLead.size());
  if (reason.ends_with('\r')) reason.remove_suffix(1);
  return question.append(reason) + ":";
}

std::string paletteQuestion() {
  return std::string("The image's colours are in no known C64 palette. Number them by the C64's colour structure (") +
         kStructureAnswer + "), or read them through one palette (" + publishedPaletteNames() + ")?";
}

// Nothing means that the answer names neither way; a recognised answer can still bring back a
// refusal in the result's error.
std::optional<ColourNumbering> numberAsAnswered(const std::vector<gfx::Rgb>& colours, std::string_view answer) {
  if (answer == kStructureAnswer) return numberByStructure(colours);
  if (const PublishedPalette* palette = findPublishedPalette(answer)) return numberThroughPalette(colours, *palette);
  return std::nullopt;
}

}  // namespace editor
