#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

namespace gfx {

// One pixel as 0x00RRGGBB.
using Rgb = std::uint32_t;

constexpr Rgb rgb(int r, int g, int b) {
  return (static_cast<Rgb>(r & 255) << 16) | (static_cast<Rgb>(g & 255) << 8) | static_cast<Rgb>(b & 255);
}
constexpr int red(Rgb c) { return (c >> 16) & 255; }
constexpr int green(Rgb c) { return (c >> 8) & 255; }
constexpr int blue(Rgb c) { return c & 255; }

// A 24-bit off-screen picture, top row first. Every drawing call is clipped to the picture.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgb fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<Rgb>& pixels() const { return pixels_; }

  // Colour of (x, y); black outside the picture.
  Rgb pixel(int x, int y) const;
  void setPixel(int x, int y, Rgb colour);

  void fillRect(int x, int y, int w, int h, Rgb colour);
  // First pixel of row y, for renderers that write whole rows (no clipping: 0 <= y < height).
  Rgb* row(int y) { return &pixels_[static_cast<size_t>(y) * width_]; }
  // Copies `count` pixels into row y from x on.
  void putRow(int x, int y, const Rgb* source, int count);
  // One-pixel outline of the w x h rectangle at (x, y).
  void outlineRect(int x, int y, int w, int h, Rgb colour);
  // Straight line with both end points drawn.
  void line(int x0, int y0, int x1, int y1, Rgb colour);
  // Text in the built-in font, white on an opaque black box, top-left at (x, y).
  void drawText(int x, int y, std::string_view text);

  bool operator==(const Image&) const = default;
  // Lets test failures show the pixels.
  friend void PrintTo(const Image& image, std::ostream* os);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};

}  // namespace gfx
