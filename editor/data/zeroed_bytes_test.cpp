/*
 * Checks that a buffer reads as zero, loses its fresh mark on non-const access and keeps its bytes
 * through copies, moves and resizes. Const references and std::as_const pick the const overloads,
 * because on a non-const buffer even begin() or an index counts as a write.
 */
#include "editor/data/zeroed_bytes.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace editor {
namespace {

bool allZero(const ZeroedBytes& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

TEST(ZeroedBytes, StartsZeroAndFreshUntilAnAccessThatCouldWrite) {
  const ZeroedBytes made(1 << 20);
  EXPECT_EQ(made.size(), 1u << 20);
  EXPECT_TRUE(made.fresh());
  EXPECT_TRUE(allZero(made));
  EXPECT_TRUE(made.fresh()) << "reading keeps it fresh";
  // One entry for each kind of non-const access: index, data(), iterators and back().
  const std::function<void(ZeroedBytes&)> writes[] = {
      [](ZeroedBytes& b) { b[7] = 1; },
      [](ZeroedBytes& b) { *b.data() = 1; },
      [](ZeroedBytes& b) { std::fill(b.begin(), b.end(), 1); },
      [](ZeroedBytes& b) { b.back() = 1; },
  };
  for (const auto& write : writes) {
    ZeroedBytes b(64);
    write(b);
    EXPECT_FALSE(b.fresh());
    EXPECT_FALSE(allZero(b));
  }
}

TEST(ZeroedBytes, CopiesMovesAndResizesKeepTheBytes) {
  ZeroedBytes written(100);
  written[3] = 5;
  written[99] = 6;
  const ZeroedBytes copy = written;
  EXPECT_TRUE(copy == written);
  EXPECT_FALSE(copy.fresh()) << "a copy of written bytes is no longer known zero";
  EXPECT_TRUE(ZeroedBytes(ZeroedBytes(100)).fresh());
  EXPECT_TRUE(ZeroedBytes(100) == ZeroedBytes(100));
  EXPECT_FALSE(ZeroedBytes(100) == ZeroedBytes(99));

  ZeroedBytes grown = written;
  grown.resize(300);
  EXPECT_EQ(grown.size(), 300u);
  EXPECT_EQ(std::as_const(grown)[3], 5);
  EXPECT_EQ(std::as_const(grown)[99], 6);
  EXPECT_TRUE(std::all_of(grown.begin() + 100, grown.end(), [](std::uint8_t b) { return b == 0; })) << "new bytes are 0";
  // Byte 99 held 6; cutting to 50 drops it and growing to 200 starts from zeros, so it reads 0
  // while byte 3 keeps its 5.
  grown.resize(50);
  grown.resize(200);
  EXPECT_EQ(std::as_const(grown)[3], 5);
  EXPECT_EQ(std::as_const(grown)[99], 0) << "bytes cut off do not come back";

  ZeroedBytes moved = std::move(grown);
  EXPECT_EQ(moved.size(), 200u);
  EXPECT_EQ(std::as_const(moved)[3], 5);
  ZeroedBytes assigned(10);
  // Assignment replaces the 10-byte block and takes over the size of 100.
  assigned = copy;
  EXPECT_TRUE(assigned == written);
}

}  // namespace
}  // namespace editor
