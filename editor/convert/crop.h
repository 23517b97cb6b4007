#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/gfx/image.h"

namespace editor {

struct CropRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const CropRect&) const = default;
};

// Where a picture's 320 x 200 screen lies: the whole of a 320 x 200 picture; (32, 35) in a
// 384 x 272 full-border emulator screenshot, whatever its border holds (sprites and opened
// borders leave more than one colour there); in any other picture, the 320 x 200 area that a
// frame of one colour surrounds. Nothing for a picture that is none of these.
std::optional<CropRect> findScreen(const gfx::Image& picture);

// A part of a picture as the user names it: "X,Y,W,H", or "auto" for its screen.
struct PartRequest {
  std::optional<CropRect> rect;  // nothing: the screen
};
std::optional<PartRequest> parsePartRequest(std::string_view text);

// The part of the picture a request names, or the error to show ("ERROR: ...\r").
std::variant<gfx::Image, std::string> takePart(const gfx::Image& picture, const PartRequest& part);

// "X,Y,W,H" in decimal; nothing unless all four are there and the size is at least 1 x 1.
std::optional<CropRect> parseCropRect(std::string_view text);

// Whether the rectangle lies wholly inside the picture, or a picture of this size.
bool fitsInside(const CropRect& rect, const gfx::Image& picture);
bool fitsInside(const CropRect& rect, int width, int height);
inline constexpr const char* kPartOutside = "ERROR: The part lies outside the image\r";

// The largest picture searched for a 320 x 200 screen in a frame of one colour: six times the
// screen's side and more, far past any border a screenshot has. A larger one is refused from
// its size alone, before it is decoded.
inline constexpr int kLargestFramedPicture = 2048;
// Whether a picture of this size may hold a screen that "auto" finds.
bool mayHoldScreen(int width, int height);
// The refusal of "auto" for a picture of this size.
std::string screenNotFound(int width, int height);

// The part of the picture under the rectangle (which fits inside it).
gfx::Image cropPicture(const gfx::Image& picture, const CropRect& rect);

}  // namespace editor
