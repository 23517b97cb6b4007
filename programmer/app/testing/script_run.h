/*
 * Builds the whole chain that an operation needs: the session drives the flash code, which works
 * through the link on the simulated adapter. A test prepares files, calls the object with its
 * options, then checks the result, the captured output and the chip. Everything is torn down with
 * the object, including its folder.
 */
#pragma once

// One command-line run of winkelvor against a simulated adapter on virtual time, for tests.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "programmer/app/command_operation.h"
#include "programmer/flash/testing/flash_rig.h"
#include "programmer/screenstuff/line_output.h"
#include "programmer/sim/simulated_adapter.h"

namespace winkelvor::testing {

using Bytes = std::vector<std::uint8_t>;

inline constexpr int kChipSize = 0x20000;  // a 128 KB chip keeps the runs short

// An output stream whose text can be read back.
struct Capture {
  // A temporary file that disappears by itself once closed.
  std::FILE* stream = std::tmpfile();
  ~Capture() { std::fclose(stream); }
  std::string text() const {
    // Flushing and rewinding make the text complete from its start. Reading to the end leaves the
    // position there, so later output is appended and a further call returns everything again.
    std::fflush(stream);
    std::rewind(stream);
    std::string all;
    // An int, so that a byte of 0xff is not mistaken for EOF.
    for (int c; (c = std::fgetc(stream)) != EOF;) all.push_back(static_cast<char>(c));
    return all;
  }
};

// One command-line run against a simulated adapter on virtual time.
struct ScriptRun {
  // Members are built in the order declared, and each uses earlier ones: the clock must precede
  // the adapter, and the captures must precede the output that writes to them.
  platform::VirtualClock clock;
  SimulatedAdapter adapter;
  Capture out, err;
  LineOutput output;
  PortLink link{adapter, clock};
  FlashChip flash{link, output, kTestLimits};
  ChipSession session{link, output, flash};
  // The process number keeps test programs that run side by side apart. Runs within one process
  // share the folder, and the first to end removes it.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("winkelvor_cli_" + std::to_string(::getpid()));

  using ChipMaker = std::function<std::unique_ptr<SpiFlashModel>(platform::Clock&)>;

  explicit ScriptRun(int signature = 0x10, bool terminal = false, std::int64_t fpgaBits = 0)
      : ScriptRun([signature](platform::Clock& time) { return simulatedChip(signature, time); }, terminal,
                  fpgaBits) {}
  // A simulated chip of the table.
  explicit ScriptRun(const ChipInfo& listed)
      : ScriptRun([&listed](platform::Clock& time) { return std::make_unique<SpiFlashModel>(listed, time); }, false,
                  0) {}
  ScriptRun(const ChipMaker& makeChip, bool terminal, std::int64_t fpgaBits)
      : adapter(clock, makeChip(clock), fpgaBits > 0 ? std::make_unique<FpgaModel>(clock, fpgaBits) : nullptr),
        output({out.stream, terminal}, {err.stream, terminal}) {
    std::filesystem::create_directories(dir);
    link.InitPort();
  }
  ~ScriptRun() { std::filesystem::remove_all(dir); }

  // Only for runs whose maker supplied a chip, as the pointer is not checked.
  SpiFlashModel& chip() { return *adapter.chip(); }
  std::string file(const std::string& name) const { return (dir / name).string(); }
  void writeFile(const std::string& name, const Bytes& bytes) const {
    // The stream is a temporary, so the file is closed and complete when this statement ends.
    std::ofstream(file(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  Bytes readFile(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  int operator()(const OperationOptions& options) { return RunOperation(options, session); }
};

inline Bytes pattern(std::size_t count) {
  Bytes data(count);
  // The second term makes pages differ, since i * 29 alone repeats every 256 bytes: byte 0 is 0
  // and byte 256 is 1. The pattern starts again after 64 KB.
  for (std::size_t i = 0; i < count; ++i) data[i] = static_cast<std::uint8_t>(i * 29 + (i >> 8));
  return data;
}

}  // namespace winkelvor::testing
