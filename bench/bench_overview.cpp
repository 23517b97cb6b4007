// The Map Overview on the largest project the model holds (256 x 255 map of 8 x 8 tiles, colours
// per screen cell). Goals: with the overview open, a paint step costs at most twice the step
// without it, and a redraw of every view stays within 2 ms; the overview's own picture of the
// whole map, worked out from nothing (a loaded project), within a few ms.
#include <benchmark/benchmark.h>

#include "bench/full_editor.h"
#include "editor/ui/flood_filler.h"
#include "editor/ui/overview_window.h"

namespace {

using bench::FullEditor;

// Every map cell a tile of its own position, every character cell a colour of its own (or, with
// colours per character, the character's).
void makeLargest(FullEditor& e, editor::AttributeSource source = editor::AttributeSource::ScreenCell) {
  auto& p = e.editor.project();
  p.tileWidth = p.tileHeight = 8;
  p.attributeSource = source;
  p.mapWidth = 256;
  p.mapHeight = 255;
  for (int i = 0; i < p.mapWidth * p.mapHeight; ++i) p.mapData[i] = static_cast<std::uint8_t>(i * 13 + i / 256);
  for (int i = 0; i < p.mapWidth * p.mapHeight * 64; ++i) p.screenColours[i] = static_cast<std::uint8_t>((i * 7 + i / 64) & 15);
  e.editor.mapEditing().resetMapView();
  e.editor.views().redrawAll();
}

void paintSteps(benchmark::State& state, bool overviewOpen) {
  FullEditor e;
  makeLargest(e);
  if (overviewOpen) e.editor.overview().toggle();
  int i = 0;
  for (auto _ : state) {
    e.editor.state().selectedTile = ++i % 2 ? 1 : 2;
    e.editor.mapEditing().paintCell(4, 3);
  }
}

void BM_LargestPaintStep(benchmark::State& state) { paintSteps(state, false); }
BENCHMARK(BM_LargestPaintStep);

void BM_LargestPaintStepWithOverview(benchmark::State& state) { paintSteps(state, true); }
BENCHMARK(BM_LargestPaintStepWithOverview);

void redraws(benchmark::State& state, bool overviewOpen) {
  FullEditor e;
  makeLargest(e);
  if (overviewOpen) e.editor.overview().toggle();
  for (auto _ : state) e.editor.views().redrawAll();
  state.SetLabel(overviewOpen ? "goal: <= 2 ms" : "");
}

void BM_LargestRedrawAll(benchmark::State& state) { redraws(state, false); }
BENCHMARK(BM_LargestRedrawAll)->Unit(benchmark::kMillisecond);

void BM_LargestRedrawAllWithOverview(benchmark::State& state) { redraws(state, true); }
BENCHMARK(BM_LargestRedrawAllWithOverview)->Unit(benchmark::kMillisecond);

// The overview's picture of a map it has not drawn: every character cell averaged again, as
// after Load Project or an undo of a whole-document step; colours per screen cell (0) and per
// character (1).
void BM_LargestOverviewFromNothing(benchmark::State& state) {
  FullEditor e;
  makeLargest(e, state.range(0) == 0 ? editor::AttributeSource::ScreenCell : editor::AttributeSource::Character);
  e.editor.overview().toggle();
  int i = 0;
  for (auto _ : state) {
    e.editor.project().background = ++i % 2;  // a shared colour changes every character's look
    e.editor.views().overview().redraw();
    benchmark::DoNotOptimize(e.editor.views().overview().image().pixels().data());
  }
}
BENCHMARK(BM_LargestOverviewFromNothing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A fill of the whole map with the overview open: its share of the fill without it.
void fills(benchmark::State& state, bool overviewOpen) {
  FullEditor e;
  makeLargest(e);
  auto& p = e.editor.project();
  p.mapData.fill(5);
  // One colour everywhere, so that the fill joins every cell.
  std::fill(p.screenColours.begin(), p.screenColours.end(), 1);
  e.editor.views().redrawAll();
  if (overviewOpen) e.editor.overview().toggle();
  int i = 0;
  for (auto _ : state) {
    e.editor.state().selectedTile = ++i % 2 ? 6 : 5;
    e.editor.filler().fillMap();
  }
}

void BM_LargestFill(benchmark::State& state) { fills(state, false); }
BENCHMARK(BM_LargestFill)->Unit(benchmark::kMillisecond);

void BM_LargestFillWithOverview(benchmark::State& state) { fills(state, true); }
BENCHMARK(BM_LargestFillWithOverview)->Unit(benchmark::kMillisecond);

}  // namespace
