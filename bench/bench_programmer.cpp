// Port accesses and simulated time of winkelvor's flash transfers, on the simulated adapter with
// virtual time. A real parallel port takes about 1 us per access; the simulated clock charges
// exactly that, so "sim_s" estimates a real run and "wait_s" is the part spent in fixed waits.
#include <benchmark/benchmark.h>

#include <vector>

#include "programmer/flash/testing/flash_rig.h"

namespace {

using winkelvor::testing::FlashRig;

std::vector<std::uint8_t> image(std::size_t size) {
  std::vector<std::uint8_t> data(size);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 131 + (i >> 9));
  return data;
}

void report(benchmark::State& state, const FlashRig& rig, double bytes) {
  state.counters["writes_per_byte"] = static_cast<double>(rig.port.writes()) / bytes;
  state.counters["reads_per_byte"] = static_cast<double>(rig.port.reads()) / bytes;
  state.counters["sim_s"] = static_cast<double>(rig.clock.nowUs()) / 1e6;
  state.counters["wait_s"] = static_cast<double>(rig.clock.waitedUs()) / 1e6;
  state.counters["port_s_at_1us"] = static_cast<double>(rig.port.reads() + rig.port.writes()) / 1e6;
}

// One read command streams the range: 17 writes and 8 reads per byte plus the command's framing.
void BM_ReadFlash(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(count));
  for (auto _ : state) {
    state.PauseTiming();
    FlashRig rig;
    rig.port.setRecording(false);
    state.ResumeTiming();
    rig.flash.ReadFlash(0, count, buffer.data(), true);
    state.PauseTiming();
    report(state, rig, count);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReadFlash)->Arg(64 * 1024)->Unit(benchmark::kMillisecond);

// Page program plus read-back: 17 writes per byte sent, 17 writes and 8 reads per byte verified,
// plus per page the command framing, the busy polls and the write-enable check.
void BM_WriteAndVerify(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::vector<std::uint8_t> data = image(static_cast<std::size_t>(count));
  for (auto _ : state) {
    state.PauseTiming();
    FlashRig rig;
    rig.port.setRecording(false);
    state.ResumeTiming();
    rig.flash.BulkProgram(0, data.data(), count, 3, false);
    state.PauseTiming();
    if (rig.messages().back() != "Program OK") state.SkipWithError("programming failed");
    report(state, rig, count);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * count);
}
BENCHMARK(BM_WriteAndVerify)->Arg(64 * 1024)->Arg(2 * 1024 * 1024)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
