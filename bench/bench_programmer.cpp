// Port accesses and simulated time of winkelvor's flash transfers, on the simulated adapter with
// virtual time. A real parallel port takes about 1 us per access; the simulated clock charges
// exactly that, so "sim_s" estimates a real run and "wait_s" is the part spent in fixed waits.
// "sim_to_floor" compares a run with the least the adapter allows: 2 port writes for each bit of a
// command, address or data byte shifted out, 2 writes and a read for each bit read back, plus the
// time the chip is busy, when nothing else can run (a goal of at most 1.15 for writing). Status
// polls are not part of the floor: they run while the chip is busy.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "programmer/app/command_operation.h"
#include "programmer/flash/testing/flash_rig.h"

namespace {

using winkelvor::testing::FlashRig;

std::vector<std::uint8_t> image(std::size_t size) {
  std::vector<std::uint8_t> data(size);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 131 + (i >> 9));
  return data;
}

constexpr int kPageBytes = 256;
constexpr std::int64_t kCommandBytes = 4;  // opcode and three address bytes

// The adapter's floor in microseconds at one per port access.
double floorUs(std::int64_t bytesOut, std::int64_t bytesIn, std::int64_t busyUs) {
  return static_cast<double>(bytesOut * 8 * 2 + bytesIn * 8 * 3 + busyUs);
}

// startUs: the clock when the transfer began, after the rig powered the chip; floor: the least
// the transfer can take.
void report(benchmark::State& state, FlashRig& rig, double bytes, std::int64_t startUs, double floor) {
  const auto simUs = static_cast<double>(rig.clock.nowUs() - startUs);
  state.counters["writes_per_byte"] = static_cast<double>(rig.port.writes()) / bytes;
  state.counters["reads_per_byte"] = static_cast<double>(rig.port.reads()) / bytes;
  state.counters["sim_s"] = simUs / 1e6;
  state.counters["wait_s"] = static_cast<double>(rig.clock.waitedUs()) / 1e6;
  const double portUs = static_cast<double>(rig.port.reads() + rig.port.writes());
  state.counters["port_s_at_1us"] = portUs / 1e6;
  state.counters["chip_busy_s"] = static_cast<double>(rig.chip().busyTotalUs()) / 1e6;
  state.counters["sim_to_floor"] = simUs / floor;
}

// One read command streams the range: 17 writes and 8 reads per byte plus the command's framing.
void BM_ReadFlash(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(count));
  for (auto _ : state) {
    state.PauseTiming();
    FlashRig rig;
    rig.port.setRecording(false);
    const std::int64_t startUs = rig.clock.nowUs();
    state.ResumeTiming();
    rig.flash.ReadFlash(0, count, buffer.data(), true);
    state.PauseTiming();
    report(state, rig, count, startUs, floorUs(kCommandBytes, count, 0));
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
    const std::int64_t startUs = rig.clock.nowUs();
    state.ResumeTiming();
    rig.flash.BulkProgram(0, data.data(), count, 3, false);
    state.PauseTiming();
    if (rig.messages().back() != "Program OK") state.SkipWithError("programming failed");
    // Each page: write enable, the program command with its data, the read command for its read-back.
    const std::int64_t pages = (count + kPageBytes - 1) / kPageBytes;
    report(state, rig, count, startUs, floorUs(pages * (1 + 2 * kCommandBytes) + count, count, rig.chip().busyTotalUs()));
    if (state.counters["sim_to_floor"] > 1.15) state.SkipWithError("slower than the adapter's floor allows");
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * count);
}
BENCHMARK(BM_WriteAndVerify)->Arg(64 * 1024)->Arg(2 * 1024 * 1024)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr int kImageBytes = 2 * 1024 * 1024;

// The simulated time of one command-line write of the file into a 2 MB chip with a 4 KB erase
// that holds held; false when it did not succeed or the chip does not hold wanted after it.
bool timedWrite(const std::vector<std::uint8_t>& held, const std::vector<std::uint8_t>& wanted,
                const winkelvor::OperationOptions& options, double& us) {
  FlashRig rig(*winkelvor::FindChipById({0xEF, 0x40, 0x15}));
  rig.port.setRecording(false);
  rig.chip().memory() = held;
  winkelvor::ChipSession session(rig.link, rig.screen, rig.flash);
  const std::int64_t startUs = rig.clock.nowUs();
  const bool written = winkelvor::RunOperation(options, session) == winkelvor::EXIT_OPERATION_OK;
  us = static_cast<double>(rig.clock.nowUs() - startUs);
  return written && rig.chip().memory() == wanted;
}

