// The batch import of a screen built in code, as `mosaiker --batch --import P --crop auto
// --colours auto --nearest --export-map-bmp out.bmp` runs it, file reading and writing included;
// the goal is within 2 times ImageMagick's `convert P out.bmp` (scripts/import-pair measures
// that pair of whole processes on a real picture) and a cost that grows with the area. The
// screen is drawn in the editor's own palette, so the palette fit that --nearest makes for a
// picture in another palette is left out (the pair includes it). The larger pictures repeat the
// screen and are taken whole, since --crop auto finds only a 320 x 200 screen.
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "editor/batch/batch_run.h"
#include "editor/data/palette.h"
#include "platform/gfx/bmp_writer.h"

namespace {

// 40 x 25 cells of 180 different ones: multicolour cells of background 6, multicolours 11 and
// 12 and one character colour, and hi-res cells of the background and one colour.
gfx::Image screen() {
  constexpr int kKinds = 180;
  std::mt19937 random(66);
  std::vector<gfx::Image> kinds;
  for (int k = 0; k < kKinds; ++k) {
    gfx::Image cell(8, 8);
    const int own = 1 + static_cast<int>(random() % 5);
    const bool hiRes = random() % 4 == 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; x += hiRes ? 1 : 2) {
        const int pick = static_cast<int>(random() % 4);
        const std::array<int, 4> pairColours{6, 11, 12, own};
        const int colour = hiRes ? (pick < 2 ? 6 : own) : pairColours[pick];
        cell.fillRect(x, y, hiRes ? 1 : 2, 1, editor::c64Palette[colour]);
      }
    kinds.push_back(cell);
  }
  gfx::Image picture(320, 200);
  for (int cy = 0; cy < 25; ++cy)
    for (int cx = 0; cx < 40; ++cx) {
      const gfx::Image& cell = kinds[random() % kKinds];
      for (int y = 0; y < 8; ++y) picture.putRow(8 * cx, 8 * cy + y, &cell.pixels()[8 * y], 8);
    }
  return picture;
}

// The screen repeated `times` x `times`.
gfx::Image repeated(const gfx::Image& screen, int times) {
  gfx::Image picture(screen.width() * times, screen.height() * times);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < times; ++x)
      picture.putRow(x * screen.width(), y, &screen.pixels()[(y % screen.height()) * screen.width()], screen.width());
  return picture;
}

void BM_BatchImport(benchmark::State& state) {
  const int times = static_cast<int>(state.range(0));
  std::string folder = (std::filesystem::temp_directory_path() / "mosaiker_bench_XXXXXX").string();
  if (!mkdtemp(folder.data())) return state.SkipWithError("no temporary folder");
  const std::string picture = folder + "/screen.bmp", map = folder + "/map.bmp";
  if (!gfx::saveBmp24(repeated(screen(), times), picture)) return state.SkipWithError("cannot write the picture");
  std::vector<std::string> args{"--batch", "--import", picture};
  if (times == 1) args.insert(args.end(), {"--crop", "auto"});
  args.insert(args.end(), {"--colours", "auto", "--nearest", "--export-map-bmp", map});
  for (auto _ : state) {
    std::ostringstream out, err;
    if (editor::batchMain(args, out, err) != 0) return state.SkipWithError(err.str().c_str());
  }
  std::filesystem::remove_all(folder);
  state.SetLabel(std::to_string(320 * times) + " x " + std::to_string(200 * times));
  state.SetComplexityN(times * times);
}
BENCHMARK(BM_BatchImport)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
