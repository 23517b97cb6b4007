#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace winkelvor {

// What the menu loop keeps between operations.
struct ProgrammerState {
  int ChipPages = 0;                      // capacity of the identified chip; 0: none identified
  std::vector<std::uint8_t> ChipBuffer;   // ChipPages x 256 bytes once a chip is identified
  std::uint8_t signature = 0;
  bool chipPowered = false;               // identify powered the socket; off again at power-off
  bool FpgaMode = false;
  std::string fileName;

  int chipSize() const { return ChipPages * 256; }
};

}  // namespace winkelvor
