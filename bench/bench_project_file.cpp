// Load Project and Save Project of the largest project the model holds (256 x 255 map of 8 x 8
// tiles, colours per screen cell: 4.3 MB) against reading and writing the same bytes as plainly
// as a program can. Goal: each within 5 times its plain counterpart. And an empty batch run's
// work, the start of a new project, against nothing at all.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editor/data/document.h"
#include "editor/data/project_file.h"
#include "editor/operations/exports.h"
#include "editor/operations/files.h"
#include "editor/operations/whole_document.h"

namespace {

using editor::Document;
using editor::ProjectData;

std::unique_ptr<ProjectData> largestProject() {
  auto p = std::make_unique<ProjectData>();
  p->charCount = 256;
  p->tileCount = 256;
  p->tileWidth = p->tileHeight = 8;
  p->attributeSource = editor::AttributeSource::ScreenCell;
  p->mapWidth = 256;
  p->mapHeight = 255;
  for (std::size_t i = 0; i < p->charset.size(); ++i) p->charset[i] = static_cast<std::uint8_t>(i * 37);
  for (std::size_t i = 0; i < p->tileData.size(); ++i) p->tileData[i] = static_cast<std::uint8_t>(i * 7);
  for (int i = 0; i < 256 * 255; ++i) p->mapData[i] = static_cast<std::uint8_t>(i * 13);
  for (int i = 0; i < 256 * 255 * 64; ++i) p->screenColours[i] = static_cast<std::uint8_t>(i % 16);
  return p;
}

// A file of the largest project, removed when the benchmark ends.
struct LargestFile {
  std::string path = (std::filesystem::temp_directory_path() / ("bench_project_" + std::to_string(::getpid()) + ".msk")).string();
  std::vector<std::uint8_t> bytes = editor::encodeProject(*largestProject(), true);
  LargestFile() { std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())); }
  ~LargestFile() { std::filesystem::remove(path); }
};

void BM_LoadLargestProject(benchmark::State& state) {
  LargestFile file;
  Document document(std::make_unique<ProjectData>());
  for (auto _ : state) {
    if (editor::loadProject(document, file.path)) state.SkipWithError("the project did not load");
    benchmark::DoNotOptimize(document.data().mapData.data());
  }
}
BENCHMARK(BM_LoadLargestProject)->Unit(benchmark::kMillisecond);

void BM_ReadLargestProjectsBytes(benchmark::State& state) {
  LargestFile file;
  for (auto _ : state) {
    std::FILE* in = std::fopen(file.path.c_str(), "rb");
    std::vector<std::uint8_t> bytes(file.bytes.size());
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), in));
    std::fclose(in);
  }
}
BENCHMARK(BM_ReadLargestProjectsBytes)->Unit(benchmark::kMillisecond);

void BM_SaveLargestProject(benchmark::State& state) {
  LargestFile file;
  Document document(largestProject());
  for (auto _ : state)
    if (editor::saveProject(document, file.path)) state.SkipWithError("the project was not saved");
}
BENCHMARK(BM_SaveLargestProject)->Unit(benchmark::kMillisecond);

void BM_WriteLargestProjectsBytes(benchmark::State& state) {
  LargestFile file;
  for (auto _ : state) {
    std::FILE* out = std::fopen(file.path.c_str(), "wb");
    std::fwrite(file.bytes.data(), 1, file.bytes.size(), out);
    std::fclose(out);
  }
}
BENCHMARK(BM_WriteLargestProjectsBytes)->Unit(benchmark::kMillisecond);

// The map picture of the largest project (16384 x 16320 pixels, an 802 MB BMP) written to
// /dev/null: how far the process's peak memory rises (goal: a few tens of MB, not the picture).
void BM_ExportLargestMapPicture(benchmark::State& state) {
  Document document(largestProject());
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  for (auto _ : state)
    if (editor::saveMapPicture(document.data(), "/dev/null")) state.SkipWithError("the picture was not written");
  getrusage(RUSAGE_SELF, &after);
  state.counters["peak_rise_mb"] = static_cast<double>(after.ru_maxrss - before.ru_maxrss) / 1024;
}
BENCHMARK(BM_ExportLargestMapPicture)->Iterations(1)->Unit(benchmark::kMillisecond);

// What an empty batch run does besides starting the program: a document, made a new project.
void BM_StartNewProject(benchmark::State& state) {
  for (auto _ : state) {
    Document document(std::make_unique<ProjectData>());
    editor::startNewProject(document);
    benchmark::DoNotOptimize(document.data().mapData.data());
  }
}
BENCHMARK(BM_StartNewProject)->Unit(benchmark::kMillisecond);

}  // namespace
