#pragma once

#include <optional>

#include "editor/convert/cell_conversion.h"
#include "platform/gfx/image.h"

namespace editor {

struct ColourChoice {
  SharedColours colours;
  int charCount = 0;  // characters the import makes with them
};

// The shared colours under which every cell of the picture converts and the import makes the
// fewest characters (at most 256). Mixed sets are tried first (background, then multicolour 0
// below multicolour 1, all three different); hi-res only when no mixed choice works. Nothing
// when no choice works, for instance when a colour is not in the editor's palette.
std::optional<ColourChoice> chooseSharedColours(const gfx::Image& picture);

}  // namespace editor
