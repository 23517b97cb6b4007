// What the undo history holds after 10,000 one-cell paints: its own count of bytes and the heap
// the program really gave it (goal: at most 2 MB).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "editor/ui/editor.h"
#include "editor/ui/map_editing.h"
#include "platform/gui/fake_toolkit.h"

namespace {

void BM_HistoryOf10000Paints(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    gui::FakeToolkit ui;
    editor::Editor editor{ui};
    editor.start();
    editor.project().mapWidth = 200;
    editor.project().mapHeight = 200;
    editor.project().tileCount = 2;
    editor.state().selectedTile = 1;
    state.ResumeTiming();
    const std::size_t heapBefore = mallinfo2().uordblks;
    for (int i = 0; i < 10000; ++i) editor.mapEditing().paintCell(i % 200, i / 200);
    const std::size_t heapAfter = mallinfo2().uordblks;
    state.counters["steps"] = static_cast<double>(editor.document().history().steps());
    state.counters["history_bytes"] = static_cast<double>(editor.document().history().bytes());
    state.counters["heap_bytes"] = static_cast<double>(heapAfter - heapBefore);
  }
}
BENCHMARK(BM_HistoryOf10000Paints)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
