#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "converters/charconv/cell_pixels.h"
#include "converters/charconv/charset_conversion.h"

namespace converters {

// The character colour while it is not known yet.
constexpr int kUndeterminedColour = 256;

// One encoded cell: row r in byte r of `rows`, and the working character colour, which is
// kUndeterminedColour or above when no pixel needed the character colour. A cell that holds
// more colours than its mode can show has `fits` false.
struct CellCode {
  std::uint64_t rows = 0;
  int colour = kUndeterminedColour;
  bool multicolour = false;
  bool fits = true;
};

// Inline: these run once per cell of pictures of hundreds of thousands of cells.
namespace cell_encoding {

// The left pixel of each pair (0, 2, 4, 6) of every row, in a cell mask.
constexpr std::uint64_t kLeftPixels = 0x5555555555555555ull;

// The character colour is the index of the first pixel in scan order that needs it; the cell
// fits when every pixel that needs it has that index.
inline void takeColour(const CellPixels& cell, std::uint64_t needing, CellCode& code) {
  if (!needing) return;
  code.colour = cell.pixel(std::countr_zero(needing));
  code.fits = (needing & ~cell.matching(code.colour)) == 0;
}

inline CellCode encodeHires(const CellPixels& cell, const CharsetOptions& options) {
  CellCode code;
  const std::uint64_t ink = ~cell.matching(options.background);
  code.rows = pixels::reverseBitsInBytes(ink);
  takeColour(cell, ink, code);
  return code;
}

// Pairs: 00 background, 01 multicolour 0, 10 multicolour 1, 11 character colour, tested in
// that order; only the left pixel of each pair is read.
inline CellCode encodeMulticolour(const CellPixels& cell, const CharsetOptions& options) {
  CellCode code;
  code.multicolour = true;
  const std::uint64_t background = cell.matching(options.background);
  const std::uint64_t multicolour0 = cell.matching(options.multicolour0) & ~background;
  const std::uint64_t multicolour1 = cell.matching(options.multicolour1) & ~background & ~multicolour0;
  const std::uint64_t own = kLeftPixels & ~(background | multicolour0 | multicolour1);
  // In pixel order the pair of pixel 2k sits in bits 2k (high) and 2k + 1 (low); reversing
  // each byte moves them to bits 7 - 2k and 6 - 2k.
  const std::uint64_t high = (multicolour1 | own) & kLeftPixels, low = (multicolour0 | own) & kLeftPixels;
  code.rows = pixels::reverseBitsInBytes(high | (low << 1));
  takeColour(cell, own, code);
  code.colour |= 8;  // the multicolour flag of the colour attribute
  return code;
}

}  // namespace cell_encoding

// Encodes the cell at (cx, cy), counted in cells.
inline CellCode encodeCell(const SourcePicture& picture, int cx, int cy, const CharsetOptions& options) {
  const size_t stride = static_cast<size_t>(picture.width);
  const CellPixels cell(picture.pixels.data() + 8 * static_cast<size_t>(cy) * stride + 8 * static_cast<size_t>(cx),
                        stride);
  // A cell can be multicolour when both pixels of every horizontal pair are equal.
  if (options.multicolourAllowed && cell.pairsEven()) return cell_encoding::encodeMulticolour(cell, options);
  return cell_encoding::encodeHires(cell, options);
}

// Why a cell that does not fit was refused.
std::string cellFailure(const CellCode& code, int cx, int cy);

}  // namespace converters
