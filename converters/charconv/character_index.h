#pragma once

#include <array>
#include <bitset>
#include <cstdint>

namespace converters {

// The stored characters by their 8 bytes (row r in byte r), each with the colour bytes stored
// for them, so that a duplicate is found without comparing a cell with every character.
class CharacterIndex {
 public:
  void add(std::uint64_t rows, std::uint8_t colourByte);
  bool contains(std::uint64_t rows) const;
  bool contains(std::uint64_t rows, std::uint8_t colourByte) const;

 private:
  struct Slot {
    bool used = false;
    std::uint64_t rows = 0;
    std::bitset<256> colourBytes;
  };
  // Twice the 256 characters a set can hold, so probe runs stay short.
  static constexpr size_t kSlots = 512;

  size_t slotOf(std::uint64_t rows) const;

  std::array<Slot, kSlots> slots_{};
};

}  // namespace converters
