#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/gfx/image.h"
#include "platform/gfx/picture_size.h"

namespace gfx {

// Loads a picture (BMP of any bit depth, RLE included, PNG, GIF) as 24-bit colours.
// On failure the result holds a short reason instead.
std::variant<Image, std::string> loadPicture(const std::string& path);

// The size a picture file's header declares, read without decoding any pixel; nothing when the
// file is not a picture that can be read.
std::optional<PictureSize> pictureSize(const std::string& path);

}  // namespace gfx
