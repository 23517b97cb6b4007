// Redrawing the map view against the plain cost of filling its picture once.
#include <benchmark/benchmark.h>

#include "editor/ui/editor.h"
#include "platform/gui/fake_toolkit.h"

namespace {

// A started editor whose whole 10 x 6 view shows defined tiles, half of their characters
// multicolour and half hi-res, with the grid and a hover frame on.
struct FullView {
  gui::FakeToolkit ui;
  editor::Editor editor{ui};

  FullView() {
    editor.start();
    auto& p = editor.project();
    p.charCount = 256;
    p.tileCount = 256;
    for (int i = 0; i < 2048; ++i) p.charset[i] = static_cast<std::uint8_t>(i * 37);
    for (int c = 0; c < 256; ++c) p.colourData[c] = static_cast<std::uint8_t>(c % 16);
    for (int i = 0; i < 4096; ++i) p.tileData[i] = static_cast<std::uint8_t>(i * 7);
    for (int i = 0; i < 60; ++i) p.mapData[i] = static_cast<std::uint8_t>(i * 3);
  }
};

void BM_RedrawMapView(benchmark::State& state) {
  FullView view;
  for (auto _ : state) {
    view.editor.redrawMapView();
    benchmark::DoNotOptimize(view.editor.images().map.pixels().data());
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
