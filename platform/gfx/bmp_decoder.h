#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "platform/gfx/image.h"
#include "platform/gfx/picture_size.h"

namespace gfx {

// Decodes a whole Windows BMP file held in memory: 1, 2, 4, 8, 16, 24 and 32 bits per pixel,
// RLE4, RLE8 and bit fields, bottom-up or top-down. Every pixel comes from the file: a file
// that ends before the pixels its header declares is refused. Channels narrower than 8 bits are
// widened by bit replication, so 5-bit 31 becomes 255. On failure the result holds a reason.
std::variant<Image, std::string> decodeBmp(std::span<const std::uint8_t> file);

// The size a BMP header declares (height as a row count); needs only the first 26 bytes.
std::optional<PictureSize> bmpSize(std::span<const std::uint8_t> start);

// Whether the bytes start like a BMP file.
bool looksLikeBmp(std::span<const std::uint8_t> start);

// Widens an n-bit channel value to 8 bits by repeating its bits (n >= 8 keeps the top 8).
int widenChannel(std::uint32_t value, int bits);

}  // namespace gfx
