#include "converters/charconv/cell_encoder.h"

namespace converters {
namespace {

std::string cellPosition(int cx, int cy) { return std::to_string(8 * cx) + "," + std::to_string(8 * cy); }

// A cell can be multicolour when both pixels of every horizontal pair are equal.
bool pairsEven(const std::uint8_t* cell, int stride) {
  for (int r = 0; r < 8; ++r, cell += stride)
    for (int k = 0; k < 8; k += 2)
      if (cell[k] != cell[k + 1]) return false;
  return true;
}

std::variant<CellCode, std::string> encodeHires(const std::uint8_t* cell, int stride, int cx, int cy,
                                                const CharsetOptions& options) {
  CellCode code;
  for (int r = 0; r < 8; ++r, cell += stride) {
    std::uint64_t byte = 0;
    for (int c = 0; c < 8; ++c) {
      const int index = cell[c];
      if (index == options.background) continue;
      if (code.colour != kUndeterminedColour && code.colour != index)
        return "Too many colours for hi-res character at coords " + cellPosition(cx, cy);
      byte |= 0x80u >> c;
      code.colour = index;
    }
    code.rows |= byte << (8 * r);
  }
  return code;
}

// Only the left pixel of each pair is read.
std::variant<CellCode, std::string> encodeMulticolour(const std::uint8_t* cell, int stride, int cx, int cy,
                                                      const CharsetOptions& options) {
  CellCode code;
  for (int r = 0; r < 8; ++r, cell += stride) {
    std::uint64_t byte = 0;
    for (int k = 0; k < 4; ++k) {
      const int index = cell[2 * k];
      std::uint64_t pair = 3;
      if (index == options.background) pair = 0;
      else if (index == options.multicolour0) pair = 1;
      else if (index == options.multicolour1) pair = 2;
      else if (code.colour != kUndeterminedColour && code.colour != index)
        return "Too many colours for multi-colour character at coords  " + cellPosition(cx, cy);
      else code.colour = index;
      byte |= pair << (6 - 2 * k);
    }
    code.rows |= byte << (8 * r);
  }
  code.colour |= 8;  // the multicolour flag of the colour attribute
  return code;
}

}  // namespace

std::variant<CellCode, std::string> encodeCell(const SourcePicture& picture, int cx, int cy,
                                               const CharsetOptions& options) {
  const int stride = picture.width;
  const std::uint8_t* cell = picture.pixels.data() + static_cast<size_t>(8 * cy) * stride + 8 * cx;
  if (options.multicolourAllowed && pairsEven(cell, stride)) return encodeMulticolour(cell, stride, cx, cy, options);
  return encodeHires(cell, stride, cx, cy, options);
}

}  // namespace converters
