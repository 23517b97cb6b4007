#include "programmer/chips/chip_table.h"

#include <bit>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace winkelvor {
namespace {

constexpr std::int64_t kMiB = 1024 * 1024;
constexpr JedecId kNoAnswer{0xFF, 0xFF, 0xFF};

TEST(ChipTable, FindsChipsByIdThenSignatureThenCapacity) {
  const struct {
    JedecId id;
    std::uint8_t signature;
    const char* name;  // nullptr: nothing found
    ChipSource source;
    std::int64_t sizeBytes;
  } cases[] = {
      {{0x20, 0x20, 0x15}, 0x14, "M25P16", ChipSource::JedecId, 2 * kMiB},
      {{0x20, 0xBA, 0x18}, 0xFF, "MT25QL128", ChipSource::JedecId, 16 * kMiB},
      {{0xEF, 0x40, 0x17}, 0x16, "W25Q64JV", ChipSource::JedecId, 8 * kMiB},
      // A signature the ID contradicts: the ID wins.
      {{0xEF, 0x40, 0x18}, 0x14, "W25Q128JV", ChipSource::JedecId, 16 * kMiB},
      {{0xC2, 0x20, 0x17}, 0x16, "MX25L6433F", ChipSource::JedecId, 8 * kMiB},
      {{0xC8, 0x40, 0x16}, 0x15, "GD25Q32C", ChipSource::JedecId, 4 * kMiB},
      {{0x9D, 0x60, 0x18}, 0x17, "IS25LP128", ChipSource::JedecId, 16 * kMiB},
      {{0xBF, 0x25, 0x41}, 0xBF, "SST25VF016B", ChipSource::JedecId, 2 * kMiB},
      // No JEDEC answer, or an unlisted one: the signature names the original series' chip.
      {kNoAnswer, 0x16, "M25P64", ChipSource::Signature, 8 * kMiB},
      {{0x1C, 0x31, 0x15}, 0x14, "M25P16", ChipSource::Signature, 2 * kMiB},
      // Unlisted ID and no known signature: sized from the capacity byte.
      {{0x85, 0x60, 0x16}, 0xFF, "unlisted chip", ChipSource::GuessedFromCapacity, 4 * kMiB},
      {{0x85, 0x60, 0x10}, 0x00, "unlisted chip", ChipSource::GuessedFromCapacity, 64 * 1024},
      {{0x85, 0x60, 0x19}, 0xFF, "unlisted chip", ChipSource::GuessedFromCapacity, 32 * kMiB},
      // Nothing to go by: an empty socket, a dead bus, a capacity byte that is no power of two,
      // an unlisted Adesto part (its third byte is no capacity code).
      {kNoAnswer, 0xFF, nullptr, {}, 0},
      {{0x00, 0x00, 0x00}, 0x00, nullptr, {}, 0},
      {{0x1F, 0x86, 0x02}, 0x1F, nullptr, {}, 0},
      {{0x1F, 0x32, 0x17}, 0xFF, nullptr, {}, 0},
      {{0x85, 0x60, 0x0F}, 0xFF, nullptr, {}, 0},
      {{0xBF, 0x26, 0x43}, 0xFF, nullptr, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "nothing");
    std::optional<ChipMatch> found = FindChip(c.id, c.signature);
    ASSERT_EQ(found.has_value(), c.name != nullptr);
    if (!found) continue;
    EXPECT_STREQ(found->chip.name, c.name);
    EXPECT_EQ(found->source, c.source);
    EXPECT_EQ(found->chip.sizeBytes, c.sizeBytes);
  }
}

// The chips told by signature alone keep the sizes they always had.
TEST(ChipTable, SignaturesOfTheOriginalSeriesKeepTheirSizes) {
  for (int signature = 0x10; signature <= 0x16; ++signature) {
    SCOPED_TRACE(signature);
    std::optional<ChipMatch> found = FindChip(kNoAnswer, static_cast<std::uint8_t>(signature));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->source, ChipSource::Signature);
    EXPECT_EQ(found->chip.sizeBytes, chipPagesForSignature(static_cast<std::uint8_t>(signature)) * 256);
    EXPECT_EQ(found->chip.family.pageBytes, 256);
  }
}

