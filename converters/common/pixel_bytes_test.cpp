/*
 * Checks the eight-pixel helpers against patterns worked out by hand and against all 256 ways of
 * marking a group.
 */
#include "converters/common/pixel_bytes.h"

#include <gtest/gtest.h>

namespace converters::pixels {
namespace {

std::uint64_t group(const std::uint8_t (&bytes)[8]) { return load(bytes); }

TEST(PixelBytes, MarksExactlyThePixelsOfOneIndexAndPacksThemInEitherOrder) {
  // Neighbours that differ by one, or only in bit 7, must not leak into a mark.
  const std::uint8_t row[8] = {5, 4, 6, 0x85, 5, 0, 255, 5};
  // The 5s are pixels 0, 4 and 7: bits 7, 3 and 0 in this order, bits 0, 4 and 7 in the next.
  EXPECT_EQ(bitsOf(equalTo(group(row), 5)), 0b10001001);
  EXPECT_EQ(bitsInPixelOrder(equalTo(group(row), 5)), 0b10010001);
  EXPECT_EQ(bitsOf(equalTo(group(row), 0)), 0b00000100);
  EXPECT_EQ(bitsOf(equalTo(group(row), 255)), 0b00000010);
  EXPECT_EQ(bitsOf(equalTo(group(row), 7)), 0);
  for (int bits = 0; bits < 256; ++bits) {
    std::uint8_t pixels[8];
    // Pixel k gets index 9 when bit 7 - k is set, so packing the marks must give the pattern back.
    for (int k = 0; k < 8; ++k) pixels[k] = (bits & (0x80 >> k)) ? 9 : 1;
    ASSERT_EQ(bitsOf(equalTo(group(pixels), 9)), bits);
    ASSERT_EQ(reverseBitsInBytes(bitsInPixelOrder(equalTo(group(pixels), 9))), static_cast<std::uint64_t>(bits));
  }
}

TEST(PixelBytes, TellsEvenPairs) {
  const std::uint8_t even[8] = {1, 1, 7, 7, 3, 3, 7, 7};
  // Only the last pair differs, and only in its lowest bit.
  const std::uint8_t uneven[8] = {1, 1, 7, 7, 3, 3, 7, 6};
  EXPECT_EQ(pairDifferences(group(even)), 0u);
  EXPECT_NE(pairDifferences(group(uneven)), 0u);
}

}  // namespace
}  // namespace converters::pixels
