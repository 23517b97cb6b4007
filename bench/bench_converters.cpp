// Both conversions of a 4096 x 4096 8-bit picture, from the file as batch mode does them, against
// the plain cost of reading the same file into memory and touching every pixel once. Goal: each
// conversion's median at most 4 times the read's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <unistd.h>

#include "converters/charconv/charset_conversion.h"
#include "converters/common/source_picture.h"
#include "converters/spriteconv/sprite_conversion.h"
#include "platform/files/read_file.h"

namespace {

constexpr int kSize = 4096;
constexpr size_t kHeaderSize = 54;

void put(std::vector<std::uint8_t>& out, size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Cell (cx, cy) shows character (cx + 7 cy) mod 256: its first row byte is that number, so all
// 256 are distinct, and its one ink colour lies outside the shared colours, so every cell
// encodes in either mode. Rows are stored bottom-up after a header without colour table. The
// file is removed when the benchmarks end.
class PictureFile {
 public:
  PictureFile()
      : path_((std::filesystem::temp_directory_path() / ("bench_converters_" + std::to_string(::getpid()) + ".bmp"))
                  .string()) {
    std::vector<std::uint8_t> file(kHeaderSize + size_t{kSize} * kSize, 0);
    file[0] = 'B';
    file[1] = 'M';
    put(file, 2, static_cast<std::uint32_t>(file.size()), 4);
    put(file, 10, kHeaderSize, 4);
    put(file, 14, 40, 4);
    put(file, 18, kSize, 4);
    put(file, 22, kSize, 4);
    put(file, 26, 1, 2);
    put(file, 28, 8, 2);
    for (int y = 0; y < kSize; ++y) {
      std::uint8_t* row = file.data() + kHeaderSize + size_t(kSize - 1 - y) * kSize;
      for (int x = 0; x < kSize; ++x) {
        const int character = (x / 8 + 7 * (y / 8)) & 255;
        const int r = y % 8;
        const int bits = r == 0 ? character : (character * 37 + r * 11) & 255;
        if (bits & (0x80 >> (x % 8))) row[x] = static_cast<std::uint8_t>(3 + character % 13);
      }
    }
    std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  }
  ~PictureFile() { std::filesystem::remove(path_); }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& picturePath() {
  static const PictureFile file;
  return file.path();
}

const converters::ReaderWords kWords{"not bmp\r", "not 256\r", "compressed\r"};

converters::SourcePicture load() {
  return std::get<converters::SourcePicture>(converters::readSourcePicture(picturePath(), kWords));
}

void BM_ReadAndTouchEveryPixel(benchmark::State& state) {
  for (auto _ : state) {
    files::ReadResult file = files::readWholeFile(picturePath(), 1 << 30);
    unsigned sum = std::accumulate(file.bytes.begin() + kHeaderSize, file.bytes.end(), 0u);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadAndTouchEveryPixel)->Unit(benchmark::kMillisecond);

void BM_ConvertCharset(benchmark::State& state) {
  for (auto _ : state) {
    converters::Conversion conversion = converters::convertCharset(load(), {});
    if (conversion.outputs.at(0).bytes.size() != 2048) state.SkipWithError("expected 256 characters");
    benchmark::DoNotOptimize(conversion.outputs.data());
  }
}
BENCHMARK(BM_ConvertCharset)->Unit(benchmark::kMillisecond);

void BM_ConvertSprites(benchmark::State& state) {
  for (auto _ : state) {
    converters::Conversion conversion = converters::convertSprites(load(), {});
    benchmark::DoNotOptimize(conversion.outputs.data());
  }
}
BENCHMARK(BM_ConvertSprites)->Unit(benchmark::kMillisecond);

// The conversions alone, on a picture already in memory.
void BM_CharsetPassOnly(benchmark::State& state) {
  const converters::SourcePicture picture = load();
  for (auto _ : state) benchmark::DoNotOptimize(converters::convertCharset(picture, {}).outputs.data());
}
BENCHMARK(BM_CharsetPassOnly)->Unit(benchmark::kMillisecond);

void BM_SpritePassOnly(benchmark::State& state) {
  const converters::SourcePicture picture = load();
  for (auto _ : state) benchmark::DoNotOptimize(converters::convertSprites(picture, {}).outputs.data());
}
BENCHMARK(BM_SpritePassOnly)->Unit(benchmark::kMillisecond);

}  // namespace
