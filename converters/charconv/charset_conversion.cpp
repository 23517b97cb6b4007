#include "converters/charconv/charset_conversion.h"

#include <algorithm>
#include <new>

#include "converters/charconv/cell_encoder.h"
#include "converters/charconv/character_index.h"

namespace converters {
namespace {

constexpr int kMaxCharacters = 256;

}  // namespace

Conversion convertCharset(const SourcePicture& picture, const CharsetOptions& options) {
  Conversion conversion;
  std::vector<std::uint8_t> characters;
  std::vector<std::uint8_t> colours;
  try {
    colours.reserve(kMaxCharacters);
  } catch (const std::bad_alloc&) {
    return quitWith(kColoursBufferFailure);
  }
  try {
    characters.reserve(8 * kMaxCharacters);
  } catch (const std::bad_alloc&) {
    return quitWith(kDestinationBufferFailure);
  }
  CharacterIndex stored;

  // Up to 7 pixel rows at the bottom do not make a whole cell and are left out.
  const int cellsDown = std::max(picture.height / 8, 0), cellsAcross = std::max(picture.width / 8, 0);
  // Row by row from the top, each row from left to right.
  for (int cell = 0; cell < cellsDown * cellsAcross; ++cell) {
    const int cy = cell / cellsAcross, cx = cell % cellsAcross;
    const CellCode code = encodeCell(picture, cx, cy, options);
    if (!code.fits) {
      conversion.notices.push_back("ERROR:" + cellFailure(code, cx, cy) + "\r");
      conversion.outcome = Outcome::Abandoned;
      return conversion;
    }
    const auto colourByte = static_cast<std::uint8_t>(code.colour & 0xFF);

    // With a colour list, equal bytes are a duplicate only under the same colour, unless the
    // cell's own colour was never determined.
    if (options.skipDuplicates) {
      const bool colourMatters = options.saveColours && code.colour < kUndeterminedColour;
      if (colourMatters ? stored.contains(code.rows, colourByte) : stored.contains(code.rows)) continue;
    }
    if (colours.size() == kMaxCharacters) {
      conversion.notices.push_back("WARNING: More than 256 chars - Only 256 will be saved.\r");
      break;
    }
    for (int r = 0; r < 8; ++r) characters.push_back(static_cast<std::uint8_t>(code.rows >> (8 * r)));
    colours.push_back(colourByte);
    stored.add(code.rows, colourByte);
  }

  const size_t count = colours.size();
  conversion.outputs.push_back({OutputFile::Role::Data, " - Save Character Data As..", picture.baseName + "_chars.bin",
                                std::move(characters)});
  if (options.saveColours)
    conversion.outputs.push_back({OutputFile::Role::Colours, " - Save Colour Data As..",
                                  picture.baseName + "_colours.bin", std::move(colours)});
  conversion.summary = "Converted and saved " + std::to_string(count) + " " +
                       (options.multicolourAllowed ? "multicolour" : "hi-res") + " C64 8x8 characters\r";
  return conversion;
}

}  // namespace converters
