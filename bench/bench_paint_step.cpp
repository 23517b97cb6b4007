// One paint step (the document change and every redraw it causes) against refreshAll, timed in
// the same run: a step, a stamp of pasted cells among them, must cost at most a tenth of a full
// redraw. A flood fill of a whole 256 x 256 map, its redraw included, against full redraws of
// the map view: at most 5.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/full_editor.h"
#include "editor/ui/area_selection.h"
#include "editor/ui/overview_window.h"
#include "editor/ui/flood_filler.h"

namespace {

using bench::FullEditor;
using Clock = std::chrono::steady_clock;

// Times `step` and `redraw` alternately; reports the step's share of the redraw as `counter`.
template <typename Step, typename Redraw>
void against(benchmark::State& state, const char* counter, Step step, Redraw redraw) {
  Clock::duration stepTime{}, redrawTime{};
  int i = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    step(++i);
    const auto t1 = Clock::now();
    state.PauseTiming();
    redraw();
    redrawTime += Clock::now() - t1;
    state.ResumeTiming();
    stepTime += t1 - t0;
  }
  state.counters[counter] = static_cast<double>(stepTime.count()) / redrawTime.count();
}

// The step's share of refreshAll, a full redraw of every view. `putBack` undoes the step
// unrecorded before the refresh, so that the views show what the next step changes.
template <typename Step, typename PutBack>
void againstRefreshAll(benchmark::State& state, FullEditor& e, Step step, PutBack putBack) {
  against(state, "step_per_refreshAll", step, [&] {
    putBack();
    e.editor.views().redrawAll();
  });
}

void BM_PaintMapStep(benchmark::State& state) {
  FullEditor e;
  e.editor.state().selectedTile = 1;
  // The selection stays, as it does while the user paints.
  againstRefreshAll(
      state, e, [&](int) { e.editor.mapEditing().paintCell(4, 3); }, [&] { e.editor.project().mapCell(4, 3) = 0; });
}
BENCHMARK(BM_PaintMapStep);

// A 2 x 2 selection copied and pasted, then stamped once per step, its redraw included.
void BM_PasteStep(benchmark::State& state) {
  FullEditor e;
  e.editor.state().selectedArea = editor::MapArea{0, 0, 2, 2};
  e.editor.areaSelection().copy();
  e.editor.areaSelection().paste();
  // The cells stamped over get their own tiles back before each full redraw, so that every stamp
  // changes them; against one full redraw of the map view: at most a tenth.
  const auto before = e.editor.project().mapData;
  against(state, "step_per_map_view_redraw", [&](int) { e.editor.mapEditing().paintCell(4, 3); }, [&] {
    for (int y = 3; y < 5; ++y)
      for (int x = 4; x < 6; ++x) e.editor.project().mapCell(x, y) = before[y * e.editor.project().mapWidth + x];
    e.editor.views().map().redraw();
  });
}
BENCHMARK(BM_PasteStep);

// The same on the largest map: the usage counts follow only the changed cell, not all 65280.
void BM_PaintMapStepOnTheLargestMap(benchmark::State& state) {
  FullEditor e;
  e.editor.project().mapWidth = 256;
  e.editor.project().mapHeight = 255;
  e.editor.views().redrawAll();
  e.editor.state().selectedTile = 1;
  againstRefreshAll(
      state, e, [&](int) { e.editor.mapEditing().paintCell(4, 3); }, [&] { e.editor.project().mapCell(4, 3) = 0; });
}
BENCHMARK(BM_PaintMapStepOnTheLargestMap);

void BM_PaintPixelStep(benchmark::State& state) {
  FullEditor e;
  againstRefreshAll(
      state, e,
      [&](int i) {
        e.editor.state().colourSource = i % 2 ? 3 : 0;  // set and clear the pixel in turn
        e.editor.painter().paintCharPixel({2, 5});
      },
      [] {});
}
BENCHMARK(BM_PaintPixelStep);

// With the overview open on the largest square map, a paint redraws only the overview's pixels
// of that cell: its share of one full redraw of the map view.
void BM_PaintMapStepWithOverview(benchmark::State& state) {
  FullEditor e;
  e.editor.project().mapWidth = e.editor.project().mapHeight = 256;
  e.editor.mapEditing().resetMapView();
  e.editor.overview().toggle();
  e.editor.state().selectedTile = 1;
  against(state, "step_per_map_view_redraw", [&](int) {
    e.editor.project().mapCell(4, 3) = 0;
    e.editor.mapEditing().paintCell(4, 3);
  }, [&] { e.editor.views().map().redraw(); });
}
BENCHMARK(BM_PaintMapStepWithOverview);

void BM_FloodFillWholeMap(benchmark::State& state) {
  FullEditor e;
  auto& p = e.editor.project();
  p.mapWidth = p.mapHeight = 256;
  p.mapData.fill(5);
  e.editor.mapEditing().resetMapView();
  e.editor.views().redrawAll();
  against(state, "fill_per_map_redraw", [&](int i) {
    // The hovered cell starts the fill; every fill turns the whole map to the other tile.
    e.editor.state().selectedTile = i % 2 ? 6 : 5;
    e.editor.filler().fillMap();
  }, [&] { e.editor.views().map().redraw(); });
}
BENCHMARK(BM_FloodFillWholeMap);

}  // namespace
