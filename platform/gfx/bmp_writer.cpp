#include "platform/gfx/bmp_writer.h"

namespace gfx {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 255);
  out.push_back((v >> 8) & 255);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> encodeBmp24(const Image& image) {
  constexpr std::uint32_t kHeaderSize = 14 + 40;
  const std::uint32_t rowSize = (static_cast<std::uint32_t>(image.width()) * 3 + 3) & ~3u;
  const std::uint32_t imageSize = rowSize * static_cast<std::uint32_t>(image.height());

  std::vector<std::uint8_t> out;
  out.reserve(kHeaderSize + imageSize);
  out.push_back('B');
  out.push_back('M');
  put32(out, kHeaderSize + imageSize);
  put16(out, 0);
  put16(out, 0);
  put32(out, kHeaderSize);
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(image.width()));
  put32(out, static_cast<std::uint32_t>(image.height()));
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);  // no compression
  put32(out, imageSize);
  put32(out, 0);  // resolutions
  put32(out, 0);
  put32(out, 0);  // colours used
  put32(out, 0);  // important colours
  for (int y = image.height() - 1; y >= 0; --y) {
    size_t rowStart = out.size();
    for (int x = 0; x < image.width(); ++x) {
      Rgb c = image.pixel(x, y);
      out.push_back(blue(c));
      out.push_back(green(c));
      out.push_back(red(c));
    }
    out.resize(rowStart + rowSize, 0);
  }
  return out;
}

files::WriteResult saveBmp24(const Image& image, const std::string& path) {
  return files::writeFileAtomically(path, encodeBmp24(image));
}

}  // namespace gfx