TEST(ChipTable, ChipsAboveSixteenMegabytesNeedFourAddressBytes) {
  const struct {
    JedecId id;
    bool tooLarge;
  } cases[] = {{{0xEF, 0x40, 0x18}, false}, {{0xEF, 0x40, 0x19}, true}, {{0xC2, 0x20, 0x19}, true},
               {{0x20, 0xBA, 0x19}, true},  {{0x85, 0x60, 0x18}, false}, {{0x85, 0x60, 0x19}, true}};
  for (const auto& c : cases) {
    std::optional<ChipMatch> found = FindChip(c.id, 0xFF);
    ASSERT_TRUE(found);
    EXPECT_EQ(NeedsFourByteAddresses(found->chip), c.tooLarge) << found->chip.name << " " << found->chip.sizeBytes;
  }
}

TEST(ChipTable, ChipsWithoutPageProgramAreFlagged) {
  std::set<std::string> autoIncrementOnly;
  for (const ChipInfo& chip : ChipTable())
    if (chip.family.programming == Programming::AutoAddressIncrementOnly) autoIncrementOnly.insert(chip.name);
  EXPECT_EQ(autoIncrementOnly, (std::set<std::string>{"SST25VF016B", "SST25VF032B"}));
  EXPECT_EQ(FindChip({0x85, 0x60, 0x15}, 0xFF)->chip.family.programming, Programming::Page);
}

TEST(ChipTable, ForcedSizeMustBeWholeBlocksWithinTheCapacityCodes) {
  const struct {
    std::int64_t sizeBytes;
    bool taken;
  } cases[] = {{3 * kMiB, true}, {64 * 1024, true}, {32 * kMiB, true}, {0, false}, {-64 * 1024, false}, {1000, false},
               {std::int64_t{1} << 50, false}};
  for (const auto& c : cases) {
    std::optional<ChipMatch> forced = ChipOfForcedSize(c.sizeBytes);
    ASSERT_EQ(forced.has_value(), c.taken) << c.sizeBytes;
    if (!forced) continue;
    EXPECT_EQ(forced->source, ChipSource::ForcedSize);
    EXPECT_EQ(forced->chip.sizeBytes, c.sizeBytes);
    EXPECT_EQ(forced->chip.family.block64k.opcode, 0xD8);
  }
  EXPECT_TRUE(NeedsFourByteAddresses(ChipOfForcedSize(32 * kMiB)->chip));
}

// A guessed chip is given no less time than any listed chip of its size would take.
TEST(ChipTable, GuessedChipsWaitAtLeastAsLongAsAnyListedChip) {
  for (const ChipInfo& chip : ChipTable()) {
    SCOPED_TRACE(chip.name);
    const auto code = static_cast<std::uint8_t>(std::countr_zero(static_cast<std::uint64_t>(chip.sizeBytes)));
    std::optional<ChipInfo> guess = GuessChipFromCapacity({0x85, 0x60, code});
    ASSERT_TRUE(guess);
    EXPECT_GE(guess->chipErase, chip.chipErase);
    EXPECT_GE(guess->family.pageProgram, chip.family.pageProgram);
    EXPECT_GE(guess->family.block64k.worst, chip.family.block64k.worst);
  }
  EXPECT_EQ(ChipOfForcedSize(8 * kMiB)->chip.chipErase, GuessChipFromCapacity({0x85, 0x60, 0x17})->chipErase);
}

// Typing errors in the table: a doubled ID hides a chip, a size off its codes misleads the erase.
TEST(ChipTable, EntriesAgreeWithTheirOwnCodes) {
  std::set<std::uint32_t> ids;
  for (const ChipInfo& chip : ChipTable()) {
    SCOPED_TRACE(chip.name);
    EXPECT_TRUE(ids.insert(chip.id.manufacturer << 16 | chip.id.memoryType << 8 | chip.id.capacity).second);
    EXPECT_TRUE(std::has_single_bit(static_cast<std::uint64_t>(chip.sizeBytes)));
    // Adesto's third byte is a series code; the MX25L512E answers 05 to 0xAB.
    if (chip.family.programming == Programming::Page && chip.id.manufacturer != 0x1F) {
      EXPECT_EQ(chip.sizeBytes, std::int64_t{1} << chip.id.capacity);
    }
    if (chip.family.programming == Programming::Page) {
      EXPECT_EQ(chip.family.pageBytes, 256);
    }
    if (chip.signature >= 0x10) {
      EXPECT_EQ(chip.sizeBytes, (std::int64_t{128} * 1024) << (chip.signature - 0x10));
    }
    const ChipFamily& family = chip.family;
    for (const EraseCommand& erase : {family.sector4k, family.block32k, family.block64k, family.block256k}) {
      if (erase.available()) {
        EXPECT_LT(erase.worst, chip.chipErase);
      }
    }
    EXPECT_TRUE(family.block32k.available() || family.block64k.available() || family.block256k.available());
  }
}

}  // namespace
}  // namespace winkelvor
