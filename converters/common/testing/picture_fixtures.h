#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "converters/common/source_picture.h"

// Pictures for the converters' tests, built in code.
namespace converters::testing {

// Palette indices, top row first; every row has the same length.
using Rows = std::vector<std::vector<std::uint8_t>>;

// A picture of `width` x `height` pixels, all of one index.
Rows filled(int width, int height, std::uint8_t index);

// Copies `block` into `rows` with its top-left corner at (x, y).
void paste(Rows& rows, int x, int y, const Rows& block);

// The picture as the reader hands it over.
SourcePicture pictureOf(const Rows& rows, const std::string& baseName = "pic");

// An uncompressed 8-bit BMP file of the rows, written to a temporary file; returns its path.
std::string writeIndexedBmp(const std::string& name, const Rows& rows);

}  // namespace converters::testing
