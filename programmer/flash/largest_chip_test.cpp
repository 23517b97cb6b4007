#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "programmer/flash/flash_chip.h"
#include "programmer/flash/testing/flash_rig.h"
#include "programmer/port/lines.h"

namespace winkelvor {
namespace {

using testing::FlashRig;

const ChipInfo& listed(JedecId id) {
  const ChipInfo* chip = FindChipById(id);
  if (chip == nullptr) throw std::logic_error("chip not listed");
  return *chip;
}

// The largest chip of the table, with the slowest whole-chip erase (250 s at worst), on the
// limits the flash layer takes from the chip itself: a healthy erase ends well inside them and
// a stuck one is given up only after three times the datasheet's worst case.
TEST(LargestChip, BulkEraseOfTheLargestChipRunsToItsOwnLimit) {
  const struct {
    const char* name;
    bool stuck;
    const char* last;
    std::int64_t fromUs;
    std::int64_t toUs;
  } cases[] = {
      {"healthy", false, "Erase OK", 1'000'000, 250'000'000},
      {"stuck busy", true, "Timeout: bulk erase at address 00000000 still busy after 750000 ms", 750'000'000,
       751'000'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FlashRig rig(listed({0x20, 0xBA, 0x18}));
    // Each command takes 100 ms, so that minutes of virtual time are a few thousand polls.
    testing::SlowPort slow(rig.adapter, rig.clock, 100'000);
    PortLink link(slow, rig.clock);
    FlashChip flash(link, rig.screen, std::nullopt);
    ASSERT_EQ(flash.Identify(nullptr), 16 * 1024 * 1024 / 256);
    rig.chip().memory().back() = 0x00;
    rig.chip().setFaults({.stuckBusy = c.stuck});
    const std::int64_t start = rig.clock.nowUs();
    EXPECT_EQ(flash.BulkErase(), !c.stuck);
    EXPECT_EQ(rig.messages().back(), c.last);
    const std::int64_t took = rig.clock.nowUs() - start;
    EXPECT_GE(took, c.fromUs);
    EXPECT_LT(took, c.toUs);
    if (!c.stuck) {
      EXPECT_EQ(rig.chip().memory().back(), 0xFF);
    }
  }
}

TEST(LargestChip, BulkEraseReachesTheChipsImageFile) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("bulk_erase_image_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "chip.img").string();
  {
    std::ofstream out(path, std::ios::binary);
    const std::vector<char> written(0x20000, '\x5A');
    out.write(written.data(), static_cast<std::streamsize>(written.size()));
  }
  FlashRig rig(0x10);
  std::string error;
  ASSERT_TRUE(rig.chip().attachImage(path, error)) << error;
  ASSERT_EQ(rig.chip().memory()[0x1FFFF], 0x5A);
  ASSERT_TRUE(rig.flash.BulkErase());
  // Read while the chip is still attached: the file is never behind the chip.
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(saved.size(), 0x20000u);
  EXPECT_TRUE(std::all_of(saved.begin(), saved.end(), [](char b) { return b == '\xFF'; }));
  fs::remove_all(dir);
}

// Every address byte reaches the chip: data written at the top of each half lands there and reads back.
TEST(LargestChip, WritesAndReadsReachEveryAddressBit) {
  FlashRig rig(listed({0x20, 0xBA, 0x18}), testing::kTestLimits);
  ASSERT_EQ(rig.flash.Identify(nullptr), 16 * 1024 * 1024 / 256);
  for (const int address : {0x7FFFF0, 0xFFFFF0, 0x80A5C3}) {
    SCOPED_TRACE(address);
    const std::uint8_t data[4] = {0x12, 0x34, 0x56, static_cast<std::uint8_t>(address)};
    ASSERT_EQ(rig.flash.BulkProgram(address, data, 4, 3, false), ProgramResult::Programmed);
    EXPECT_TRUE(std::equal(data, data + 4, rig.chip().memory().begin() + address));
    rig.chip().memory()[static_cast<std::size_t>(address) + 4] = 0x77;
    std::uint8_t back[5] = {};
    rig.flash.ReadFlash(address, 5, back, false);
    EXPECT_TRUE(std::equal(data, data + 4, back));
    EXPECT_EQ(back[4], 0x77);
  }
}

// A chip with four block-protect bits and no quad enable (the MX25L1606E) leaves only bit 6
// unused: a status with it set is a line nobody drives, never a busy chip.
TEST(LargestChip, AFloatingLineIsNotAnsweringOnAChipWithFourProtectBits) {
  FlashRig rig(listed({0xC2, 0x20, 0x15}), testing::kTestLimits);
  ASSERT_EQ(rig.flash.Identify(nullptr), 2 * 1024 * 1024 / 256);
  EXPECT_FALSE(rig.flash.NotAnswering(0x3C)) << "every protect bit set";
  EXPECT_FALSE(rig.flash.NotAnswering(0x83));
  EXPECT_TRUE(rig.flash.NotAnswering(0xFF));
  EXPECT_TRUE(rig.flash.NotAnswering(0x40));
}

// A page that stays busy is given up after twenty times the chip's worst page-program time.
TEST(LargestChip, AStuckPageProgramEndsAtTheChipsOwnLimit) {
  FlashRig rig(listed({0x20, 0xBA, 0x18}));
  ASSERT_EQ(rig.flash.Identify(nullptr), 16 * 1024 * 1024 / 256);
  rig.chip().setFaults({.stuckBusy = true});
  const std::uint8_t data[4] = {1, 2, 3, 4};
  const std::int64_t start = rig.clock.nowUs();
  EXPECT_EQ(rig.flash.BulkProgram(0x100, data, 4, 3, false), ProgramResult::Failed);
  EXPECT_EQ(rig.messages().back(), "Timeout: page program at address 00000100 still busy after 36 ms");
  EXPECT_GE(rig.clock.nowUs() - start, 36'000);
}

// A data line held low answers all zeros: that is no chip, and a forced size does not make one.
TEST(LargestChip, ASocketAnsweringOnlyZerosGetsNoForcedSize) {
  struct HeldLow final : platform::PortIo {
    platform::PortIo& target;
    explicit HeldLow(platform::PortIo& t) : target(t) {}
    std::uint8_t in(platform::PortRegister a) override { return target.in(a) | INPUT_DATA_LOW; }
    void out(platform::PortRegister a, std::uint8_t v) override { target.out(a, v); }
  };
  FlashRig rig(-1);
  HeldLow held(rig.adapter);
  PortLink link(held, rig.clock);
  FlashChip flash(link, rig.screen, testing::kTestLimits);
  flash.ForceSize(0x100000);
  std::uint8_t signature = 0xAA;
  EXPECT_EQ(flash.Identify(&signature), 0);
  EXPECT_EQ(signature, 0x00);
  EXPECT_EQ(rig.messages().back(), "JEDEC Command returned 00 00 00");
}

}  // namespace
}  // namespace winkelvor
