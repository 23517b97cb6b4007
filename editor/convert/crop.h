#pragma once

#include <optional>
#include <string_view>

#include "platform/gfx/image.h"

namespace editor {

struct CropRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const CropRect&) const = default;
};

// The 320 x 200 screen of a full-border emulator screenshot: a 384 x 272 picture whose border
// around the screen at (32, 35) is one colour. Nothing for any other picture.
std::optional<CropRect> screenshotScreen(const gfx::Image& picture);

// "X,Y,W,H" in decimal; nothing unless all four are there and the size is at least 1 x 1.
std::optional<CropRect> parseCropRect(std::string_view text);

// Whether the rectangle lies wholly inside the picture.
bool fitsInside(const CropRect& rect, const gfx::Image& picture);

// The part of the picture under the rectangle (which fits inside it).
gfx::Image cropPicture(const gfx::Image& picture, const CropRect& rect);

}  // namespace editor
