#include "editor/convert/colour_numbering.h"

#include <gtest/gtest.h>

#include <optional>

#include "editor/convert/colour_numbering_vote.h"
#include "editor/data/palette.h"

namespace editor {
namespace {

constexpr gfx::Rgb hex(unsigned value) { return value; }

// A bright, saturated C64 palette that no table holds, with the C64's brightness order.
constexpr std::array<gfx::Rgb, 16> kSaturated = {
    hex(0x000000), hex(0xFFFFFF), hex(0xAF3C58), hex(0x64F0F0), hex(0xAA40F5), hex(0x46C846),
    hex(0x3C28E6), hex(0xF5F550), hex(0xC8641E), hex(0x6E3C00), hex(0xFF8090), hex(0x626262),
    hex(0x949494), hex(0xA0FFA0), hex(0x7878FF), hex(0xC8C8C8)};

// A dark, muted one that no table holds either.
constexpr std::array<gfx::Rgb, 16> kMuted = {
    hex(0x000000), hex(0xFFFFFF), hex(0x753D3D), hex(0x7BB4B4), hex(0x7D4488), hex(0x5C985C),
    hex(0x343383), hex(0xCBCC7C), hex(0x7C552F), hex(0x523E00), hex(0xA76F6F), hex(0x4E4E4E),
    hex(0x767676), hex(0x9FDB9F), hex(0x6D6CBC), hex(0xA3A3A3)};

// The colours of a palette with the given numbers.
std::vector<gfx::Rgb> coloursOf(const std::array<gfx::Rgb, 16>& palette, const std::vector<int>& numbers) {
  std::vector<gfx::Rgb> colours;
  for (int n : numbers) colours.push_back(palette[n]);
  return colours;
}

// A palette moved off its published values by a few units per channel, as a 16-bit picture
// or a rounding converter leaves it.
std::array<gfx::Rgb, 16> offBy(const std::array<gfx::Rgb, 16>& palette, int delta) {
  std::array<gfx::Rgb, 16> moved{};
  for (int n = 0; n < 16; ++n) {
    // Odd numbers get brighter and even ones darker, so neighbours can move towards each other:
    // with a delta of 3, the saturated greys 11 and 12 go from 0x62 and 0x94 to 0x65 and 0x91.
    // Clamping keeps black and white in range.
    const auto move = [&](int channel) { return std::clamp(channel + (n % 2 ? delta : -delta), 0, 255); };
    moved[n] = gfx::rgb(move(gfx::red(palette[n])), move(gfx::green(palette[n])), move(gfx::blue(palette[n])));
  }
  return moved;
}

std::vector<int> numbersOf(const ColourNumbering& numbering, const std::vector<gfx::Rgb>& colours) {
  std::vector<int> numbers;
  // A colour without a number becomes -1, so the comparison fails and shows it, where at() alone
  // would throw.
  for (gfx::Rgb c : colours) numbers.push_back(numbering.numbers.count(c) ? numbering.numbers.at(c) : -1);
  return numbers;
}

const std::vector<int> kAll = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

TEST(ColourNumbering, EveryKnownPaletteMovedOffItsValuesKeepsItsNumbers) {
  std::vector<std::pair<std::string, std::array<gfx::Rgb, 16>>> palettes{{"editor", c64Palette},
                                                                           {"saturated", kSaturated}};
  for (const PublishedPalette& p : publishedPalettes()) palettes.emplace_back(p.name, p.colours);
  for (const auto& [name, palette] : palettes) {
    // With all sixteen colours present each number is used exactly once, so a wrong result can
    // only be an exchange between colours.
    const auto colours = coloursOf(offBy(palette, 3), kAll);
    const ColourNumbering numbering = numberByStructure(colours);
    EXPECT_EQ(numbering.error, "") << name;
    EXPECT_EQ(numbersOf(numbering, colours), kAll) << name;
  }
}

TEST(ColourNumbering, PicturesOfAFewColoursGetTheirTrueNumbersOrAreRefused) {
  // Frames of one animation use different colours; none may get a wrong number. All of a
  // picture's colours come from one palette, so a grey and a colour on the same brightness
  // level tell each other apart; a lone grey or a hue whose neighbours are missing cannot be
  // told and is refused with both candidates.
  const struct {
    const std::array<gfx::Rgb, 16>& palette;
    std::vector<int> frame;
    const char* refusal;  // nothing: numbered
  } frames[] = {
      {kSaturated, {0, 1, 11, 12, 2, 4}, nullptr},
      {kSaturated, {0, 11, 12, 4}, nullptr},
      {kSaturated, {0, 2, 11, 4, 12, 15, 1}, nullptr},
      {kSaturated, {6, 14, 0, 1}, nullptr},
      {kSaturated, {0, 2, 10, 1}, nullptr},
      {kSaturated, {0, 9, 8, 7}, nullptr},
      {kSaturated, {0, 5, 13, 1}, nullptr},
      {kSaturated, {0, 11, 12, 15, 1}, nullptr},
      {kSaturated, {0, 2, 11, 15, 1}, nullptr},
      {kSaturated, {0, 2, 5, 11, 1, 7}, nullptr},
      {kMuted, {0, 3, 11, 2}, nullptr},
      {kMuted, {0, 7, 2}, nullptr},
      {kMuted, {0, 4, 14, 3, 1, 6}, nullptr},
      {kMuted, {0, 11, 12, 15, 1, 10}, nullptr},
      {kMuted, {2, 3, 5, 8, 9, 10, 11, 12, 14}, nullptr},
      // A purple beside a cyan: turning every hue cannot make it a light blue.
      {kMuted, {0, 3, 4, 1}, nullptr},
      // A red that is red in every known palette, beside black and white.
      {kMuted, {0, 1, 2}, nullptr},
      {kSaturated, {0, 1, 4}, nullptr},
      // A dark palette darkened further would make these a level lower.
      {kSaturated, {0, 3, 6, 11}, nullptr},
      {kSaturated, {0, 3, 4}, "ERROR: Cannot tell whether #AA40F5 is C64 colour 4 or 14; choose the palette\r"},
      {kSaturated, {0, 3, 12}, "ERROR: Cannot tell whether #949494 is C64 colour 12 or 15; choose the palette\r"},
      {kSaturated, {1, 3, 11, 14}, "ERROR: Cannot tell whether #626262 is C64 colour 11 or 12; choose the palette\r"},
      {kSaturated, {0, 11, 1}, "ERROR: Cannot tell whether #626262 is C64 colour 11 or 12; choose the palette\r"},
      {kSaturated, {0, 12, 1}, "ERROR: Cannot tell whether #949494 is C64 colour 12 or 15; choose the palette\r"},
      {kSaturated, {0, 2, 11, 1}, "ERROR: Cannot tell whether #AF3C58 is C64 colour 2 or 10; choose the palette\r"},
      {kSaturated, {0, 11, 3, 7, 1}, "ERROR: Cannot tell whether #626262 is C64 colour 11 or 12; choose the palette\r"},
      {kMuted, {0, 13}, "ERROR: Cannot tell whether #9FDB9F is C64 colour 5 or 13; choose the palette\r"},
  };
  for (const auto& f : frames) {
    const auto colours = coloursOf(f.palette, f.frame);
    const ColourNumbering numbering = numberByStructure(colours);
    std::string shown = &f.palette == &kMuted ? "muted " : "saturated ";
    for (int n : f.frame) shown += std::to_string(n) + " ";
    if (f.refusal) {
      EXPECT_EQ(numbering.error, f.refusal) << shown;
      EXPECT_TRUE(numbering.numbers.empty()) << shown;
    } else {
      EXPECT_EQ(numbering.error, "") << shown;
      EXPECT_EQ(numbersOf(numbering, colours), f.frame) << shown;
    }
  }
  const auto colours = coloursOf(kSaturated, {0, 1, 11, 12, 2, 4});
  EXPECT_EQ(numberByStructure(colours).note,
            "Image colours numbered by the C64's colour structure (closest to cjam): #000000 0, #FFFFFF 1, #AF3C58 2, "
            "#AA40F5 4, #626262 11, #949494 12\r");
}

TEST(ColourNumbering, EveryKnownPaletteGivesAHueItsNumberOnlyWhereAllClearlyAgree) {
  const struct {
    gfx::Rgb colour;
    std::optional<int> number;
  } cases[] = {
      {kMuted[2], 2},               // a dark red: far below every light red
      {kMuted[6], 6},               // a dark blue
      {kMuted[13], std::nullopt},   // a light green as bright as the brightest palettes' green
      {kSaturated[2], std::nullopt},  // a red as bright as the darkest palettes' light red
      {kMuted[11], std::nullopt},   // a grey's number depends on its palette's brightness
      {hex(0x905F25), std::nullopt},  // an orange some palettes clearly take for a brown
      {hex(0xD5DF7C), std::nullopt},  // a yellow everywhere, but one palette comes close to a light green
  };
  for (const auto& c : cases) EXPECT_EQ(numberEveryPaletteGives(c.colour), c.number) << std::hex << c.colour;
}

TEST(ColourNumbering, SixGreysOrSeventeenColoursCannotBeNumbered) {
  // Equal channels make all six colours grey, and there are just five grey numbers, so the sixth
  // finds none left.
  EXPECT_EQ(numberByStructure({hex(0x000000), hex(0x202020), hex(0x404040), hex(0x808080), hex(0xC0C0C0),
                               hex(0xFFFFFF)})
                .error,
            "ERROR: The image's colours cannot all be C64 colours (more than 5 greys or 11 hues)\r");
  std::vector<gfx::Rgb> many(kSaturated.begin(), kSaturated.end());
  // The count is checked before any colour is compared, so the seventeenth colour gets its own
  // message whatever its value.
  many.push_back(hex(0x123456));
  EXPECT_EQ(numberByStructure(many).error, "ERROR: The image has more than 16 colours\r");
}

TEST(ColourNumbering, AChosenPaletteGivesEveryFrameTheSameNumbers) {
  // The index depends on the order of the published table; the name check makes a reordering fail
  // here and not in the numbers below.
  const PublishedPalette& colodore = publishedPalettes()[3];
  ASSERT_EQ(std::string(colodore.name), "Colodore");
  // Through a palette each colour is numbered by its own distance, whatever else is in the frame.
  // So #626262 gets the same number in both frames, and that number is 12 although it was drawn as
  // 11.
  const ColourNumbering first = numberThroughPalette(coloursOf(kSaturated, {0, 11, 12, 1}), colodore);
  const ColourNumbering second = numberThroughPalette(coloursOf(kSaturated, {0, 11, 4}), colodore);
  ASSERT_EQ(first.error, "");
  ASSERT_EQ(second.error, "");
  EXPECT_EQ(first.numbers.at(kSaturated[11]), second.numbers.at(kSaturated[11]));
  EXPECT_EQ(first.note, "Image colours read through the Colodore palette: #000000 0, #FFFFFF 1, #626262 12, #949494 15\r");
  // Both near-whites are closest to entry 1; the first one takes it and the second causes the
  // refusal, so the text names them in input order.
  EXPECT_EQ(numberThroughPalette({hex(0xFAFAFA), hex(0xFCFBFA)}, colodore).error,
            "ERROR: Colours #FAFAFA and #FCFBFA would both become C64 colour 1\r");
}

}  // namespace
}  // namespace editor
