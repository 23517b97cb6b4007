#include "editor/convert/cell_conversion.h"

#include "editor/data/palette.h"

namespace editor {
namespace {

constexpr int kUndetermined = 256;

std::string at(const char* phrase, int cx, int cy) {
  return phrase + std::to_string(8 * cx) + "," + std::to_string(8 * cy);
}

bool allPairsEqual(const gfx::Image& picture, int x0, int y0) {
  for (int r = 0; r < 8; ++r)
    for (int k = 0; k < 4; ++k)
      if (picture.pixel(x0 + 2 * k, y0 + r) != picture.pixel(x0 + 2 * k + 1, y0 + r)) return false;
  return true;
}

CellResult encodeHiRes(const gfx::Image& picture, int cx, int cy, const SharedColours& shared) {
  CellResult result;
  int colour = kUndetermined;
  for (int r = 0; r < 8; ++r) {
    int byte = 0;
    for (int c = 0; c < 8; ++c) {
      const std::optional<int> pixel = findPaletteColour(picture.pixel(8 * cx + c, 8 * cy + r));
      if (!pixel) return {.error = at("Non-C64 colour at ", cx, cy)};
      if (*pixel == shared.background) continue;
      // In a mixed set, bit 3 of the attribute would make the character multicolour.
      if (!shared.hiResOnly && *pixel > 7) return {.error = at("Invalid attribute colour at ", cx, cy)};
      if (colour != kUndetermined && colour != *pixel)
        return {.error = at("Too many colours for hi-res character at coords ", cx, cy)};
      byte |= 128 >> c;
      colour = *pixel;
    }
    result.bytes[r] = static_cast<std::uint8_t>(byte);
  }
  result.colourFixed = colour != kUndetermined;
  result.attribute = static_cast<std::uint8_t>(colour & 255);
  return result;
}

CellResult encodeMulticolour(const gfx::Image& picture, int cx, int cy, const SharedColours& shared) {
  CellResult result;
  result.multicolour = true;
  int colour = kUndetermined;
  for (int r = 0; r < 8; ++r) {
    int byte = 0;
    for (int k = 0; k < 4; ++k) {
      const std::optional<int> pixel = findPaletteColour(picture.pixel(8 * cx + 2 * k, 8 * cy + r));
      if (!pixel) return {.error = at("Non-C64 colour at ", cx, cy)};
      int pair;
      if (*pixel == shared.background) {
        pair = 0;
      } else if (*pixel == shared.multicolour0) {
        pair = 1;
      } else if (*pixel == shared.multicolour1) {
        pair = 2;
      } else {
        if (*pixel > 7) return {.error = at("Invalid attribute colour at ", cx, cy)};
        if (colour != kUndetermined && colour != *pixel)
          return {.error = at("Too many colours for multi-colour character at ", cx, cy)};
        pair = 3;
        colour = *pixel;
      }
      byte |= pair << (6 - 2 * k);
    }
    result.bytes[r] = static_cast<std::uint8_t>(byte);
  }
  result.colourFixed = colour != kUndetermined;
  result.attribute = static_cast<std::uint8_t>((colour | 8) & 255);
  return result;
}

}  // namespace

std::optional<int> findPaletteColour(gfx::Rgb colour) {
  for (int n = 0; n < 16; ++n)
    if (c64Palette[n] == colour) return n;
  return std::nullopt;
}

CellResult convertCell(const gfx::Image& picture, int cx, int cy, const SharedColours& colours) {
  if (!colours.hiResOnly && allPairsEqual(picture, 8 * cx, 8 * cy)) return encodeMulticolour(picture, cx, cy, colours);
  return encodeHiRes(picture, cx, cy, colours);
}

}  // namespace editor
