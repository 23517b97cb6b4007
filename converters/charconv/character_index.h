#pragma once

#include <array>
#include <bitset>
#include <cstdint>

namespace converters {

// The stored characters by their 8 bytes (row r in byte r), each with the colour bytes stored
// for them, so that a duplicate is found without comparing a cell with every character. Holds
// at most the 256 characters of one set. Inline: it is asked once per cell.
class CharacterIndex {
 public:
  void add(std::uint64_t rows, std::uint8_t colourByte) {
    const size_t slot = slotOf(rows);
    used_[slot] = true;
    rows_[slot] = rows;
    colourBytes_[slot].set(colourByte);
  }

  bool contains(std::uint64_t rows) const { return used_[slotOf(rows)]; }

  bool contains(std::uint64_t rows, std::uint8_t colourByte) const {
    const size_t slot = slotOf(rows);
    return used_[slot] && colourBytes_[slot].test(colourByte);
  }

 private:
  // Twice the characters a set can hold, so probe runs stay short.
  static constexpr size_t kSlots = 512;

  // Open addressing with linear probing; the multiplier spreads nearby byte patterns apart.
  size_t slotOf(std::uint64_t rows) const {
    size_t slot = static_cast<size_t>((rows * 0x9E3779B97F4A7C15ull) >> 55);  // top 9 bits: 0..511
    while (used_[slot] && rows_[slot] != rows) slot = (slot + 1) % kSlots;
    return slot;
  }

  std::array<bool, kSlots> used_{};
  std::array<std::uint64_t, kSlots> rows_{};
  std::array<std::bitset<256>, kSlots> colourBytes_{};
};

}  // namespace converters
