#pragma once

#include <string>

#include "platform/gfx/image.h"

namespace gfx::testing {

// A PNG file as Qt's reader decodes it, in 24-bit colours; an empty image when it does not read
// as a PNG.
Image readPng(const std::string& path);

}  // namespace gfx::testing
