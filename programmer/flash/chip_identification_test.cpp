#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programmer/flash/flash_chip.h"
#include "programmer/flash/testing/flash_rig.h"

namespace winkelvor {
namespace {

using testing::FlashRig;
using Strings = std::vector<std::string>;

constexpr std::int64_t kKiB = 1024;

// Throws instead of returning null, so a mistyped ID fails the test with a clear reason rather
// than through a bad reference.
const ChipInfo& listed(JedecId id) {
  const ChipInfo* chip = FindChipById(id);
  if (chip == nullptr) throw std::logic_error("chip not listed");
  return *chip;
}

// A listed chip's commands behind an ID and signature the table does not know, with or without
// an SFDP table of its own.
ChipInfo unlisted(JedecId id, std::uint8_t signature, bool sfdp = false) {
  ChipInfo chip = listed({0xEF, 0x40, 0x15});
  chip.id = id;
  chip.signature = signature;
  chip.family.sfdp = sfdp;
  return chip;
}

std::vector<std::uint8_t> pattern(std::size_t count) {
  std::vector<std::uint8_t> data(count);
  // Runs 5, 18, 31 and so on; as 13 is odd, all 256 values occur before the sequence repeats.
  for (std::size_t i = 0; i < count; ++i) data[i] = static_cast<std::uint8_t>(i * 13 + 5);
  return data;
}

// The opcodes of the commands sent, in order.
std::vector<std::uint8_t> opcodes(const FlashRig& rig) {
  std::vector<std::uint8_t> sent;
  // An empty transaction has no first byte to read.
  for (const testing::Transaction& t : rig.commands())
    if (!t.empty()) sent.push_back(t[0]);
  return sent;
}

// One chip of each maker, identified and then written across a sector boundary with the sector
// erase, erased by sector and as a whole, on its own erase commands and time limits.
TEST(ChipIdentification, ListedChipsAreIdentifiedWrittenErasedAndVerifiedWithTheirOwnCommands) {
  const struct {
    JedecId id;
    std::uint8_t sectorOpcode;
    std::uint32_t sectorBytes;
  } cases[] = {
      {{0x20, 0x20, 0x11}, 0xD8, 0x8000},   // M25P10-A: its sector erase covers 32 KB
      {{0xEF, 0x40, 0x14}, 0xD8, 0x10000},  // W25Q80DV
      {{0xC2, 0x20, 0x14}, 0xD8, 0x10000},  // MX25L8006E
      {{0xC8, 0x40, 0x15}, 0xD8, 0x10000},  // GD25Q16C
      {{0x9D, 0x60, 0x15}, 0xD8, 0x10000},  // IS25LP016D
      {{0xEF, 0x30, 0x12}, 0xD8, 0x10000},  // W25X20
      {{0x1C, 0x30, 0x13}, 0xD8, 0x10000},  // EN25Q40
      {{0x01, 0x40, 0x15}, 0xD8, 0x10000},  // S25FL116K
      {{0x20, 0x40, 0x14}, 0xD8, 0x10000},  // XM25QH80B
      {{0x1F, 0x84, 0x01}, 0xD8, 0x10000},  // AT25SF041
  };
  for (const auto& c : cases) {
    const ChipInfo& chip = listed(c.id);
    SCOPED_TRACE(chip.name);
    FlashRig rig(chip);
    // Every command takes 1 ms of virtual time, so that seconds of erase are a few thousand polls.
    testing::SlowPort slow(rig.port, rig.clock, 1'000);
    PortLink link(slow, rig.clock);
    FlashChip flash(link, rig.screen, std::nullopt);
    std::uint8_t signature = 0;
    EXPECT_EQ(flash.Identify(&signature), chip.sizeBytes / 256);
    EXPECT_EQ(signature, chip.signature != 0 ? chip.signature : 0xFF);
    EXPECT_EQ(rig.messages().size(), 3u) << "no warning for a listed chip";
    const std::string size = chip.sizeBytes >= 1024 * kKiB ? std::to_string(chip.sizeBytes / 1024 / kKiB) + " Mbyte"
                                                           : std::to_string(chip.sizeBytes / kKiB) + " Kbyte";
    EXPECT_EQ(rig.messages().back(), std::string("Device: ") + chip.family.maker + " " + chip.name + ", " + size);
    EXPECT_STREQ(flash.chip().name, chip.name);

    const std::uint32_t boundary = 2 * c.sectorBytes;
    std::vector<std::uint8_t>& memory = rig.chip().memory();
    std::fill(memory.begin(), memory.begin() + 4 * c.sectorBytes, 0x00);
    const auto data = pattern(600);
    rig.port.clear();
    ASSERT_EQ(flash.BulkProgram(static_cast<int>(boundary - 300), data.data(), 600, 3, true),
              ProgramResult::Programmed);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), memory.begin() + boundary - 300));
    EXPECT_EQ(memory[boundary - c.sectorBytes - 1], 0x00) << "the sector before is kept";
    EXPECT_EQ(memory[boundary - 301], 0xFF);
    EXPECT_EQ(memory[boundary + c.sectorBytes], 0x00) << "the sector after is kept";
    const std::vector<std::uint8_t> sent = opcodes(rig);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), c.sectorOpcode), 2);

    ASSERT_TRUE(flash.SectorErase(static_cast<int>(boundary + c.sectorBytes + 5)));
    EXPECT_EQ(memory[boundary + c.sectorBytes], 0xFF);
    EXPECT_EQ(memory[boundary + 2 * c.sectorBytes - 1], 0xFF);
    EXPECT_EQ(memory[boundary + c.sectorBytes - 1], 0xFF) << "written before";
    ASSERT_TRUE(flash.BulkErase());
    EXPECT_TRUE(std::all_of(memory.begin(), memory.end(), [](std::uint8_t b) { return b == 0xFF; }));
  }
}

