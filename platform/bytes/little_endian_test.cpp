/*
 * Runs reading, storing and appending over one table of numbers from one to four bytes long, then
 * checks that a count smaller than the number leaves out its high bytes.
 */
#include "platform/bytes/little_endian.h"

#include <array>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LittleEndian, ReadsStoresAndAppendsTheLowBytesFirst) {
  const struct {
    std::uint32_t value;
    int count;
    std::vector<std::uint8_t> bytes;
  } cases[] = {{0x12, 1, {0x12}},
               {0xBEEF, 2, {0xEF, 0xBE}},
               {0x563412, 3, {0x12, 0x34, 0x56}},
               {0xFEDCBA98, 4, {0x98, 0xBA, 0xDC, 0xFE}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(readLittleEndian(c.bytes.data(), c.count), c.value);
    // The byte already there shows that the number is appended and does not replace what out held.
    std::vector<std::uint8_t> appended{0xAA};
    putLittleEndian(appended, c.value, c.count);
    EXPECT_EQ(std::vector<std::uint8_t>(appended.begin() + 1, appended.end()), c.bytes);
    // One byte longer than the largest count, so stored[count] exists even for four bytes.
    std::array<std::uint8_t, 5> stored{};
    stored.fill(0xAA);
    storeLittleEndian(stored.data(), c.value, c.count);
    EXPECT_EQ(std::vector<std::uint8_t>(stored.begin(), stored.begin() + c.count), c.bytes);
    EXPECT_EQ(stored[static_cast<std::size_t>(c.count)], 0xAA) << "no byte past the count is touched";
  }
}

TEST(LittleEndian, KeepsOnlyTheBytesAskedFor) {
  std::vector<std::uint8_t> out;
  putLittleEndian(out, 0x12345678, 2);
  EXPECT_EQ(out, (std::vector<std::uint8_t>{0x78, 0x56}));
  const std::uint8_t bytes[] = {0x01, 0x02, 0x03, 0x04};
  // Only 01 and 02 are read: 0x02 << 8 | 0x01 gives 0x0201.
  EXPECT_EQ(readLittleEndian(bytes, 2), 0x0201u);
}

}  // namespace
}  // namespace platform
