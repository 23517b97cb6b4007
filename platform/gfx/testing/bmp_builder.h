#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds BMP files in memory for tests, so that no binary fixtures live in the repository.
namespace gfx::testing {

struct BmpSpec {
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: rows top-down
  std::uint16_t bitsPerPixel = 24;
  std::uint32_t compression = 0;  // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB entries
  std::vector<std::uint32_t> bitFields;  // red, green, blue masks for compression 3
  std::vector<std::uint8_t> pixelData;   // exactly as stored in the file
};

// Packs pixel values (palette indices, or 0x00RRGGBB for 24 and 32 bits, or 16-bit words)
// given top row first into the padded rows of a file, bottom row first.
std::vector<std::uint8_t> packRows(int bitsPerPixel, int width, const std::vector<std::vector<std::uint32_t>>& rows);

// A complete file: 14-byte file header, 40-byte information header, bit fields, palette, pixels.
std::vector<std::uint8_t> buildBmp(const BmpSpec& spec);

// Writes bytes to a file; returns the path.
std::string writeTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes);

}  // namespace gfx::testing