// Its sector is 256 KB: an erase clears that much and no more, and a write keeps the rest.
TEST(ChipIdentification, TheS25FL128SErasesIn256KilobyteSectors) {
  FlashRig rig(listed({0x01, 0x20, 0x18}));
  ASSERT_NE(rig.flash.Identify(nullptr), 0);
  EXPECT_EQ(rig.messages().back(), "Device: Spansion S25FL128S, 16 Mbyte");
  EXPECT_EQ(SectorEraseOf(rig.flash.chip()).bytes, 0x40000u);
  EXPECT_EQ(SmallestEraseOf(rig.flash.chip()).bytes, 0x40000u);
  std::vector<std::uint8_t>& memory = rig.chip().memory();
  std::fill(memory.begin(), memory.begin() + 0xC0000, 0x00);
  const auto data = pattern(600);
  ASSERT_EQ(rig.flash.BulkProgram(0x40000 - 300, data.data(), 600, 3, true), ProgramResult::Programmed);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), memory.begin() + 0x40000 - 300));
  EXPECT_EQ(memory[0x40000 - 301], 0xFF);
  EXPECT_EQ(memory[0x00000], 0xFF) << "the whole first sector was erased";
  EXPECT_EQ(memory[0x7FFFF], 0xFF);
  EXPECT_EQ(memory[0x80000], 0x00) << "the third sector is kept";
}

TEST(ChipIdentification, UnlistedIdsAreSizedByTheirCapacityByteWithAWarningOrNotAtAll) {
  FlashRig guessed(unlisted({0x85, 0x60, 0x16}, 0));
  EXPECT_EQ(guessed.flash.Identify(nullptr), 4 * 1024 * 1024 / 256);
  EXPECT_EQ(guessed.messages(), (Strings{"IdentifyChip() - ID : ff", "JEDEC Command returned 85 60 16",
                                         "Unknown JEDEC ID 85 60 16: sized 4096 Kbyte by its capacity byte.",
                                         "Device: unlisted chip, 4 Mbyte"}));
  const auto data = pattern(300);
  EXPECT_EQ(guessed.flash.BulkProgram(0xFFF0, data.data(), 300, 3, true), ProgramResult::Programmed);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), guessed.chip().memory().begin() + 0xFFF0));

  FlashRig silent(listed({0x20, 0xBA, 0x18}));
  EXPECT_EQ(silent.flash.Identify(nullptr), 16 * 1024 * 1024 / 256) << "no signature: known by its ID alone";
  EXPECT_STREQ(silent.flash.chip().name, "MT25QL128");

  FlashRig unknown(unlisted({0x85, 0x60, 0x01}, 0x30));
  EXPECT_EQ(unknown.flash.Identify(nullptr), 0);
  EXPECT_EQ(unknown.messages().size(), 2u);

  // Adesto's third byte is no capacity code (1F 86 01 is the 2 MB AT25SF161): no guess is made.
  FlashRig adesto(unlisted({0x1F, 0x86, 0x16}, 0));
  EXPECT_EQ(adesto.flash.Identify(nullptr), 0);
  EXPECT_EQ(adesto.messages().size(), 2u);
}

