/*
 * Finds a palette that contains a picture's colours exactly and redraws the picture with the
 * editor's own. The steps build on each other: pictureColours lists the distinct colours,
 * exactPalette finds their numbers, and inEditorPalette uses those numbers to look up the new
 * colours. No nearest colour is ever chosen; one unknown colour rules a palette out.
 */
#include "editor/convert/palette_match.h"

#include <array>
#include <span>
#include <unordered_set>

#include "editor/convert/published_palettes.h"
#include "editor/data/palette.h"

namespace editor {
namespace {

constexpr const char* kEditorPaletteName = "Mosaiker";

std::optional<ColourNumbers> exactNumbers(const std::vector<gfx::Rgb>& colours, const std::array<gfx::Rgb, 16>& palette) {
  ColourNumbers numbers;
  for (gfx::Rgb colour : colours) {
    int n = 0;
    while (n < 16 && palette[n] != colour) ++n;
    // An empty list never gets here, so it matches with no numbers at all, and exactPalette then
    // answers with the editor's palette.
    if (n == 16) return std::nullopt;
    numbers[colour] = n;
  }
  return numbers;
}

}  // namespace

std::vector<gfx::Rgb> pictureColours(const gfx::Image& picture) {
  std::vector<gfx::Rgb> colours;
  std::unordered_set<gfx::Rgb> seen;
  for (gfx::Rgb pixel : picture.pixels())
    if (seen.insert(pixel).second) colours.push_back(pixel);
  return colours;
}

std::optional<ExactPalette> exactPalette(const std::vector<gfx::Rgb>& colours) {
  if (auto numbers = exactNumbers(colours, c64Palette)) return ExactPalette{true, kEditorPaletteName, *numbers};
  for (const PublishedPalette& palette : publishedPalettes())
    if (auto numbers = exactNumbers(colours, palette.colours)) return ExactPalette{false, palette.name, *numbers};
  return std::nullopt;
}

gfx::Image inEditorPalette(const gfx::Image& picture, const ColourNumbers& numbers) {
  gfx::Image mapped(picture.width(), picture.height());
  // at() throws for a colour without a number, so the numbers must cover every colour of this
  // picture.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) mapped.setPixel(x, y, c64Palette[numbers.at(picture.pixel(x, y))]);
  return mapped;
}

}  // namespace editor
