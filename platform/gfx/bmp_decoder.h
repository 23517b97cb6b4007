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

// A file read forward a piece at a time, so that a long run-length stream can be checked without
// holding it.
class ByteStream {
 public:
  virtual ~ByteStream() = default;
  // The next `count` bytes, valid until the next call; nothing when the file ends first.
  virtual const std::uint8_t* take(std::size_t count) = 0;
  // How many bytes have been taken.
  virtual std::uint64_t taken() const = 0;
};

// What a BMP header says about the file before any pixel is read.
struct BmpExtent {
  int width = 0;
  int height = 0;  // rows
  std::uint64_t dataOffset = 0;
  bool runLength = false;  // RLE8 or RLE4: the stream's length is found by rleStreamLength
  bool fourBit = false;
  // How much of the file the decoder can use: up to the end of the last row, or for run-length
  // pixels up to where their stream begins.
  std::uint64_t bytes = 0;
};

// Checks the header (as decodeBmp does, size limit included) in the start of a file, which must
// hold the headers and the palette; the reason when the file is refused.
std::variant<BmpExtent, std::string> bmpExtent(std::span<const std::uint8_t> start);

// The length of a run-length stream read from its start up to where the picture is complete;
// nothing when the stream runs out first.
std::optional<std::uint64_t> rleStreamLength(ByteStream& stream, const BmpExtent& extent);

// The size a BMP header declares (height as a row count); needs only the first 26 bytes.
std::optional<PictureSize> bmpSize(std::span<const std::uint8_t> start);

// Whether the bytes start like a BMP file.
bool looksLikeBmp(std::span<const std::uint8_t> start);

// Widens an n-bit channel value to 8 bits by repeating its bits (n >= 8 keeps the top 8).
int widenChannel(std::uint32_t value, int bits);

}  // namespace gfx