// A chip the table does not list but which describes itself is sized and erased by its own
// table, with the limits of the listed chips of its size.
TEST(ChipIdentification, AnUnlistedChipWithSfdpIsSizedAndErasedFromItsOwnTable) {
  ChipInfo described = unlisted({0x1F, 0x86, 0x17}, 0, true);
  described.sizeBytes = 8 * 1024 * kKiB;
  described.family.block32k = {};
  FlashRig rig(described);
  EXPECT_EQ(rig.flash.Identify(nullptr), 8 * 1024 * kKiB / 256);
  EXPECT_EQ(rig.messages().end()[-2], "Unknown JEDEC ID 1f 86 17: sized and erased by its SFDP table.");
  EXPECT_EQ(rig.messages().back(), "Device: unknown chip, SFDP: 8 MB, 4 KB erase 20h, 64 KB erase D8h");
  const ChipInfo& chip = rig.flash.chip();
  EXPECT_STREQ(chip.name, "unknown chip, SFDP: 8 MB, 4 KB erase 20h, 64 KB erase D8h");
  EXPECT_EQ(chip.sizeBytes, 8 * 1024 * kKiB);
  EXPECT_EQ(SmallestEraseOf(chip).bytes, 0x1000u);
  EXPECT_FALSE(chip.family.block32k.available());
  EXPECT_EQ(chip.chipErase, listed({0x20, 0x20, 0x17}).chipErase) << "the slowest listed 8 MB chip, the M25P64";
  EXPECT_EQ(chip.family.sector4k.worst, listed({0x01, 0x40, 0x17}).family.sector4k.worst) << "the S25FL164K's";

  std::vector<std::uint8_t>& memory = rig.chip().memory();
  std::fill(memory.begin(), memory.begin() + 0x20000, 0x00);
  ASSERT_TRUE(rig.flash.EraseWith(SmallestEraseOf(chip), 0x11234));
  EXPECT_EQ(std::count(memory.begin(), memory.begin() + 0x20000, 0xFF), 0x1000);
}

