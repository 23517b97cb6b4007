/*
 * Locates the 320 x 200 screen of a picture, reads rectangles typed as text and copies a rectangle
 * out. A request goes from parsePartRequest to takePart, which searches for the screen only when
 * no rectangle was given, checks the fit and then cuts. Failure travels as an empty optional or,
 * from takePart, as the message text.
 */
#include "editor/convert/crop.h"

#include <algorithm>
#include <charconv>

namespace editor {
namespace {

constexpr int kScreenshotWidth = 384, kScreenshotHeight = 272;
constexpr CropRect kScreenshotScreen{32, 35, 320, 200};
constexpr int kScreenWidth = 320, kScreenHeight = 200;

// The smallest rectangle holding every pixel not of the given colour; nothing when there is none.
std::optional<CropRect> areaOtherThan(const gfx::Image& picture, gfx::Rgb colour) {
  // The bounds start inside out, so the first differing pixel sets all four; right is still -1
  // only if no pixel differed.
  int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != colour) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return std::nullopt;
  // Both edges are inclusive, hence the + 1: columns 16 to 335 are 320 wide.
  return CropRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

bool mayHoldScreen(int width, int height) {
  return width >= kScreenWidth && height >= kScreenHeight && width <= kLargestFramedPicture &&
         height <= kLargestFramedPicture;
}

std::string screenNotFound(int width, int height) {
  return std::string("ERROR: Cannot find the 320 x 200 screen of a ") + std::to_string(width) + " x " +
         std::to_string(height) +
         " image; known are 320 x 200 pictures, 384 x 272 full-border screenshots and a 320 x 200 screen in a "
         "frame of one colour\r";
}

std::optional<CropRect> findScreen(const gfx::Image& picture) {
  const int width = picture.width(), height = picture.height();
  if (width == kScreenWidth && height == kScreenHeight) return CropRect{0, 0, kScreenWidth, kScreenHeight};
  if (width == kScreenshotWidth && height == kScreenshotHeight) return kScreenshotScreen;
  // This caps the pixel scan below and, through its minimum size, ensures that pixel (0, 0) exists
  // to give the frame's colour.
  if (!mayHoldScreen(width, height)) return std::nullopt;
  // A screen whose own edge has the frame's colour could lie in several places: not guessed.
  const std::optional<CropRect> area = areaOtherThan(picture, picture.pixel(0, 0));
  if (!area || area->width != kScreenWidth || area->height != kScreenHeight) return std::nullopt;
  return area;
}

std::optional<PartRequest> parsePartRequest(std::string_view text) {
  if (text == "auto") return PartRequest{};
  if (const auto rect = parseCropRect(text)) return PartRequest{rect};
  return std::nullopt;
}

std::variant<gfx::Image, std::string> takePart(const gfx::Image& picture, const PartRequest& part) {
  std::optional<CropRect> rect = part.rect;
  // The condition also assigns: a found screen lands in rect, so the dereferences below have a
  // value in either case.
  if (!rect && !(rect = findScreen(picture))) return screenNotFound(picture.width(), picture.height());
  if (!fitsInside(*rect, picture)) return std::string(kPartOutside);
  return cropPicture(picture, *rect);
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
    // from_chars would take a minus sign itself, so the first character must be checked here. A
    // number too large for int is caught by the error test after it.
    if (at == end || *at < '0' || *at > '9') return std::nullopt;  // no sign, no blanks
    const auto [next, error] = std::from_chars(at, end, values[i]);
    if (error != std::errc()) return std::nullopt;
    at = next;
  }
  // Leftover text, such as the ",5" of "1,2,3,4,5", is refused here.
  if (at != end || values[2] < 1 || values[3] < 1) return std::nullopt;
  return CropRect{values[0], values[1], values[2], values[3]};
}

bool fitsInside(const CropRect& rect, const gfx::Image& picture) { return fitsInside(rect, picture.width(), picture.height()); }

bool fitsInside(const CropRect& rect, int width, int height) {
  // The sums are made in long long because x = 2147483647 plus a width of 1 would overflow int.
  return rect.x >= 0 && rect.y >= 0 && rect.width >= 1 && rect.height >= 1 &&
         static_cast<long long>(rect.x) + rect.width <= width && static_cast<long long>(rect.y) + rect.height <= height;
}

gfx::Image cropPicture(const gfx::Image& picture, const CropRect& rect) {
  gfx::Image part(rect.width, rect.height);
  // Row by row; what lies outside the picture stays 0, as its pixels read.
  const int left = std::max(0, rect.x);
  // The right edge is exclusive. For a picture 10 wide and a rectangle at x = -2 of width 14, left
  // is 0 and right is 10, so ten pixels go to column 2 of the part.
  const int right = static_cast<int>(std::min<long long>(picture.width(), static_cast<long long>(rect.x) + rect.width));
  for (int y = 0; y < rect.height; ++y) {
    const int row = rect.y + y;
    if (row < 0 || row >= picture.height() || left >= right) continue;
    part.putRow(left - rect.x, y, &picture.pixels()[static_cast<std::size_t>(row) * picture.width() + left], right - left);
  }
  return part;
}

}  // namespace editor
