#pragma once

#include <string>
#include <variant>

#include "platform/gfx/image.h"

namespace gfx {

// Loads a picture (BMP of any bit depth, RLE included, PNG, GIF) as 24-bit colours.
// On failure the result holds a short reason instead.
std::variant<Image, std::string> loadPicture(const std::string& path);

}  // namespace gfx
