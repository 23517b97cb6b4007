/*
 * Writes a picture as an uncompressed 24-bit BMP. produceBmp24 makes the bytes in file order and
 * passes them on piece by piece, taking pixels from a RowSource and giving output to a put
 * callback. encodeBmp24 collects the pieces in memory, while saveBmp24 feeds them to
 * writeFileAtomically, whose result it returns.
 */
#include "platform/gfx/bmp_writer.h"

#include "platform/bytes/little_endian.h"

namespace gfx {
namespace {

// The headers, then one padded row at a time, bottom row first.
void produceBmp24(int width, int height, const RowSource& rows, const files::BytePut& put) {
  constexpr std::uint32_t kHeaderSize = 14 + 40;
  // Rounds the row up to a multiple of 4: 5 pixels take 15 bytes, and 15 + 3 = 18 with the low two
  // bits cleared is 16.
  const std::uint32_t rowSize = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  const std::uint32_t imageSize = rowSize * static_cast<std::uint32_t>(height);

  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  platform::putLittleEndian(out, kHeaderSize + imageSize, 4);
  platform::putLittleEndian(out, 0, 2);
  platform::putLittleEndian(out, 0, 2);
  platform::putLittleEndian(out, kHeaderSize, 4);
  platform::putLittleEndian(out, 40, 4);
  platform::putLittleEndian(out, static_cast<std::uint32_t>(width), 4);
  // A positive height marks the rows as bottom-up, which the loop below must match.
  platform::putLittleEndian(out, static_cast<std::uint32_t>(height), 4);
  platform::putLittleEndian(out, 1, 2);
  platform::putLittleEndian(out, 24, 2);
  platform::putLittleEndian(out, 0, 4);  // no compression
  platform::putLittleEndian(out, imageSize, 4);
  platform::putLittleEndian(out, 0, 4);  // resolutions
  platform::putLittleEndian(out, 0, 4);
  platform::putLittleEndian(out, 0, 4);  // colours used
  platform::putLittleEndian(out, 0, 4);  // important colours
  if (!put(out)) return;
  // One buffer serves all rows. The loop never touches the padding at its end, so that stays zero.
  std::vector<std::uint8_t> row(rowSize, 0);
  for (int y = height - 1; y >= 0; --y) {
    const Rgb* pixels = rows(y);
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<std::uint8_t>(blue(pixels[x]));
      row[3 * x + 1] = static_cast<std::uint8_t>(green(pixels[x]));
      row[3 * x + 2] = static_cast<std::uint8_t>(red(pixels[x]));
    }
    if (!put(row)) return;
  }
}

// The returned source refers to the image, which must outlive it.
RowSource rowsOf(const Image& image) {
  return [&image](int y) { return image.pixels().data() + static_cast<std::size_t>(y) * image.width(); };
}

}  // namespace

std::vector<std::uint8_t> encodeBmp24(const Image& image) {
  std::vector<std::uint8_t> out;
  produceBmp24(image.width(), image.height(), rowsOf(image), [&out](std::span<const std::uint8_t> piece) {
    out.insert(out.end(), piece.begin(), piece.end());
    return true;
  });
  return out;
}

files::WriteResult saveBmp24(const Image& image, const std::string& path) {
  return saveBmp24(image.width(), image.height(), rowsOf(image), path);
}

files::WriteResult saveBmp24(int width, int height, const RowSource& rows, const std::string& path) {
  return files::writeFileAtomically(path, [&](const files::BytePut& put) { produceBmp24(width, height, rows, put); });
}

}  // namespace gfx
