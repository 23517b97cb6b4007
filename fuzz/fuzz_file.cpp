/*
 * Gives the fuzz targets input and scratch files in a folder of their own, reads files back and
 * ends the run on a finding.
 */
#include "fuzz/fuzz_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// One folder per process, so parallel fuzzing jobs never share files; removed at exit.
const fs::path& folder() {
  static const fs::path path = [] {
    fs::path made = fs::temp_directory_path() / ("suite-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(made);
    std::atexit([] { std::error_code ignored; fs::remove_all(folder(), ignored); });
    return made;
  }();
  return path;
}

}  // namespace

std::string writeInputFile(const std::uint8_t* data, std::size_t size) {
  const std::string path = (folder() / "input").string();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Flushing here brings out a failed open or write before a reader gets the path.
  if (!out.flush()) finding("cannot write the input file");
  return path;
}

std::string scratchPath(const std::string& name) {
  // Names repeat from one input to the next, so an earlier file is removed; otherwise a save that
  // wrote nothing could pass for a good one.
  const fs::path path = folder() / name;
  std::error_code ignored;
  fs::remove(path, ignored);
  return path.string();
}

std::vector<std::uint8_t> readBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void finding(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  // No exit handlers run on abort(), so the folder stays behind.
  std::abort();
}

}  // namespace fuzz