// Re-flashing a 2 MB image of which 5% of the pages changed: --changed-only against a full
// --erase --verify of the same file, in simulated time ("to_full" is their ratio, a goal of at
// most 0.6). The changed pages come in runs of Arg pages, spread evenly and off the 4 KB units,
// with contents that need an erase; runs of 1 scatter them over more than half the units, each
// of which is then erased and programmed whole, and carry no goal.
void BM_ReflashChangedPages(benchmark::State& state) {
  const int run = static_cast<int>(state.range(0));
  const std::vector<std::uint8_t> wanted = image(kImageBytes);
  std::vector<std::uint8_t> held = wanted;
  const int pages = kImageBytes / kPageBytes;
  const int changed = pages * 5 / 100;
  const int runs = (changed + run - 1) / run;
  for (int i = 0, left = changed; i < runs; ++i, left -= run)
    for (int page = i * (pages / runs) + 5, end = page + std::min(run, left); page < end; ++page)
      for (int b = page * kPageBytes; b < (page + 1) * kPageBytes; ++b) held[static_cast<std::size_t>(b)] ^= 0x5A;
  const std::string path =
      (std::filesystem::temp_directory_path() / ("winkelvor_bench_" + std::to_string(::getpid()) + ".bin")).string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wanted.data()), kImageBytes);
  using winkelvor::OperationKind;
  for (auto _ : state) {
    double fullUs = 0;
    double changedUs = 0;
    if (!timedWrite(held, wanted, {.kind = OperationKind::Write, .file = path, .erase = true, .verify = true}, fullUs) ||
        !timedWrite(held, wanted, {.kind = OperationKind::Write, .file = path, .changedOnly = true}, changedUs)) {
      state.SkipWithError("the write did not give the image");
      break;
    }
    state.counters["full_sim_s"] = fullUs / 1e6;
    state.counters["changed_sim_s"] = changedUs / 1e6;
    state.counters["to_full"] = changedUs / fullUs;
    if (run > 1 && changedUs / fullUs > 0.6) state.SkipWithError("writing only what changed saves too little");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ReflashChangedPages)->Arg(8)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

// The wall clock of simulated runs on a 16 MB chip, as winkelvor --simulate-chip=EF4018 runs
// them on virtual time: --read of the whole chip against --write --verify of a 16 MB file. The
// chip's busy time passes as the program polls, so writing costs only its computing: 42 port
// accesses a byte to program and read back each page and 25 to compare, against 25 to read, so
// "write_to_read" is near 3 (a goal of at most 4). The simulated times are shown beside them.
void BM_Simulated16MbWallClock(benchmark::State& state) {
  constexpr int kChipBytes = 16 * 1024 * 1024;
  const std::string path =
      (std::filesystem::temp_directory_path() / ("winkelvor_bench16_" + std::to_string(::getpid()) + ".bin")).string();
  const std::vector<std::uint8_t> data = image(kChipBytes);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), kChipBytes);
  using winkelvor::OperationKind;
  // Wall and simulated seconds of one operation on a fresh erased chip; false when it failed.
  const auto run = [&](const winkelvor::OperationOptions& options, double& wallS, double& simS) {
    FlashRig rig(*winkelvor::FindChipById({0xEF, 0x40, 0x18}));
    rig.port.setRecording(false);
    winkelvor::ChipSession session(rig.link, rig.screen, rig.flash);
    const auto start = std::chrono::steady_clock::now();
    const std::int64_t startUs = rig.clock.nowUs();
    const bool done = winkelvor::RunOperation(options, session) == winkelvor::EXIT_OPERATION_OK;
    wallS = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simS = static_cast<double>(rig.clock.nowUs() - startUs) / 1e6;
    return done;
  };
  for (auto _ : state) {
    double readWall = 0, readSim = 0, writeWall = 0, writeSim = 0;
    const std::string copy = path + ".read";
    if (!run({.kind = OperationKind::Read, .file = copy}, readWall, readSim) ||
        !run({.kind = OperationKind::Write, .file = path, .verify = true}, writeWall, writeSim)) {
      state.SkipWithError("the simulated run failed");
      break;
    }
    std::remove(copy.c_str());
    state.counters["read_wall_s"] = readWall;
    state.counters["read_sim_s"] = readSim;
    state.counters["write_verify_wall_s"] = writeWall;
    state.counters["write_verify_sim_s"] = writeSim;
    state.counters["write_to_read"] = writeWall / readWall;
    if (writeWall / readWall > 4) state.SkipWithError("a simulated write waits for more than its computing");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_Simulated16MbWallClock)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
