#pragma once

#include <algorithm>

namespace editor {

// A rectangle of a view's pixels, its right and bottom edges excluded; empty when it has no width
// or no height.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  static PixelBox sized(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }
  bool empty() const { return right <= left || bottom <= top; }
  // Both boxes share at least one pixel.
  bool crosses(const PixelBox& other) const {
    return !empty() && !other.empty() && left < other.right && other.left < right && top < other.bottom &&
           other.top < bottom;
  }
  // The smallest box holding both.
  PixelBox joined(const PixelBox& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
};

}  // namespace editor
