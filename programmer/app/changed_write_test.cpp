#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "programmer/app/chip_session.h"
#include "programmer/app/input_file.h"
#include "programmer/app/keeping_write.h"
#include "programmer/chips/spi_opcodes.h"
#include "programmer/flash/testing/flash_rig.h"

namespace winkelvor {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Addresses = std::multiset<int>;  // a command sent twice counts twice

constexpr std::uint8_t kSectorErase4k = 0x20;

// A 1 MB chip with a 4 KB erase, holding an image in its units from 0x10000 to 0x13FFF.
struct ChangedRig : testing::FlashRig {
  ChipSession session{link, screen, flash};
  fs::path path = fs::temp_directory_path() / ("winkelvor_changed_" + std::to_string(::getpid()) + ".bin");

  ChangedRig() : FlashRig(*FindChipById({0xEF, 0x40, 0x14}), testing::kTestLimits) {
    for (int i = 0x10000; i < 0x14000; ++i) chip().memory()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
    session.Identify();
  }
  ~ChangedRig() { fs::remove(path); }

  ProgramResult write(int address, const Bytes& data) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    port.clear();
    InputFile file(path.string());
    int size = 0;
    return ProgramChangedFile(session, address, file, size);
  }
  // The addresses of the commands sent with this opcode since the write began.
  Addresses sent(std::uint8_t opcode) const {
    Addresses found;
    for (const testing::Transaction& t : commands())
      if (t.size() >= 4 && t[0] == opcode) found.insert(t[1] << 16 | t[2] << 8 | t[3]);
    return found;
  }
};

Addresses pagesOf(int first, int end, Addresses except = {}) {
  Addresses pages;
  for (int page = first; page < end; page += 0x100)
    if (!except.contains(page)) pages.insert(page);
  return pages;
}

// The range starts and ends inside pages and inside units: a unit is erased only where a bit
// must rise, every page of it that is not all FF is programmed again (unchanged ones too) and
// its bytes outside the range come back; elsewhere only the pages that differ are programmed.
TEST(ChangedWrite, ErasesOnlyUnitsWhereABitRisesAndProgramsOnlyWhatTheChipLacks) {
  constexpr int kStart = 0x10F80;
  constexpr int kEnd = 0x12180;
  const struct {
    const char* name;
    std::vector<std::pair<int, std::uint8_t>> held;    // bytes of the chip set before the write
    std::vector<std::pair<int, std::uint8_t>> wanted;  // bytes of the file changed from the chip's
    int ffPage;                                         // a page of the file made all FF, or 0
    Addresses erased;
    Addresses programmed;
  } cases[] = {
      {"unchanged", {}, {}, 0, {}, {}},
      {"bits only falling", {{0x11005, 0xF7}, {0x12105, 0x3C}}, {{0x11005, 0x70}, {0x12105, 0x0C}}, 0, {},
       {0x11000, 0x12100}},
      {"a bit rising at the range's start", {{kStart, 0x00}}, {{kStart, 0xA5}}, 0, {0x10000},
       pagesOf(0x10000, 0x11000)},
      {"a bit rising in its last byte", {{kEnd - 1, 0x00}}, {{kEnd - 1, 0x80}}, 0, {0x12000},
       pagesOf(0x12000, 0x13000)},
      {"an all-FF page in an erased unit", {}, {}, 0x11400, {0x11000}, pagesOf(0x11000, 0x12000, {0x11400})},
  };
  for (const auto& c : cases) {
    ChangedRig rig;
    Bytes& memory = rig.chip().memory();
    for (const auto& [address, value] : c.held) memory[static_cast<std::size_t>(address)] = value;
    Bytes expected = memory;
    for (const auto& [address, value] : c.wanted) expected[static_cast<std::size_t>(address)] = value;
    if (c.ffPage != 0) std::fill_n(expected.begin() + c.ffPage, 0x100, 0xFF);
    ASSERT_EQ(rig.write(kStart, Bytes(expected.begin() + kStart, expected.begin() + kEnd)), ProgramResult::Programmed)
        << c.name;
    EXPECT_EQ(rig.sent(kSectorErase4k), c.erased) << c.name;
    EXPECT_EQ(rig.sent(spi::PAGE_PROGRAM), c.programmed) << c.name;
    EXPECT_TRUE(memory == expected) << c.name;
    const std::vector<std::string> shown = rig.messages();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "Program OK") << c.name;
    EXPECT_EQ(shown.back(), "Changed only: programmed " + std::to_string(c.programmed.size()) + " of 48 pages, erased " +
                                std::to_string(c.erased.size()) + " of 3 sectors (4 KB each)")
        << c.name;
  }
}

// Pages are read back only where they were programmed: the read commands after the first one,
// which reads the units, are one per programmed page.
TEST(ChangedWrite, ReadsTheUnitsOnceAndVerifiesOnlyTheProgrammedPages) {
  ChangedRig rig;
  Bytes file(rig.chip().memory().begin() + 0x10000, rig.chip().memory().begin() + 0x12000);
  file[0x1234] &= 0x0F;
  ASSERT_EQ(rig.write(0x10000, file), ProgramResult::Programmed);
  EXPECT_EQ(rig.sent(spi::READ), (Addresses{0x10000, 0x11200}));
}

}  // namespace
}  // namespace winkelvor
