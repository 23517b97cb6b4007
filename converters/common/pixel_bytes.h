#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Eight neighbouring pixels (palette indices) handled at once in one 64-bit word: pixel k of the
// group is byte k. A "mark" chooses pixels with bit 7 of their byte. Converting a picture of
// millions of pixels this way costs about as much as reading it.
namespace converters::pixels {

static_assert(std::endian::native == std::endian::little, "pixel k must be byte k");

constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

inline std::uint64_t load(const std::uint8_t* pixels) {
  std::uint64_t group;
  std::memcpy(&group, pixels, sizeof group);
  return group;
}

// Marks the pixels whose index equals `index`.
inline std::uint64_t equalTo(std::uint64_t group, int index) {
  const std::uint64_t x = group ^ (0x0101010101010101ull * static_cast<std::uint8_t>(index));
  return ~(((x & kLowBits) + kLowBits) | x | kLowBits);
}

// One bit per marked pixel, pixel 0 in bit 7, as in a C64 hi-res byte.
inline std::uint8_t bitsOf(std::uint64_t marks) {
  return static_cast<std::uint8_t>(((marks >> 7) * 0x8040201008040201ull) >> 56);
}

// One bit per marked pixel, pixel k in bit k.
inline std::uint8_t bitsInPixelOrder(std::uint64_t marks) {
  return static_cast<std::uint8_t>(((marks >> 7) * 0x0102040810204080ull) >> 56);
}

// Nonzero unless both pixels of every pair (0-1, 2-3, 4-5, 6-7) are equal.
inline std::uint64_t pairDifferences(std::uint64_t group) { return (group ^ (group >> 8)) & 0x00FF00FF00FF00FFull; }

// Reverses the bit order inside each byte: pixel order (pixel k in bit k) becomes C64 order.
inline std::uint64_t reverseBitsInBytes(std::uint64_t x) {
  x = ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
  x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
  return ((x >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((x & 0x0F0F0F0F0F0F0F0Full) << 4);
}

}  // namespace converters::pixels
