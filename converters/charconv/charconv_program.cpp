/*
 * Describes the character set converter as data: its texts, window layout, command line options
 * and the function that converts a picture. The check boxes and colour choosers in the layout and
 * the batch options refer to the same settings, so both ways of running it end in one Settings
 * object. The conversion function turns that object into CharsetOptions and passes it to
 * convertCharset.
 */
#include "converters/charconv/charconv_program.h"

namespace converters {

// The mode box means hi-res only, so its value is inverted to say whether multicolour is allowed.
// The values are matched by position: reordering the fields of CharsetOptions would silently swap
// flags or colours. Colours 0, 1 and 2 are background, multicolour 0 and multicolour 1.
CharsetOptions charsetOptions(const Settings& settings) {
  return {!settings.ticked[kModeBox], settings.ticked[kColoursBox], settings.ticked[kSkipBox],
          settings.colours[0],        settings.colours[1],          settings.colours[2]};
}

const ConverterProgram& charconvProgram() {
  using Kind = Element::Kind;
  // Built on the first call and shared by later ones, so the returned reference stays valid while
  // the program runs. The initial values given to the boxes and choosers should agree with the
  // defaults in CharsetOptions, since tests of the conversion start from those.
  static const ConverterProgram program{
      "charconv",
      "Vintrix .BMP -> C64 Charset Converter V1.00",
      "Converts an uncompressed 256-colour BMP picture into a C64 character set.",
      {"Error! Not a .BMP format image!\r", "Error! Must be 256 colour image!\r",
       "Error! Image must not have compression!\r"},
      {"Vintrix .BMP->C64 Charset Converter V1.00",
       330,
       200,
       {350, 325},
       {
           {Kind::CheckBox, kModeBox, {30, 30, 20, 20}, "", 0},
           {Kind::CheckBox, kColoursBox, {30, 60, 20, 20}, "", 0},
           {Kind::CheckBox, kSkipBox, {30, 90, 20, 20}, "", 1},
           {Kind::Label, 3, {50, 30, 90, 20}, "Hi-res only?"},
           {Kind::Label, 4, {50, 60, 120, 20}, "Save char colour list?"},
           {Kind::Label, 5, {50, 90, 120, 20}, "Skip duplicate chars?"},
           {Kind::Label, 6, {190, 20, 70, 20}, "Background:"},
           {Kind::Label, 7, {190, 70, 130, 20}, "Multicolour 0:"},
           {Kind::Label, 8, {190, 120, 100, 20}, "Multicolour 1:"},
           {Kind::Button, kConvertButton, {20, 120, 130, 40}, "Convert"},
           {Kind::ColourChooser, kFirstChooser, {190, 40, 100, 20}, "", 0},
           {Kind::ColourChooser, kFirstChooser + 1, {190, 90, 100, 20}, "", 1},
           {Kind::ColourChooser, kFirstChooser + 2, {190, 140, 100, 20}, "", 2},
           {Kind::Link, kAboutLink, {280, 180, 50, 20}, "About"},
       },
       false},
      {{
           {"--hires", kModeBox, true, "hi-res characters only (\"Hi-res only?\" ticked)"},
           {"--multicolour", kModeBox, false, "cells whose pixel pairs are even become multicolour"},
           {"--colours", kColoursBox, true, "also save the colour list, one byte per character"},
           {"--no-colours", kColoursBox, false, "save no colour list"},
           {"--skip-duplicates", kSkipBox, true, "store equal characters once"},
           {"--keep-duplicates", kSkipBox, false, "store a character for every cell"},
       },
       {
           {"--background", 0, "the background colour"},
           {"--multicolour0", 1, "the multicolour 0 colour"},
           {"--multicolour1", 2, "the multicolour 1 colour"},
       },
       "character file (default SOURCE_chars.bin)",
       "colour list file (default SOURCE_colours.bin)"},
      [](const SourcePicture& picture, const Settings& settings) {
        // The settings are translated at each conversion, so changes made in the window between
        // two conversions take effect.
        return convertCharset(picture, charsetOptions(settings));
      }};
  return program;
}

}  // namespace converters
