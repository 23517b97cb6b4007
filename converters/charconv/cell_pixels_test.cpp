#include "converters/charconv/cell_pixels.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace converters {
namespace {

// A cell inside a wider picture, so that the row stride matters.
constexpr size_t kStride = 24;

std::vector<std::uint8_t> picture(const std::vector<std::uint8_t>& cell) {
  std::vector<std::uint8_t> rows(8 * kStride, 0xEE);
  for (size_t r = 0; r < 8; ++r)
    for (size_t c = 0; c < 8; ++c) rows[r * kStride + 8 + c] = cell[8 * r + c];
  return rows;
}

TEST(CellPixels, MasksHaveABitPerPixelInScanOrder) {
  std::vector<std::uint8_t> cell(64, 1);
  cell[0] = 7;       // row 0, pixel 0
  cell[8 + 7] = 7;   // row 1, pixel 7
  cell[63] = 7;      // row 7, pixel 7
  const auto rows = picture(cell);
  const portable::CellPixels pixels(rows.data() + 8, kStride);
  EXPECT_EQ(pixels.matching(7), (1ull << 0) | (1ull << 15) | (1ull << 63));
  EXPECT_EQ(pixels.matching(1), ~pixels.matching(7));
  EXPECT_EQ(pixels.matching(0xEE), 0u);
  EXPECT_EQ(pixels.pixel(15), 7);
  EXPECT_FALSE(pixels.pairsEven());
}

// The fast form has to give exactly the portable form's answers.
TEST(CellPixels, BothFormsAgree) {
#if defined(__SSE2__)
  std::mt19937 random(42);
  for (int round = 0; round < 2000; ++round) {
    // Few distinct indices, so that matches and even pairs are common; some near 0 and 255.
    const std::uint8_t palette[4] = {static_cast<std::uint8_t>(random()), 0, 255, static_cast<std::uint8_t>(random())};
    std::vector<std::uint8_t> cell(64);
    for (size_t i = 0; i < 64; i += 2) {
      cell[i] = palette[random() % 4];
      cell[i + 1] = random() % 4 ? cell[i] : palette[random() % 4];
    }
    const auto rows = picture(cell);
    const portable::CellPixels slow(rows.data() + 8, kStride);
    const sse2::CellPixels fast(rows.data() + 8, kStride);
    for (std::uint8_t index : palette) ASSERT_EQ(fast.matching(index), slow.matching(index)) << round;
    ASSERT_EQ(fast.pairsEven(), slow.pairsEven()) << round;
  }
#else
  GTEST_SKIP() << "no SSE2 on this processor";
#endif
}

}  // namespace
}  // namespace converters
