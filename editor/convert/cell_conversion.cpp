/*
 * Turns 8 x 8 picture cells into character bytes and a colour attribute in two stages. Pixels are
 * first read as palette numbers without regard to the shared colours, so one reading can be
 * encoded again under another set. Then the cell goes to the hi-res or the multicolour encoder,
 * which stops at the first pixel it cannot express and returns a result holding only an error
 * text.
 */
#include "editor/convert/cell_conversion.h"

#include <algorithm>

#include "editor/data/palette.h"

namespace editor {
namespace {

// Outside the range of colour numbers, so it equals no pixel. Masked to a byte it leaves attribute
// 0 for hi-res, or 8 for multicolour once bit 3 is set.
constexpr int kUndetermined = 256;

std::string at(const char* phrase, int cx, int cy) {
  return phrase + std::to_string(8 * cx) + "," + std::to_string(8 * cy);
}

CellResult encodeHiRes(const CellColours& cell, int cx, int cy, const SharedColours& shared) {
  CellResult result;
  int colour = kUndetermined;
  for (int r = 0; r < 8; ++r) {
    int byte = 0;
    for (int c = 0; c < 8; ++c) {
      const int pixel = cell.colours[r * 8 + c];
      // Must come first: kNoColour is -1, which would pass the range test below and be taken for
      // the character colour.
      if (pixel == CellColours::kNoColour) return {.error = at("Non-C64 colour at ", cx, cy)};
      if (pixel == shared.background) continue;
      // In a mixed set, bit 3 of the attribute would make the character multicolour.
      if (!shared.hiResOnly && pixel > 7) return {.error = at("Invalid attribute colour at ", cx, cy)};
      if (colour != kUndetermined && colour != pixel)
        return {.error = at("Too many colours for hi-res character at coords ", cx, cy)};
      byte |= 128 >> c;
      colour = pixel;
    }
    result.bytes[r] = static_cast<std::uint8_t>(byte);
  }
  result.colourFixed = colour != kUndetermined;
  result.attribute = static_cast<std::uint8_t>(colour & 255);
  return result;
}

CellResult encodeMulticolour(const CellColours& cell, int cx, int cy, const SharedColours& shared) {
  CellResult result;
  result.multicolour = true;
  int colour = kUndetermined;
  for (int r = 0; r < 8; ++r) {
    int byte = 0;
    for (int k = 0; k < 4; ++k) {
      const int pixel = cell.colours[r * 8 + 2 * k];  // the right pixel of the pair is equal
      if (pixel == CellColours::kNoColour) return {.error = at("Non-C64 colour at ", cx, cy)};
      int pair;
      // The order of the tests decides when shared colours coincide: with background and
      // multicolour 0 both 0, a pixel of colour 0 gives pair 00.
      if (pixel == shared.background) {
        pair = 0;
      } else if (pixel == shared.multicolour0) {
        pair = 1;
      } else if (pixel == shared.multicolour1) {
        pair = 2;
      } else {
        // Bit 3 of the attribute marks multicolour, which leaves three bits, 0 to 7, for the
        // cell's own colour.
        if (pixel > 7) return {.error = at("Invalid attribute colour at ", cx, cy)};
        if (colour != kUndetermined && colour != pixel)
          return {.error = at("Too many colours for multi-colour character at ", cx, cy)};
        pair = 3;
        colour = pixel;
      }
      // The leftmost pair lands in bits 7 and 6: pairs 3, 0, 2, 0 give 0xC8.
      byte |= pair << (6 - 2 * k);
    }
    result.bytes[r] = static_cast<std::uint8_t>(byte);
  }
  result.colourFixed = colour != kUndetermined;
  // Own colour 5 becomes attribute 13; a cell that needs no own colour gets 8.
  result.attribute = static_cast<std::uint8_t>((colour | 8) & 255);
  return result;
}

}  // namespace

std::optional<int> findPaletteColour(gfx::Rgb colour) {
  for (int n = 0; n < 16; ++n)
    if (c64Palette[n] == colour) return n;
  return std::nullopt;
}

CellColours cellColours(const gfx::Image& picture, int cx, int cy) {
  CellColours cell;
  cell.pairsEqual = true;
  // Neighbouring pixels mostly share their colour: it is looked up again only where it changes.
  gfx::Rgb known = 0;
  // Looked up before the first pixel so that the number already agrees with the remembered colour;
  // a picture starting with RGB 0 makes no lookup in the loop.
  std::int8_t number = static_cast<std::int8_t>(findPaletteColour(known).value_or(CellColours::kNoColour));
  for (int r = 0; r < 8; ++r) {
    const gfx::Rgb* row = &picture.pixels()[static_cast<std::size_t>(8 * cy + r) * picture.width() + 8 * cx];
    for (int c = 0; c < 8; ++c) {
      if (row[c] != known) {
        known = row[c];
        number = static_cast<std::int8_t>(findPaletteColour(known).value_or(CellColours::kNoColour));
      }
      cell.colours[r * 8 + c] = number;
      if (c % 2 == 1 && row[c] != row[c - 1]) cell.pairsEqual = false;
    }
  }
  return cell;
}

CellResult encodeCell(const CellColours& cell, int cx, int cy, const SharedColours& colours) {
  // The choice is final: a cell of equal pairs that fails as multicolour is not tried again as
  // hi-res.
  if (!colours.hiResOnly && cell.pairsEqual) return encodeMulticolour(cell, cx, cy, colours);
  return encodeHiRes(cell, cx, cy, colours);
}

std::uint16_t reusableAttributes(const CellResult& cell, bool hiResOnly) {
  // A fixed colour leaves one bit: attribute 13 gives 0x2000.
  if (cell.colourFixed) return static_cast<std::uint16_t>(1u << (cell.attribute & 15));
  const bool allBackground = std::all_of(cell.bytes.begin(), cell.bytes.end(), [](std::uint8_t b) { return b == 0; });
  if (hiResOnly || allBackground) return 0xFFFF;
  return cell.multicolour ? 0xFF00 : 0x00FF;
}

CellResult convertCell(const gfx::Image& picture, int cx, int cy, const SharedColours& colours) {
  return encodeCell(cellColours(picture, cx, cy), cx, cy, colours);
}

}  // namespace editor
