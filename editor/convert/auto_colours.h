#pragma once

#include <optional>
#include <string>

#include "editor/convert/cell_conversion.h"
#include "platform/gfx/image.h"

namespace editor {

struct ColourChoice {
  SharedColours colours;
  int charCount = 0;  // characters the import needs with them; above 256 it would drop some
};

// The shared colours under which every cell of the picture converts and the import makes the
// fewest characters. Mixed sets are tried first (background, then multicolour 0 below
// multicolour 1, all three different); hi-res only when no mixed choice needs at most 256.
// When every choice that converts needs more than 256, the one needing fewest. Nothing when no
// choice converts every cell, for instance when a colour is not in the editor's palette.
std::optional<ColourChoice> chooseSharedColours(const gfx::Image& picture);

// Why a search result cannot be used ("ERROR: ...\r"), or nothing when it can.
std::optional<std::string> colourChoiceError(const std::optional<ColourChoice>& choice);

}  // namespace editor
