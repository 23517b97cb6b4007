/*
 * Describes the sprite converter as one table of data plus a conversion function, which the window
 * and the batch run both use. Check boxes and batch switches name the same box ids, and colour
 * choosers and colour options share the same three colour slots. Either way of running fills a
 * Settings value, which is turned into sprite options just before the conversion.
 */
#include "converters/spriteconv/spriteconv_program.h"

namespace converters {

// The values are passed by position, so their order has to follow SpriteOptions. Swapping two
// boxes or two colours would still compile. Colour slots 0, 1 and 2 are transparent, multicolour 0
// and multicolour 1.
SpriteOptions spriteOptions(const Settings& settings) {
  return {settings.ticked[kModeBox], settings.ticked[kColoursBox], settings.ticked[kSkipBox],
          settings.colours[0],       settings.colours[1],          settings.colours[2]};
}

const ConverterProgram& spriteconvProgram() {
  using Kind = Element::Kind;
  // Built once, on the first call, so the returned reference stays valid until the program ends.
  // The number after a colour option is its slot: "--multicolour1 3" puts 3 into slot 2, as
  // choosing 3 in the third chooser does.
  static const ConverterProgram program{
      "spriteconv",
      "Vintrix .BMP -> C64 Sprites Converter V1.01",
      "Converts an uncompressed 256-colour BMP picture into C64 sprite blocks of 24x21 pixels.",
      {"Error! Not a .BMP format file\r", "Error! Must be 256 colour pic!\r", "Error! Pic must have no compression!\r"},
      {"Vintrix .BMP->C64 Sprites Converter V1.01",
       310,
       200,
       {350, 325},
       {
           {Kind::CheckBox, kModeBox, {20, 30, 20, 20}, "", 1},
           {Kind::CheckBox, kColoursBox, {20, 60, 20, 20}, "", 1},
           {Kind::CheckBox, kSkipBox, {20, 90, 20, 20}, "", 1},
           {Kind::Label, 3, {40, 30, 90, 20}, "Multicolour mode?"},
           {Kind::Label, 4, {40, 60, 120, 20}, "Save colours?"},
           {Kind::Label, 5, {40, 90, 120, 20}, "Skip empty sprites?"},
           {Kind::Label, 6, {180, 20, 70, 20}, "Transparent:"},
           {Kind::Label, 7, {180, 70, 130, 20}, "Multicolour 0:"},
           {Kind::Label, 8, {180, 120, 100, 20}, "Multicolour 1:"},
           {Kind::Button, kConvertButton, {10, 120, 130, 40}, "Convert"},
           {Kind::ColourChooser, kFirstChooser, {180, 40, 100, 20}, "", 0},
           {Kind::ColourChooser, kFirstChooser + 1, {180, 90, 100, 20}, "", 1},
           {Kind::ColourChooser, kFirstChooser + 2, {180, 140, 100, 20}, "", 2},
           {Kind::Link, kAboutLink, {270, 180, 50, 20}, "About"},
       },
       true},
      {{
           {"--hires", kModeBox, false, "hi-res sprites (\"Multicolour mode?\" not ticked)"},
           {"--multicolour", kModeBox, true, "multicolour sprites"},
           {"--colours", kColoursBox, true, "also save the colour list, one byte per sprite"},
           {"--no-colours", kColoursBox, false, "save no colour list"},
           {"--skip-empty", kSkipBox, true, "leave out sprites without a visible pixel"},
           {"--keep-empty", kSkipBox, false, "store every sprite"},
       },
       {
           {"--transparent", 0, "the transparent colour"},
           {"--multicolour0", 1, "the multicolour 0 colour"},
           {"--multicolour1", 2, "the multicolour 1 colour"},
       },
       "sprite file (default SOURCE_c64_sprites.bin)",
       "colour list file (default SOURCE_colours.bin)"},
      [](const SourcePicture& picture, const Settings& settings) {
        // Captures nothing, so the result depends on the picture and the settings alone.
        return convertSprites(picture, spriteOptions(settings));
      }};
  return program;
}

}  // namespace converters
