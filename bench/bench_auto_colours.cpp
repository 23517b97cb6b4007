// Choosing the shared colours of a 320 x 200 picture; the goal is well under a second.
#include <random>

#include <benchmark/benchmark.h>

#include "editor/convert/auto_colours.h"
#include "editor/data/palette.h"

namespace {

// 1000 different cells: multicolour cells of background 6, multicolours 11 and 12 and one
// character colour, and hi-res cells of the background and one colour.
gfx::Image levelArt() {
  gfx::Image picture(320, 200);
  std::mt19937 random(64);
  for (int cy = 0; cy < 25; ++cy)
    for (int cx = 0; cx < 40; ++cx) {
      const int own = 1 + static_cast<int>(random() % 5);
      const bool hiRes = random() % 4 == 0;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; x += hiRes ? 1 : 2) {
          const int pick = static_cast<int>(random() % 4);
          const int colour = hiRes ? (pick < 2 ? 6 : own) : (int[]){6, 11, 12, own}[pick];
          picture.fillRect(8 * cx + x, 8 * cy + y, hiRes ? 1 : 2, 1, editor::c64Palette[colour]);
        }
    }
  return picture;
}

// Two colours in random single and double pixels: hundreds of choices convert every cell.
gfx::Image twoColourNoise() {
  gfx::Image picture(320, 200);
  std::mt19937 random(65);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; x += 2) {
      const bool wide = (y / 8 + x / 8) % 2 == 0;
      picture.setPixel(x, y, editor::c64Palette[random() % 2]);
      picture.setPixel(x + 1, y, wide ? picture.pixel(x, y) : editor::c64Palette[random() % 2]);
    }
  return picture;
}

void BM_ChooseColoursLevelArt(benchmark::State& state) {
  const gfx::Image picture = levelArt();
  for (auto _ : state) benchmark::DoNotOptimize(editor::chooseSharedColours(picture));
  state.SetLabel("320 x 200");
}
BENCHMARK(BM_ChooseColoursLevelArt)->Unit(benchmark::kMillisecond);

void BM_ChooseColoursTwoColourNoise(benchmark::State& state) {
  const gfx::Image picture = twoColourNoise();
  for (auto _ : state) benchmark::DoNotOptimize(editor::chooseSharedColours(picture));
  state.SetLabel("320 x 200");
}
BENCHMARK(BM_ChooseColoursTwoColourNoise)->Unit(benchmark::kMillisecond);

}  // namespace
