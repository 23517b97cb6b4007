// One paint step (the document change and every redraw it causes) against refreshAll, timed in
// the same run: a step must cost at most a tenth of a full redraw. A flood fill of a whole
// 256 x 256 map, its redraw included, against full redraws of the map view: at most 5.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/full_editor.h"
#include "editor/ui/flood_filler.h"

namespace {

using bench::FullEditor;
using Clock = std::chrono::steady_clock;

// Times `step` and the `reference` redraw alternately; reports the step's cost in references.
template <typename Step, typename Reference>
void timeAgainst(benchmark::State& state, const char* counter, Step step, Reference reference) {
  Clock::duration stepTime{}, referenceTime{};
  int i = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    step(++i);
    const auto t1 = Clock::now();
    state.PauseTiming();
    reference();
    referenceTime += Clock::now() - t1;
    state.ResumeTiming();
    stepTime += t1 - t0;
  }
  state.counters[counter] = static_cast<double>(stepTime.count()) / referenceTime.count();
}

template <typename Step>
void againstRefreshAll(benchmark::State& state, FullEditor& e, Step step) {
  timeAgainst(state, "step_per_refreshAll", step, [&] { e.editor.views().redrawAll(); });
}

void BM_PaintMapStep(benchmark::State& state) {
  FullEditor e;
  e.editor.state().selectedTile = 1;
  againstRefreshAll(state, e, [&](int) {
    // Put back unrecorded, so that every step changes the cell; the selection stays, as it does
    // while the user paints.
    e.editor.project().mapCell(4, 3) = 0;
    e.editor.mapEditing().paintCell(4, 3);
  });
}
BENCHMARK(BM_PaintMapStep);

void BM_PaintPixelStep(benchmark::State& state) {
  FullEditor e;
  againstRefreshAll(state, e, [&](int i) {
    e.editor.state().colourSource = i % 2 ? 3 : 0;  // set and clear the pixel in turn
    e.editor.painter().paintCharPixel({2, 5});
  });
}
BENCHMARK(BM_PaintPixelStep);

void BM_FloodFillWholeMap(benchmark::State& state) {
  FullEditor e;
  auto& p = e.editor.project();
  p.mapWidth = p.mapHeight = 256;
  p.mapData.fill(5);
  e.editor.mapEditing().resetMapView();
  e.editor.views().redrawAll();
  timeAgainst(state, "fill_per_map_redraw", [&](int i) {
    // The hovered cell starts the fill; every fill turns the whole map to the other tile.
    e.editor.state().selectedTile = i % 2 ? 6 : 5;
    e.editor.filler().fillMap();
  }, [&] { e.editor.views().map().redraw(); });
}
BENCHMARK(BM_FloodFillWholeMap);

}  // namespace
