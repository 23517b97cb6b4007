#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/gfx/image.h"

namespace gfx {

// The pixels of row y of a picture (0 the top row), `width` of them. BMP keeps its rows
// bottom-up, so they are asked for from the last row to the first, each once.
using RowSource = std::function<const Rgb*(int y)>;

// The bytes of an uncompressed 24-bit BMP of the image: 14-byte file header, 40-byte
// information header, rows bottom-up in blue, green, red order padded to 4 bytes.
std::vector<std::uint8_t> encodeBmp24(const Image& image);

// Writes the image as a 24-bit BMP, whole or not at all; the result says why it could not be.
files::WriteResult saveBmp24(const Image& image, const std::string& path);
// The same for a picture made a row at a time as it is written, so that it never needs to be
// held whole.
files::WriteResult saveBmp24(int width, int height, const RowSource& rows, const std::string& path);

}  // namespace gfx
