#pragma once

#include <array>
#include <cstdint>

#include "editor/data/document.h"

namespace editor {

// What can be done to the shape of one character. Multicolour characters keep their 2-bit
// pixel pairs: they move, flip and roll sideways by a whole pair, and turn only by 180 degrees
// (a quarter turn would split the pairs), so both rotations turn them half round.
enum class CharTransform {
  FlipHorizontally,
  FlipVertically,
  RotateClockwise,
  RotateAnticlockwise,
  Invert,  // hi-res: every pixel; multicolour: background and character colour swap places
  ShiftLeft,  // shifts bring in background at the edge they leave
  ShiftRight,
  ShiftUp,
  ShiftDown,
  RollLeft,  // rolls bring back what leaves at the other edge
  RollRight,
  RollUp,
  RollDown,
  Clear,
};

// A character's eight rows, top first.
using CharRows = std::array<std::uint8_t, ProjectData::kCharBytes>;

CharRows charRows(const ProjectData& project, int c);
// What makes two characters the same: their rows and all 8 bits of their attribute.
struct CharShape {
  CharRows rows{};
  std::uint8_t attribute = 0;
  bool operator==(const CharShape&) const = default;
};
CharShape charShape(const ProjectData& project, int c);
CharRows transformedRows(const CharRows& rows, CharTransform transform, bool multicolour);

// Transforms character c in the open step; an undefined character is left alone. Whether it is
// multicolour follows the attribute it is shown in on its own (ProjectData::charAttribute).
void transformChar(Document& document, int c, CharTransform transform, int paintAttribute = 1);

}  // namespace editor
