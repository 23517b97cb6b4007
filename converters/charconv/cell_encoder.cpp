/*
 * Words the refusal of a cell from its mode and place in the picture.
 */
#include "converters/charconv/cell_encoder.h"

namespace converters {

std::string cellFailure(const CellCode& code, int cx, int cy) {
  // Cell (3, 2) gives "24,16", its top-left pixel.
  const std::string position = std::to_string(8 * cx) + "," + std::to_string(8 * cy);
  if (code.multicolour) return "Too many colours for multi-colour character at coords  " + position;
  return "Too many colours for hi-res character at coords " + position;
}

}  // namespace converters
