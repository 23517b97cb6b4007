#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/convert/palette_match.h"
#include "editor/convert/published_palettes.h"

namespace editor {

// C64 colour numbers for the colours of a picture in no palette the editor knows exactly.
struct ColourNumbering {
  ColourNumbers numbers;
  std::string note;   // the numbering as the user sees it, one line ending in "\r"
  std::string error;  // "ERROR: ...\r" instead, when there is no numbering
};

// Numbers from the C64's own colour structure rather than from one palette: greys go to the
// five greys and other colours to the hues, no two colours share a number. All of a picture's
// colours are fitted together to a model of one palette (a known palette's brightness levels,
// bent by one curve, and its hues, turned by one angle); the numbering of the model that fits
// best is taken where it is clear. A colour it leaves unclear may still be told, unless it is a
// grey, by the C64's order of brightness levels or by every known palette at once; where one of
// these is sure of another number, or a colour stays unclear, the picture is refused with the
// colour and both its numbers.
ColourNumbering numberByStructure(const std::vector<gfx::Rgb>& colours);

// Each colour to the nearest entry of one palette (brightness counting as the eye sees it);
// refused when two colours would share a number.
ColourNumbering numberThroughPalette(const std::vector<gfx::Rgb>& colours, const PublishedPalette& palette);

// One way to number a picture's colours that the user may choose, as a list shows it:
// "Pepto PAL: #000000 -> 0, #626262 -> 12".
struct NumberingChoice {
  std::string label;
  std::string name;  // the answer that names it: kStructureAnswer or the palette's name
  ColourNumbering numbering;
};
// The numbering by the C64's structure (`structure`, when it is clear), then every published
// palette that gives each colour a number of its own.
std::vector<NumberingChoice> numberingChoices(const std::vector<gfx::Rgb>& colours, const ColourNumbering& structure);
// The question above that list; it says what the structure cannot tell.
std::string numberingChoiceQuestion(const ColourNumbering& structure);

// The question asked for a picture in no known palette, and its answers: "auto" for the
// C64's structure or a published palette's name (any case). Nothing for another answer.
std::string paletteQuestion();
constexpr const char* kStructureAnswer = "auto";
std::optional<ColourNumbering> numberAsAnswered(const std::vector<gfx::Rgb>& colours, std::string_view answer);

}  // namespace editor
