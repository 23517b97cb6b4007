#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "programmer/flash/flash_chip.h"
#include "programmer/flash/testing/flash_rig.h"

// Chips over 16 MB.
namespace winkelvor {
namespace {

using testing::FlashRig;

constexpr std::int64_t kKiB = 1024;

const ChipInfo& listed(JedecId id) {
  const ChipInfo* chip = FindChipById(id);
  if (chip == nullptr) throw std::logic_error("chip not listed");
  return *chip;
}

// A listed chip's commands and SFDP table behind an ID the table does not know, at another size.
ChipInfo unlisted(JedecId id, std::int64_t sizeBytes) {
  ChipInfo chip = listed({0xEF, 0x40, 0x15});
  chip.id = id;
  chip.signature = 0;
  chip.sizeBytes = sizeBytes;
  return chip;
}

// Over 16 MB a chip is driven with its 4-byte commands (read 13, page program 12, its erases'
// 4-byte opcodes), which leave it in 3-byte mode: no mode change is sent, and no 3-byte command
// that would reach the wrong 16 MB.
TEST(FourByteAddresses, ChipsOverSixteenMegabytesAreDrivenWithTheirFourByteCommands) {
  const struct {
    JedecId id;
    bool has32k;
  } cases[] = {{{0xEF, 0x40, 0x19}, false}, {{0xC2, 0x20, 0x19}, true}, {{0x20, 0xBA, 0x19}, true}};
  for (const auto& c : cases) {
    const ChipInfo& listedChip = listed(c.id);
    SCOPED_TRACE(listedChip.name);
    FlashRig rig(listedChip);
    ASSERT_EQ(rig.flash.Identify(nullptr), 32 * 1024 * kKiB / 256);
    const ChipInfo& chip = rig.flash.chip();
    EXPECT_EQ(SectorEraseOf(chip).command.opcode, 0xDC);
    EXPECT_EQ(SmallestEraseOf(chip).command.opcode, 0x21);
    EXPECT_EQ(chip.family.block32k.available(), c.has32k);

    std::vector<std::uint8_t>& memory = rig.chip().memory();
    std::fill(memory.begin() + 0xFE0000, memory.begin() + 0x1020000, 0x00);
    const auto data = testing::pattern(600);
    rig.port.clear();
    ASSERT_EQ(rig.flash.BulkProgram(0xFFFF00, data.data(), 600, 3, true), ProgramResult::Programmed);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), memory.begin() + 0xFFFF00));
    EXPECT_EQ(memory[0xFEFFFF], 0x00) << "the block before is kept";
    EXPECT_EQ(memory[0x100FFFF], 0xFF) << "the block after 16 MB was erased there, not at 0";
    EXPECT_EQ(memory[0x1010000], 0x00);
    for (const testing::Transaction& t : rig.commands()) {
      ASSERT_FALSE(t.empty());
      EXPECT_TRUE(t[0] != 0x02 && t[0] != 0x03 && t[0] != 0xD8 && t[0] != 0xB7 && t[0] != 0xE9) << int{t[0]};
      if (t[0] == 0x12 || t[0] == 0xDC) {
        ASSERT_GE(t.size(), 5u);
        const std::uint32_t address = std::uint32_t{t[1]} << 24 | t[2] << 16 | t[3] << 8 | t[4];
        EXPECT_GE(address, 0xFF0000u);
        EXPECT_LT(address, 0x1010000u);
      }
    }
    // The erases below 64 KB reach past 16 MB too, and clear their unit only.
    for (const SectorEraseCommand erase :
         {SectorEraseCommand{chip.family.sector4k, 0x1000}, SectorEraseCommand{chip.family.block32k, 0x8000}}) {
      if (!erase.command.available()) continue;
      SCOPED_TRACE(erase.bytes);
      std::fill(memory.begin() + 0x1000000, memory.begin() + 0x1020000, 0x00);
      ASSERT_TRUE(rig.flash.EraseWith(erase, static_cast<int>(0x1010000 + erase.bytes + 5)));
      EXPECT_EQ(std::count(memory.begin() + 0x1000000, memory.begin() + 0x1020000, 0xFF), erase.bytes);
      EXPECT_EQ(memory[0x1010000 + erase.bytes], 0xFF);
    }
    std::vector<std::uint8_t> back(16);
    memory[0x1FFFFF0] = 0x5A;
    rig.flash.ReadFlash(0x1FFFFF0, 16, back.data(), false);
    EXPECT_EQ(back[0], 0x5A);
  }
}

// A chip the table does not list takes its 4-byte commands from its SFDP table.
TEST(FourByteAddresses, AnUnlistedChipIsDrivenWithTheFourByteCommandsOfItsSfdpTable) {
  ChipInfo described = listed({0xEF, 0x40, 0x19});
  described.id = {0x85, 0x60, 0x19};
  FlashRig rig(described);
  ASSERT_EQ(rig.flash.Identify(nullptr), 32 * 1024 * kKiB / 256);
  EXPECT_EQ(SectorEraseOf(rig.flash.chip()).command.opcode, 0xDC);
  EXPECT_EQ(SmallestEraseOf(rig.flash.chip()).command.opcode, 0x21);
  EXPECT_FALSE(rig.flash.chip().family.block32k.available()) << "its table gives no 4-byte 32 KB erase";
  const auto data = testing::pattern(300);
  ASSERT_EQ(rig.flash.BulkProgram(32 * 1024 * kKiB - 300, data.data(), 300, 3, true), ProgramResult::Programmed);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), rig.chip().memory().end() - 300));
}

TEST(FourByteAddresses, ChipsOver128MegabytesOrWithoutFourByteCommandsAreRefusedByName) {
  // Chips that describe themselves: 256 MB, and 32 MB without a 4-byte address table.
  const ChipInfo huge = unlisted({0x85, 0x60, 0x1C}, std::int64_t{256} * 1024 * kKiB);
  const ChipInfo without = unlisted({0x85, 0x60, 0x19}, 32 * 1024 * kKiB);
  const struct {
    ChipInfo chip;
    const char* line;
  } cases[] = {
      {huge, "unknown chip, SFDP: 256 MB, 4 KB erase 20h, 32 KB erase 52h, 64 KB erase D8h (256 Mbyte) refused: "
             "over 128 Mbyte is not driven."},
      {without, "unknown chip, SFDP: 32 MB, 4 KB erase 20h, 32 KB erase 52h, 64 KB erase D8h (32 Mbyte) refused: "
                "no 4-byte commands known for it."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The message area cuts long lines: the reporter is asked directly.
    FlashRig rig(c.chip);
    std::vector<std::string> lines;
    struct Lines final : Reporter {
      std::vector<std::string>& lines;
      explicit Lines(std::vector<std::string>& l) : lines(l) {}
      void Report(std::string_view text, Severity) override { lines.emplace_back(text); }
      void ReportProgress(std::string_view, float) override {}
      void ReportProgressText(std::string_view, std::string_view, bool) override {}
    } reporter(lines);
    FlashChip flash(rig.link, reporter);
    EXPECT_EQ(flash.Identify(nullptr), 0);
    EXPECT_EQ(lines.back(), c.line);
  }
}

}  // namespace
}  // namespace winkelvor
