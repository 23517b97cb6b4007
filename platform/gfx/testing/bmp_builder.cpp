/*
 * Turns pixel values into BMP bytes and puts them on disk for the decoder tests. packRows lays out
 * uncompressed rows, buildBmp puts headers and tables before whatever pixel data the spec holds,
 * and writeTempFile stores the result under a path that a loader can open. Nothing checks that the
 * parts agree, which lets tests build files that are cut short or declare more than they hold.
 */
#include "platform/gfx/testing/bmp_builder.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/bytes/little_endian.h"

namespace gfx::testing {

std::vector<std::uint8_t> packRows(int bitsPerPixel, int width, const std::vector<std::vector<std::uint32_t>>& rows) {
  // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
  // words, so 12 bytes of which 9 hold pixels.
  const size_t rowBytes = ((static_cast<size_t>(width) * bitsPerPixel + 31) / 32) * 4;
  std::vector<std::uint8_t> out;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    std::vector<std::uint8_t> bytes(rowBytes, 0);
    for (int x = 0; x < width; ++x) {
      // Each row must hold at least width values.
      std::uint32_t v = (*row)[x];
      switch (bitsPerPixel) {
        case 1: case 2: case 4: case 8: {
          size_t bit = static_cast<size_t>(x) * bitsPerPixel;
          // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
          // 0, both in byte 0. A value too wide for its depth would spill into its neighbour.
          int shift = 8 - bitsPerPixel - static_cast<int>(bit % 8);
          bytes[bit / 8] |= static_cast<std::uint8_t>(v << shift);
          break;
        }
        case 16:
        case 24:
        case 32:
          // Low byte first, so 0x00RRGGBB is stored as blue, green, red; at 24 bits the top byte
          // is left out.
          platform::storeLittleEndian(&bytes[static_cast<size_t>(x) * (bitsPerPixel / 8)], v, bitsPerPixel / 8);
          break;
      }
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

std::vector<std::uint8_t> buildBmp(const BmpSpec& spec) {
  const std::uint32_t tables = static_cast<std::uint32_t>(spec.bitFields.size() * 4 + spec.palette.size() * 4);
  // The pixels start after both headers and the tables: six palette entries take 24 bytes, which
  // gives 78.
  const std::uint32_t offset = 14 + 40 + tables;
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  platform::putLittleEndian(out, offset + static_cast<std::uint32_t>(spec.pixelData.size()), 4);
  platform::putLittleEndian(out, 0, 4);
  platform::putLittleEndian(out, offset, 4);
  platform::putLittleEndian(out, 40, 4);
  platform::putLittleEndian(out, static_cast<std::uint32_t>(spec.width), 4);
  // The cast keeps the bits of a negative height, so -2 is stored as 0xFFFFFFFE and reads back as
  // -2.
  platform::putLittleEndian(out, static_cast<std::uint32_t>(spec.height), 4);
  platform::putLittleEndian(out, 1, 2);
  platform::putLittleEndian(out, spec.bitsPerPixel, 2);
  platform::putLittleEndian(out, spec.compression, 4);
  // The size of the data as given, not one worked out from width and height.
  platform::putLittleEndian(out, static_cast<std::uint32_t>(spec.pixelData.size()), 4);
  platform::putLittleEndian(out, 2835, 4);
  platform::putLittleEndian(out, 2835, 4);
  platform::putLittleEndian(out, static_cast<std::uint32_t>(spec.palette.size()), 4);
  platform::putLittleEndian(out, 0, 4);
  for (std::uint32_t mask : spec.bitFields) platform::putLittleEndian(out, mask, 4);
  for (std::uint32_t colour : spec.palette) platform::putLittleEndian(out, colour, 4);  // blue, green, red, 0
  out.insert(out.end(), spec.pixelData.begin(), spec.pixelData.end());
  return out;
}

std::string writeTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  // The process id keeps test programs running at the same time apart; within one process, a
  // repeated name overwrites the earlier file.
  auto dir = std::filesystem::temp_directory_path() / ("suite_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto path = dir / name;
  // The unnamed stream closes at the end of this statement, so the bytes are written out before
  // the path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

}  // namespace gfx::testing