// Where a chip answers no SFDP and older parts share its ID, only 64 KB block erases are sure to
// clear no more than they mean to; with SFDP the chip's own erase types are taken.
TEST(ChipIdentification, SharedIdsEraseInBlocksUnlessTheChipDescribesItself) {
  // The S25FL127S (and the S25FL128S set so) erases 64 KB with 0xD8, as its SFDP table says.
  ChipInfo s25fl127s = listed({0x01, 0x20, 0x18});
  s25fl127s.family.block256k = {};
  s25fl127s.family.block64k = {0xD8, std::chrono::seconds(3)};
  const struct {
    const char* what;
    ChipInfo chip;
    bool sfdp;
    std::uint32_t smallest;
    bool has32k;
    bool warned;
  } cases[] = {
      {"MX25L1605 (no SFDP)", listed({0xC2, 0x20, 0x15}), false, 0x10000, false, true},
      {"MX25L1606E (its 0x52 erases 64 KB)", listed({0xC2, 0x20, 0x15}), true, 0x1000, false, false},
      {"MX25L3233F", listed({0xC2, 0x20, 0x16}), true, 0x1000, true, false},
      {"MX25L12805D (no SFDP)", listed({0xC2, 0x20, 0x18}), false, 0x10000, false, true},
      {"N25Q128 (no 0x52 in its SFDP)",
       [] {
         ChipInfo n25q = listed({0x20, 0xBA, 0x18});
         n25q.family.block32k = {};
         return n25q;
       }(),
       true, 0x1000, false, false},
      {"W25Q64JV without SFDP: its ID is its own", listed({0xEF, 0x40, 0x17}), false, 0x1000, true, false},
      {"M45PE16 (no SFDP, no 0x20) beside the XM25QH16C", listed({0x20, 0x40, 0x15}), false, 0x10000, false, true},
      {"XM25QH16C", listed({0x20, 0x40, 0x15}), true, 0x1000, true, false},
      {"S25FL127S", s25fl127s, true, 0x10000, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FlashRig rig(c.chip);
    rig.chip().setAnswersSfdp(c.sfdp);
    ASSERT_NE(rig.flash.Identify(nullptr), 0);
    const ChipInfo& chip = rig.flash.chip();
    EXPECT_EQ(SmallestEraseOf(chip).bytes, c.smallest);
    EXPECT_EQ(chip.family.block32k.available(), c.has32k);
    EXPECT_EQ(SectorEraseOf(chip).bytes, 0x10000u);
    const std::vector<std::string> shown = rig.messages();
    const bool warned = shown.end()[-2].find(": no SFDP, and older parts share its ID: 64 KB erases only.") !=
                        std::string::npos;
    EXPECT_EQ(warned, c.warned) << shown.end()[-2];

    // An erase of the smallest unit keeps what lies beside it.
    std::vector<std::uint8_t>& memory = rig.chip().memory();
    std::fill(memory.begin(), memory.begin() + 0x30000, 0x00);
    rig.port.clear();
    ASSERT_TRUE(rig.flash.EraseWith(SmallestEraseOf(chip), 0x11234));
    EXPECT_EQ(std::count(memory.begin(), memory.begin() + 0x30000, 0xFF), c.smallest);
    const std::vector<std::uint8_t> sent = opcodes(rig);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 0x20), c.smallest == 0x1000 ? 1 : 0);
  }
}

TEST(ChipIdentification, AutoIncrementOnlyChipsAreRefusedByName) {
  FlashRig rig(listed({0xBF, 0x25, 0x41}));
  EXPECT_EQ(rig.flash.Identify(nullptr), 0);
  EXPECT_EQ(rig.messages().back(), "SST25VF016B refused: it programs only by auto address increment.");
  // Forcing a size does not make an auto-increment chip programmable.
  FlashRig forced(listed({0xBF, 0x25, 0x41}));
  forced.flash.ForceSize(0x10000);
  EXPECT_EQ(forced.flash.Identify(nullptr), 0);
}

TEST(ChipIdentification, AForcedSizeOverridesWhatTheChipAnswersButNotAnEmptySocket) {
  const struct {
    const char* name;
    int signature;
    std::int64_t size;
    int pages;
  } cases[] = {
      {"listed chip", 0x14, 0x40000, 0x400},
      {"unknown chip", testing::kUnlistedSignature, 0x100000, 0x1000},
      {"empty socket", -1, 0x100000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FlashRig rig(c.signature);
    rig.flash.ForceSize(c.size);
    EXPECT_EQ(rig.flash.Identify(nullptr), c.pages);
    if (c.pages != 0) {
      EXPECT_EQ(rig.messages().end()[-2], "Chip size forced to " + std::to_string(c.size / kKiB) + " Kbyte.");
    }
  }
  // A 32 MB chip taken as 16 MB is driven in its first 16 MB.
  FlashRig big(listed({0xEF, 0x40, 0x19}), testing::kTestLimits);
  big.flash.ForceSize(16 * 1024 * kKiB);
  EXPECT_EQ(big.flash.Identify(nullptr), 0x10000);
  const auto data = pattern(16);
  EXPECT_EQ(big.flash.BulkProgram(0xFFFFF0, data.data(), 16, 3, true), ProgramResult::Programmed);
}

// An erase with a command of the caller's choice clears that command's size and waits out that
// command's own limit, not the sector erase's.
TEST(ChipIdentification, AnEraseWithAGivenCommandClearsItsSizeWithinItsOwnLimit) {
  FlashRig rig(listed({0xEF, 0x40, 0x14}));
  ASSERT_NE(rig.flash.Identify(nullptr), 0);
  const SectorEraseCommand smallest = SmallestEraseOf(rig.flash.chip());
  ASSERT_EQ(smallest.bytes, 0x1000u);
  std::vector<std::uint8_t>& memory = rig.chip().memory();
  std::fill(memory.begin(), memory.begin() + 0x30000, 0x00);
  rig.port.clear();
  // The address is inside the 4 KB sector from 0x11000 to 0x11FFF, so the erase has to round it
  // down.
  ASSERT_TRUE(rig.flash.EraseWith(smallest, 0x11234));
  const std::vector<std::uint8_t> sent = opcodes(rig);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), 0x20), 1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), 0xD8), 0);
  // Exactly 0x1000 bytes of FF among the zeros rules out both a larger erase and a second one
  // elsewhere.
  EXPECT_EQ(std::count(memory.begin(), memory.begin() + 0x30000, 0xFF), 0x1000);
  EXPECT_EQ(memory[0x10FFF], 0x00);
  EXPECT_EQ(memory[0x11000], 0xFF);
  EXPECT_EQ(memory[0x11FFF], 0xFF);

  FlashRig stuck(listed({0xEF, 0x40, 0x14}));
  ASSERT_NE(stuck.flash.Identify(nullptr), 0);
  // Set after Identify, so that it is the erase that meets the fault. With the 64 KB erase's limit
  // the message would say 10000 ms instead.
  stuck.chip().setFaults({.stuckBusy = true});
  EXPECT_FALSE(stuck.flash.EraseWith(smallest, 0x20000));
  EXPECT_EQ(stuck.messages().back(), "Timeout: sector erase at address 00020000 still busy after 4000 ms")
      << "ten times the 400 ms of the 4 KB erase";
}

