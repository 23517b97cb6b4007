/*
 * Serialises a BMP description into little-endian bytes for tests. Pixel values first go through
 * packRows, whose result a caller can store as the spec's pixelData; buildBmp then puts headers
 * and tables in front of it, and writeTempFile saves the bytes for code that needs a path.
 * buildBmp copies the spec's fields unchecked, so a test can also describe an inconsistent file.
 */
#include "platform/gfx/testing/bmp_builder.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace gfx::testing {
namespace {

// Low byte first; bits above the lowest 16 are dropped.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 255);
  out.push_back((v >> 8) & 255);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

// Each row must hold at least width values, since they are read without a bounds check.
std::vector<std::uint8_t> packRows(int bitsPerPixel, int width, const std::vector<std::vector<std::uint32_t>>& rows) {
  // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits give (72 + 31) / 32 = 3 words,
  // so 12 bytes, the last 3 staying zero.
  const size_t rowBytes = ((static_cast<size_t>(width) * bitsPerPixel + 31) / 32) * 4;
  std::vector<std::uint8_t> out;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    std::vector<std::uint8_t> bytes(rowBytes, 0);
    for (int x = 0; x < width; ++x) {
      std::uint32_t v = (*row)[x];
      switch (bitsPerPixel) {
        case 1: case 2: case 4: case 8: {
          size_t bit = static_cast<size_t>(x) * bitsPerPixel;
          // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
          // 0.
          int shift = 8 - bitsPerPixel - static_cast<int>(bit % 8);
          // The value must fit in bitsPerPixel bits, or it would spill into its neighbour's.
          bytes[bit / 8] |= static_cast<std::uint8_t>(v << shift);
          break;
        }
        case 16:
          bytes[2 * x] = v & 255;
          bytes[2 * x + 1] = (v >> 8) & 255;
          break;
        case 24:
          bytes[3 * x] = v & 255;
          bytes[3 * x + 1] = (v >> 8) & 255;
          bytes[3 * x + 2] = (v >> 16) & 255;
          break;
        case 32:
          for (int i = 0; i < 4; ++i) bytes[4 * x + i] = (v >> (8 * i)) & 255;
          break;
      }
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

std::vector<std::uint8_t> buildBmp(const BmpSpec& spec) {
  const std::uint32_t tables = static_cast<std::uint32_t>(spec.bitFields.size() * 4 + spec.palette.size() * 4);
  // Pixels start after both headers and the tables: a palette of 2 entries without masks gives 54
  // + 8 = 62.
  const std::uint32_t offset = 14 + 40 + tables;
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  put32(out, offset + static_cast<std::uint32_t>(spec.pixelData.size()));
  put32(out, 0);
  put32(out, offset);
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(spec.width));
  // A negative height keeps its two's complement bits: -2 is written as 0xFFFFFFFE.
  put32(out, static_cast<std::uint32_t>(spec.height));
  put16(out, 1);
  put16(out, spec.bitsPerPixel);
  put32(out, spec.compression);
  put32(out, static_cast<std::uint32_t>(spec.pixelData.size()));
  put32(out, 2835);
  put32(out, 2835);
  put32(out, static_cast<std::uint32_t>(spec.palette.size()));
  put32(out, 0);
  for (std::uint32_t mask : spec.bitFields) put32(out, mask);
  for (std::uint32_t colour : spec.palette) put32(out, colour);  // blue, green, red, 0
  out.insert(out.end(), spec.pixelData.begin(), spec.pixelData.end());
  return out;
}

std::string writeTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  // The process id keeps test processes running at the same time out of each other's files; within
  // one process, the same name overwrites.
  auto dir = std::filesystem::temp_directory_path() / ("suite_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto path = dir / name;
  // The unnamed stream is destroyed at the end of this statement, which closes the file before its
  // path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

}  // namespace gfx::testing
