#include "editor/convert/palette_match.h"

#include <array>
#include <cmath>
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
    if (n == 16) return std::nullopt;
    numbers[colour] = n;
  }
  return numbers;
}

int squaredDistance(gfx::Rgb a, gfx::Rgb b) {
  const int dr = gfx::red(a) - gfx::red(b), dg = gfx::green(a) - gfx::green(b), db = gfx::blue(a) - gfx::blue(b);
  return dr * dr + dg * dg + db * db;
}

struct Candidate {
  const char* name;
  const std::array<gfx::Rgb, 16>* colours;
};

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

NearestPalette nearestPalette(const std::vector<gfx::Rgb>& colours) {
  std::vector<Candidate> candidates{{kEditorPaletteName, &c64Palette}};
  for (const PublishedPalette& palette : publishedPalettes()) candidates.push_back({palette.name, &palette.colours});

  NearestPalette best;
  long long bestLargest = -1, bestTotal = 0;
  for (const Candidate& candidate : candidates) {
    ColourNumbers numbers;
    long long largest = 0, total = 0;
    for (gfx::Rgb colour : colours) {
      int nearest = 0;
      for (int n = 1; n < 16; ++n)
        if (squaredDistance(colour, (*candidate.colours)[n]) < squaredDistance(colour, (*candidate.colours)[nearest]))
          nearest = n;
      numbers[colour] = nearest;
      const int distance = squaredDistance(colour, (*candidate.colours)[nearest]);
      largest = std::max<long long>(largest, distance);
      total += distance;
    }
    if (bestLargest < 0 || largest < bestLargest || (largest == bestLargest && total < bestTotal)) {
      bestLargest = largest;
      bestTotal = total;
      best = {candidate.name, static_cast<int>(std::lround(std::sqrt(static_cast<double>(largest)))), numbers, {}};
    }
  }
  std::unordered_map<int, gfx::Rgb> byNumber;
  for (gfx::Rgb colour : colours) {
    auto [it, fresh] = byNumber.emplace(best.numbers[colour], colour);
    if (!fresh) {
      best.merged = std::make_pair(it->second, colour);
      break;
    }
  }
  return best;
}

gfx::Image inEditorPalette(const gfx::Image& picture, const ColourNumbers& numbers) {
  gfx::Image mapped(picture.width(), picture.height());
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) mapped.setPixel(x, y, c64Palette[numbers.at(picture.pixel(x, y))]);
  return mapped;
}

}  // namespace editor
