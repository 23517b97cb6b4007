// Redrawing the map view against the plain cost of filling its picture once.
#include <benchmark/benchmark.h>

#include "bench/full_editor.h"

namespace {

void BM_RedrawMapView(benchmark::State& state) {
  bench::FullEditor view;
  for (auto _ : state) {
    view.editor.views().map().redraw();
    benchmark::DoNotOptimize(view.editor.views().map().image().pixels().data());
  }
}
BENCHMARK(BM_RedrawMapView);

void BM_FillMapImage(benchmark::State& state) {
  gfx::Image image(640, 384);
  gfx::Rgb colour = 0;
  for (auto _ : state) {
    image.fillRect(0, 0, 640, 384, ++colour);
    benchmark::DoNotOptimize(image.pixels().data());
  }
}
BENCHMARK(BM_FillMapImage);

}  // namespace
