#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/gfx/image.h"

namespace gfx {

// The bytes of an uncompressed 24-bit BMP of the image: 14-byte file header, 40-byte
// information header, rows bottom-up in blue, green, red order padded to 4 bytes.
std::vector<std::uint8_t> encodeBmp24(const Image& image);

// Writes the image as a 24-bit BMP, whole or not at all; the result says why it could not be.
files::WriteResult saveBmp24(const Image& image, const std::string& path);

}  // namespace gfx
