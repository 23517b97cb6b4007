#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "converters/charconv/charset_conversion.h"

namespace converters {

// The character colour while it is not known yet.
constexpr int kUndeterminedColour = 256;

// One encoded cell: row r in byte r of `rows`, and the working character colour, which
// is kUndeterminedColour or above when no pixel needed the character colour.
struct CellCode {
  std::uint64_t rows = 0;
  int colour = kUndeterminedColour;
};

// Encodes the cell at (cx, cy), counted in cells; fails with the reason when the cell holds
// more colours than its mode can show.
std::variant<CellCode, std::string> encodeCell(const SourcePicture& picture, int cx, int cy,
                                               const CharsetOptions& options);

}  // namespace converters
