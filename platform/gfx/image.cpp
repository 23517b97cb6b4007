/*
 * Implements the in-memory picture and its drawing calls. Pixels lie row by row in one vector,
 * with (x, y) at index y * width_ + x, so a column outside the picture would land in a
 * neighbouring row unless it is clipped first. Outlines, axis-parallel lines and text boxes go
 * through fillRect, while sloping lines and glyphs go through setPixel, and these two do the
 * clipping.
 */
#include "platform/gfx/image.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gfx/font.h"

namespace gfx {

// Negative sizes become 0, giving an empty picture. pixels_ reads the clamped members, which works
// because they are declared before it.
Image::Image(int width, int height, Rgb fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

Rgb Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Image::setPixel(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

void Image::fillRect(int x, int y, int w, int h, Rgb colour) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  // The far edges come from the unclipped x and y, so a cut on the left shortens the rectangle: x
  // -1 with w 3 covers columns 0 and 1.
  int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  if (x0 >= x1 || y0 >= y1) return;
  for (int row = y0; row < y1; ++row) {
    Rgb* first = &pixels_[static_cast<size_t>(row) * width_ + x0];
    std::fill(first, first + (x1 - x0), colour);
  }
}

void Image::putRow(int x, int y, const Rgb* source, int count) {
  if (y < 0 || y >= height_) return;
  // Range of source indices that land inside the row: with x -1, count 6 and width 4, indices 1 to
  // 4 go to columns 0 to 3.
  int first = std::max(0, -x);
  int last = std::min(count, width_ - x);
  if (first >= last) return;
  std::copy(source + first, source + last, &pixels_[static_cast<size_t>(y) * width_ + x + first]);
}

void Image::outlineRect(int x, int y, int w, int h, Rgb colour) {
  // Needed because the edges below are one pixel thick whatever w and h are, so an empty rectangle
  // would still leave marks.
  if (w <= 0 || h <= 0) return;
  fillRect(x, y, w, 1, colour);
  fillRect(x, y + h - 1, w, 1, colour);
  fillRect(x, y, 1, h, colour);
  fillRect(x + w - 1, y, 1, h, colour);
}

void Image::line(int x0, int y0, int x1, int y1, Rgb colour) {
  // Straight along an axis is a one-pixel rectangle; anything else is Bresenham.
  if (y0 == y1) return fillRect(std::min(x0, x1), y0, std::abs(x1 - x0) + 1, 1, colour);
  if (x0 == x1) return fillRect(x0, std::min(y0, y1), 1, std::abs(y1 - y0) + 1, colour);
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // The error term combines both distances, with dy kept negative. From (0,0) to (4,1) it starts
  // at 3, and y steps together with x after the second pixel.
  int err = dx + dy;
  for (;;) {
    setPixel(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    // Taken once per pixel, so both tests judge the same error and a diagonal step can move x and
    // y together.
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Image::drawText(int x, int y, std::string_view text) {
  const Rgb white = rgb(255, 255, 255);
  fillRect(x, y, textWidth(text), kFontHeight, 0);
  int penX = x + kTextPadding;
  for (char c : text) {
    const Glyph& glyph = glyphFor(c);
    // Bit 7 of a glyph byte is its leftmost pixel. Clear bits keep the black of the box.
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int col = 0; col < kGlyphWidth; ++col)
        if (glyph[row] & (0x80 >> col)) setPixel(penX + col, y + kTextPadding + row, white);
    penX += kGlyphWidth;
  }
}

void PrintTo(const Image& image, std::ostream* os) {
  *os << image.width_ << "x" << image.height_ << " {";
  // Prints at most 64 pixels, so a failure on a large picture stays readable.
  const size_t shown = std::min<size_t>(image.pixels_.size(), 64);
  for (size_t i = 0; i < shown; ++i) *os << (i ? " " : "") << std::hex << image.pixels_[i] << std::dec;
  *os << (shown < image.pixels_.size() ? " ...}" : "}");
}

}  // namespace gfx
