#include "editor/convert/crop.h"

#include <charconv>

namespace editor {
namespace {

constexpr int kScreenshotWidth = 384, kScreenshotHeight = 272;
constexpr CropRect kScreen{32, 35, 320, 200};

bool insideScreen(int x, int y) {
  return x >= kScreen.x && x < kScreen.x + kScreen.width && y >= kScreen.y && y < kScreen.y + kScreen.height;
}

}  // namespace

std::optional<CropRect> screenshotScreen(const gfx::Image& picture) {
  if (picture.width() != kScreenshotWidth || picture.height() != kScreenshotHeight) return std::nullopt;
  const gfx::Rgb border = picture.pixel(0, 0);
  for (int y = 0; y < kScreenshotHeight; ++y)
    for (int x = 0; x < kScreenshotWidth; ++x)
      if (!insideScreen(x, y) && picture.pixel(x, y) != border) return std::nullopt;
  return kScreen;
}

std::optional<CropRect> parseCropRect(std::string_view text) {
  int values[4];
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
    if (at == end || *at < '0' || *at > '9') return std::nullopt;  // no sign, no blanks
    const auto [next, error] = std::from_chars(at, end, values[i]);
    if (error != std::errc()) return std::nullopt;
    at = next;
  }
  if (at != end || values[2] < 1 || values[3] < 1) return std::nullopt;
  return CropRect{values[0], values[1], values[2], values[3]};
}

bool fitsInside(const CropRect& rect, const gfx::Image& picture) {
  return rect.x >= 0 && rect.y >= 0 && rect.width >= 1 && rect.height >= 1 &&
         static_cast<long long>(rect.x) + rect.width <= picture.width() &&
         static_cast<long long>(rect.y) + rect.height <= picture.height();
}

gfx::Image cropPicture(const gfx::Image& picture, const CropRect& rect) {
  gfx::Image part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y)
    for (int x = 0; x < rect.width; ++x) part.setPixel(x, y, picture.pixel(rect.x + x, rect.y + y));
  return part;
}

}  // namespace editor