// Bits 5 and 6 are TB and SEC on this chip: set, they are protection, not a line nobody drives.
TEST(ChipIdentification, ProtectionIsReadByTheChipsOwnBits) {
  FlashRig rig(listed({0xEF, 0x40, 0x17}));
  ASSERT_NE(rig.flash.Identify(nullptr), 0);
  ASSERT_EQ(rig.flash.WriteStatus(0x60), 0x60);
  EXPECT_FALSE(rig.flash.NotAnswering(0x60));
  EXPECT_TRUE(rig.flash.SectorErase(0x10000)) << "TB and SEC without BP guard nothing";
  rig.chip().protectAll();
  const auto data = pattern(4);
  EXPECT_EQ(rig.flash.BulkProgram(0x100, data.data(), 4, 1, false), ProgramResult::Failed);
  EXPECT_EQ(rig.messages().back().rfind("Block protection is on (status 7e: SEC[1]TB[1]BP2[1]BP1[1]BP0[1]): ", 0), 0u)
      << rig.messages().back();

  // The XM25QH64A keeps BP3 in bit 5, where the rest of its family has TB.
  FlashRig xmc(listed({0x20, 0x70, 0x17}));
  ASSERT_NE(xmc.flash.Identify(nullptr), 0);
  xmc.chip().protectAll();
  EXPECT_EQ(xmc.flash.BulkProgram(0x100, data.data(), 4, 1, false), ProgramResult::Failed);
  EXPECT_EQ(xmc.messages().back().rfind("Block protection is on (status 3e: QE[0]BP3[1]BP2[1]BP1[1]BP0[1]): ", 0), 0u)
      << xmc.messages().back();
  // Bit 6 is its quad enable: a board running the chip in quad mode leaves it set.
  EXPECT_FALSE(xmc.flash.NotAnswering(0x40));
  for (const JedecId quad : {JedecId{0xC2, 0x20, 0x17}, JedecId{0x9D, 0x60, 0x17}, JedecId{0x1C, 0x70, 0x17}}) {
    FlashRig chip(listed(quad));
    ASSERT_NE(chip.flash.Identify(nullptr), 0);
    EXPECT_FALSE(chip.flash.NotAnswering(0x40)) << chip.flash.chip().name;
  }

  FlashRig original(0x14);
  ASSERT_NE(original.flash.Identify(nullptr), 0);
  EXPECT_TRUE(original.flash.NotAnswering(0x60)) << "the original series does not use bits 5 and 6";
}

}  // namespace
}  // namespace winkelvor
