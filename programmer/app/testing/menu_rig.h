#pragma once

// The menu program on a powered simulated chip, with a folder for its files, for tests.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "programmer/app/programmer.h"
#include "programmer/flash/testing/flash_rig.h"
#include "programmer/screenstuff/attributes.h"

namespace winkelvor::testing {

using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

inline constexpr int kChipSize = 0x200000;

struct MenuRig : FlashRig {
  Programmer programmer{link, screen, flash};
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("winkelvor_ops_" + std::to_string(::getpid()));

  explicit MenuRig(int signature = 0x14) : FlashRig(signature) { start(); }
  // A simulated chip of the table.
  explicit MenuRig(const ChipInfo& listed) : FlashRig(listed, kTestLimits) { start(); }
  void start() {
    std::filesystem::create_directories(dir);
    programmer.Start();
    programmer.IdentifyAndPowerOn();
  }
  ~MenuRig() { std::filesystem::remove_all(dir); }

  std::string file(const std::string& name) const { return (dir / name).string(); }
  void writeFile(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(file(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  Bytes readFile(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Runs one menu key with the typed replies in order; returns the messages it added.
  Strings run(char key, const Strings& replies) {
    for (const std::string& reply : replies) console.queueLine(reply);
    for (int i = 0; i < 13; ++i) screen.ShowMessage("", ATTR_TEXT);  // start from an empty area
    programmer.RunKey(key);
    return messages();
  }
};

inline Bytes pattern(std::size_t count, int seed = 1) {
  Bytes data(count);
  for (std::size_t i = 0; i < count; ++i) data[i] = static_cast<std::uint8_t>(i * 31 + seed);
  return data;
}

}  // namespace winkelvor::testing
