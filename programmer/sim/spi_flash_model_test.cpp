/*
 * Sends commands to SpiFlashModel at its pins and compares replies, status bits and memory with
 * the behaviour of a 25-series chip. A change takes a write enable, then the command, then enough
 * virtual time for the busy period to end before the next one. The tests also reach into
 * chip.memory() directly, to see a result while the chip is busy or to plant bytes that no command
 * could write. Tests on the fixture share its 2 MB chip type; those on the chip table build a chip
 * for each row.
 */
#include "programmer/sim/spi_flash_model.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programmer/sim/simulated_adapter.h"
#include "programmer/sim/testing/spi_pins.h"

namespace winkelvor {
namespace {

using spi_pins::Bytes;
using spi_pins::program;
using spi_pins::read;
using spi_pins::readStatus;
using spi_pins::transact;
using spi_pins::writeEnable;

class FlashModel : public ::testing::Test {
 protected:
  platform::VirtualClock clock;
  SpiFlashModel chip{0x14, clock};
  // 20 s outlasts the slowest operation of this chip, the bulk erase at 12.8 s.
  void waitIdle() { clock.waitMs(20'000); }
};

TEST_F(FlashModel, AnswersSignatureJedecIdAndStreamsReadsAcrossPages) {
  EXPECT_EQ(chip.size(), 2u * 1024 * 1024);
  // Three dummy bytes follow 0xAB, and the signature repeats for as long as the clock runs.
  EXPECT_EQ(transact(chip, {0xAB, 0, 0, 0}, 2), (Bytes{0x14, 0x14}));
  EXPECT_EQ(transact(chip, {0x9F}, 3), (Bytes{0x20, 0x20, 0x15}));
  chip.memory()[0xFF] = 0x12;
  chip.memory()[0x100] = 0x34;
  // A read runs on from 0xFF into the next page at 0x100, where a page program would wrap back to
  // 0x00.
  EXPECT_EQ(read(chip, 0xFE, 3), (Bytes{0xFF, 0x12, 0x34}));
}

// SFDP comes after three address bytes and a dummy byte; chips of the original series have none.
TEST(FlashModelSfdp, ChipsOfLaterSeriesAnswerTheirParameterTableTheOthersNothing) {
  platform::VirtualClock clock;
  SpiFlashModel w25q64(*FindChipById({0xEF, 0x40, 0x17}), clock);
  EXPECT_EQ(transact(w25q64, {0x5A, 0, 0, 0, 0}, 6), (Bytes{'S', 'F', 'D', 'P', 0x06, 0x01}));
  // The four bytes are one little-endian word, 0x03FFFFFF. 8 MB is 0x04000000 bits, and the table
  // holds that less one.
  EXPECT_EQ(transact(w25q64, {0x5A, 0, 0, 0x34, 0}, 4), (Bytes{0xFF, 0xFF, 0xFF, 0x03})) << "8 MB, in bits less one";
  w25q64.setAnswersSfdp(false);
  EXPECT_EQ(transact(w25q64, {0x5A, 0, 0, 0, 0}, 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
  SpiFlashModel m25p16(0x14, clock);
  // A chip without the table leaves the data line high, which reads as 0xFF bytes.
  EXPECT_EQ(transact(m25p16, {0x5A, 0, 0, 0, 0}, 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(FlashModel, ProgramAndEraseNeedWriteEnable) {
  program(chip, 0x10, {0x00});
  EXPECT_EQ(chip.memory()[0x10], 0xFF);
  writeEnable(chip);
  EXPECT_EQ(readStatus(chip), 0x02);
  program(chip, 0x10, {0x00});
  // Memory changes as the command ends, before the busy time has passed; waiting matters for the
  // status bits and for the next command.
  EXPECT_EQ(chip.memory()[0x10], 0x00);
  waitIdle();
  EXPECT_EQ(readStatus(chip), 0x00) << "WEL clears when the program ends";

  // The finished program used up the write enable, so the sector erase and the bulk erase are both
  // ignored and the byte stays 0x00.
  transact(chip, {0xD8, 0, 0, 0});
  transact(chip, {0xC7});
  EXPECT_EQ(chip.memory()[0x10], 0x00);
  writeEnable(chip);
  // Any address inside a sector selects the whole of it: 0x001234 also clears 0x10, which lies
  // below it.
  transact(chip, {0xD8, 0x00, 0x12, 0x34});
  waitIdle();
  EXPECT_EQ(chip.memory()[0x10], 0xFF);
}

TEST_F(FlashModel, ProgramOnlyClearsBitsAndWrapsInsideItsPage) {
  writeEnable(chip);
  // The page is 0x100 to 0x1FF, so the first two bytes land at 0x1FE and 0x1FF and the other two
  // wrap to 0x100 and 0x101, not on to 0x200.
  program(chip, 0x1FE, {0xF0, 0x0F, 0x55, 0xAA});
  waitIdle();
  writeEnable(chip);
  // Programming ANDs into what is there: 0xF0 & 0x3C leaves 0x30.
  program(chip, 0x1FE, {0x3C});
  waitIdle();
  EXPECT_EQ(read(chip, 0x1FE, 2), (Bytes{0x30, 0x0F}));
  EXPECT_EQ(read(chip, 0x100, 2), (Bytes{0x55, 0xAA}));
  EXPECT_EQ(chip.memory()[0x200], 0xFF);
}

TEST_F(FlashModel, BusyBitLastsTheOperationsTime) {
  struct Case {
    const char* name;
    Bytes command;
    std::int64_t us;
  } cases[] = {
      // The typical times of the 2 MB part.
      {"page program", {0x02, 0, 0, 0, 0x00}, 1'400},
      {"sector erase", {0xD8, 0, 0, 0}, 600'000},
      {"bulk erase", {0xC7}, 12'800'000},
      {"status write", {0x01, 0x9C}, SpiFlashModel::kStatusWriteUs},  // last: it protects the chip
  };
  // One chip serves all the rows, so each must end idle and with its first byte still able to read
  // as 0xFF; the page program writes 0x00 there, and the sector erase after it restores it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeEnable(chip);
    transact(chip, c.command);
    const std::int64_t start = clock.nowUs();
    clock.spendUs(c.us - 1);
    // The mask covers WIP and WEL: both are still set one microsecond before the end and both
    // clear at the end.
    EXPECT_EQ(readStatus(chip) & 0x03, 0x03);
    EXPECT_EQ(read(chip, 0, 1), Bytes{0xFF}) << "only status reads are answered while busy";
    // Spends just what remains of the period, so any time the two reads took does not move the
    // end.
    clock.spendUs(start + c.us - clock.nowUs());
    EXPECT_EQ(readStatus(chip) & 0x03, 0x00);
  }
  EXPECT_EQ(readStatus(chip), 0x9C) << "SRWD and block-protect bits kept";
}

TEST_F(FlashModel, StuckBitFault) {
  // Bit 0 of the byte at 0x100 cannot be cleared: 0x54 is sent and 0x55 is kept, while the next
  // byte programs normally.
  chip.setFaults({.stuckBusy = false, .stuckAddress = 0x100, .stuckBits = 0x01});
  writeEnable(chip);
  program(chip, 0x100, {0x54, 0x00});
  waitIdle();
  EXPECT_EQ(read(chip, 0x100, 2), (Bytes{0x55, 0x00}));
}

TEST_F(FlashModel, StuckBusyOnlyOnceAnEraseOrProgramHasBegun) {
  chip.setFaults({.stuckBusy = true});
  chip.powerOn();
  // The wait takes the chip past its power-up period, in which the write enable below would be
  // ignored.
  waitIdle();
  EXPECT_EQ(transact(chip, {0xAB, 0, 0, 0}, 1), Bytes{0x14}) << "identification still answers";
  writeEnable(chip);
  // A status write makes the chip busy but does not count as a memory write, so it does not set
  // off the fault.
  transact(chip, {0x01, 0x00});
  waitIdle();
  EXPECT_EQ(readStatus(chip) & 0x01, 0) << "a status write ends";
  writeEnable(chip);
  program(chip, 0x10, {0x00});
  waitIdle();
  EXPECT_EQ(readStatus(chip) & 0x01, 0x01);
  chip.powerOff();
  chip.powerOn();
  EXPECT_EQ(readStatus(chip) & 0x01, 0) << "power-on starts afresh";
}

TEST_F(FlashModel, FlakyFirstProgramFailsOnceAfterEachPowerOn) {
  chip.setFaults({.flakyFirstProgram = true});
  chip.powerOn();
  waitIdle();
  for (int round = 0; round < 2; ++round) {
    writeEnable(chip);
    program(chip, 0x200, {0x12, 0x34});
    waitIdle();
    // In round 0 the first byte stays 0xFF and the second is programmed. Round 1 needs no erase,
    // as 0xFF can still be programmed to 0x12.
    EXPECT_EQ(read(chip, 0x200, 2), (Bytes{std::uint8_t(round == 0 ? 0xFF : 0x12), 0x34})) << round;
  }
  // powerOn alone arms the fault again, without a powerOff before it.
  chip.powerOn();
  waitIdle();
  writeEnable(chip);
  program(chip, 0x300, {0x56});
  waitIdle();
  EXPECT_EQ(read(chip, 0x300, 1), Bytes{0xFF});
}

TEST_F(FlashModel, WritesAreIgnoredForAFewMillisecondsAfterPowerOn) {
  static_assert(SpiFlashModel::kPowerUpWriteInhibitUs > 0 && SpiFlashModel::kPowerUpWriteInhibitUs < 30'000,
                "within the 30 ms the programmer waits");
  chip.powerOn();
  // Stops 100 microseconds short of the limit; the later 100 reach it, and at the limit itself
  // writes are already taken.
  clock.spendUs(SpiFlashModel::kPowerUpWriteInhibitUs - 100);
  writeEnable(chip);
  EXPECT_EQ(readStatus(chip), 0x00) << "write enable ignored";
  EXPECT_EQ(transact(chip, {0xAB, 0, 0, 0}, 1), Bytes{0x14}) << "reads are answered";
  clock.spendUs(100);
  writeEnable(chip);
  EXPECT_EQ(readStatus(chip), 0x02);
}

TEST_F(FlashModel, BlockProtectBitsGuardTheTopSectorsAndStopBulkErase) {
  // 2 MB: 32 sectors. Each row: status value, the lowest guarded sector, the highest free one.
  const struct {
    // The level is in bits 2 to 4, and level n guards 2^(n-1) sectors of 64 KB from the top. 0x14
    // is level 5: 16 sectors, from 0x100000 up. 0x18 is level 6: all 32, which leaves none free.
    std::uint8_t status;
    std::uint32_t guarded;
    std::int64_t free;  // -1: none
  } cases[] = {
      {0x04, 0x1F0000, 0x1E0000},
      {0x08, 0x1E0000, 0x1D0000},
      {0x14, 0x100000, 0x0F0000},
      {0x18, 0x000000, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    platform::VirtualClock time;
    SpiFlashModel protectedChip{0x14, time};
    auto settle = [&] { time.waitMs(20'000); };
    writeEnable(protectedChip);
    transact(protectedChip, {0x01, c.status});
    settle();
    std::vector<std::uint8_t>& memory = protectedChip.memory();
    std::vector<std::uint32_t> area{c.guarded};
    if (c.free >= 0) area.push_back(static_cast<std::uint32_t>(c.free));
    // Planted directly, since protection stops commands but not memory(). The 0x00 makes an erase
    // visible; the byte at a + 0x100 stays 0xFF and makes a program visible.
    for (std::uint32_t a : area) memory[a] = 0x00;

    writeEnable(protectedChip);
    transact(protectedChip, {0xC7});
    // A refused command starts no busy time, so this is read before settle() lets time pass.
    EXPECT_EQ(readStatus(protectedChip) & 0x01, 0) << "bulk erase is not started";
    settle();
    EXPECT_EQ(memory[c.guarded], 0x00);

    for (std::uint32_t a : area) {
      writeEnable(protectedChip);
      transact(protectedChip, {0xD8, std::uint8_t(a >> 16), 0, 0});
      settle();
      writeEnable(protectedChip);
      program(protectedChip, a + 0x100, {0x12});
      settle();
      // In the guarded sector both commands leave their mark untouched. In the free one the erase
      // turns 0x00 into 0xFF, and the program after it writes 0x12.
      if (a == c.guarded) {
        EXPECT_EQ(memory[a], 0x00) << std::hex << a;
        EXPECT_EQ(memory[a + 0x100], 0xFF) << std::hex << a;
      } else {
        EXPECT_EQ(memory[a], 0xFF) << std::hex << a;
        EXPECT_EQ(memory[a + 0x100], 0x12) << std::hex << a;
      }
    }
  }
}

// Each listed chip answers its own ID and erases with its own commands; an opcode it lacks is ignored.
TEST(FlashModelChips, ListedChipsAnswerTheirIdsAndEraseWithTheirOwnCommands) {
  const struct {
    JedecId id;
    // 0xFF stands for a chip that gives no signature: the line just stays high.
    std::uint8_t signature;  // as answered
    std::uint8_t opcode;
    std::uint32_t erased;  // bytes; 0: the opcode is ignored
  } cases[] = {
      {{0x20, 0x20, 0x11}, 0x10, 0xD8, 0x8000},  {{0x20, 0x20, 0x11}, 0x10, 0x20, 0},
      {{0xEF, 0x40, 0x17}, 0x16, 0x20, 0x1000},  {{0xEF, 0x40, 0x17}, 0x16, 0x52, 0x8000},
      {{0xEF, 0x40, 0x17}, 0x16, 0xD8, 0x10000}, {{0xC2, 0x20, 0x14}, 0x13, 0x52, 0},
      {{0x20, 0xBA, 0x18}, 0xFF, 0x20, 0x1000},
  };
  for (const auto& c : cases) {
    const ChipInfo& listed = *FindChipById(c.id);
    SCOPED_TRACE(std::string(listed.name) + " opcode " + std::to_string(c.opcode));
    platform::VirtualClock clock;
    SpiFlashModel chip(listed, clock);
    EXPECT_EQ(chip.size(), static_cast<std::size_t>(listed.sizeBytes));
    EXPECT_EQ(transact(chip, {0x9F}, 3), (Bytes{c.id.manufacturer, c.id.memoryType, c.id.capacity}));
    EXPECT_EQ(transact(chip, {0xAB, 0, 0, 0}, 1), Bytes{c.signature});
    std::vector<std::uint8_t>& memory = chip.memory();
    // With everything at 0x00, the count of 0xFF bytes below is exactly the number of bytes
    // erased.
    std::fill(memory.begin(), memory.end(), 0x00);
    writeEnable(chip);
    // Address 0x010001 is off any erase boundary on purpose: the erase must start at 0x010000,
    // whichever size the opcode has.
    transact(chip, {c.opcode, 0x01, 0x00, 0x01});
    clock.waitMs(5'000);
    EXPECT_EQ(static_cast<std::size_t>(std::count(memory.begin(), memory.end(), 0xFF)), c.erased);
    EXPECT_EQ(memory[0x10000], c.erased != 0 ? 0xFF : 0x00) << "the block holding the address";
  }
}

// The guarded parts of the datasheets' protection tables.
TEST(FlashModelChips, TopBottomSectorAndComplementBitsMoveTheGuardedPart) {
  // Most rows name two neighbouring addresses, one on each side of the border. Status 0x54 on the
  // 8 MB chip is SEC with level 5, 32 KB: 0x800000 - 0x8000 gives 0x7F8000 as the lowest guarded
  // byte. With CMP set, level 1 turns round: its top 0x20000 bytes, from 0x7E0000, become the free
  // part.
  const struct {
    JedecId id;
    std::uint8_t status;
    std::uint8_t status2;  // CMP: bit 6
    std::uint32_t guarded;
    std::uint32_t free;
  } cases[] = {
      {{0xEF, 0x40, 0x15}, 0x24, 0, 0x00FFFF, 0x010000},  // TB: the bottom block
      {{0xEF, 0x40, 0x15}, 0x44, 0, 0x1FF000, 0x1FEFFF},  // SEC: the top 4 KB
      {{0xEF, 0x40, 0x15}, 0x64, 0, 0x000FFF, 0x001000},  // both: the bottom 4 KB
      {{0xC8, 0x40, 0x15}, 0x24, 0, 0x00FFFF, 0x010000},  // bit 5 is TB here too
      {{0xEF, 0x40, 0x16}, 0x04, 0, 0x3F0000, 0x3EFFFF},  // 4 MB, level 1: 1/64, one block
      {{0xEF, 0x40, 0x17}, 0x04, 0, 0x7E0000, 0x7DFFFF},  // 8 MB, level 1: 1/64, two blocks
      {{0xEF, 0x40, 0x17}, 0x18, 0, 0x400000, 0x3FFFFF},  // level 6: the upper half
      {{0xEF, 0x40, 0x17}, 0x1C, 0, 0x000000, 0x800000},  // level 7: all of it
      {{0xEF, 0x40, 0x18}, 0x1C, 0, 0x000000, 0x1000000},
      {{0x20, 0x20, 0x17}, 0x1C, 0, 0x000000, 0x800000},  // M25P64
      {{0x20, 0x20, 0x15}, 0x18, 0, 0x000000, 0x200000},  // M25P16, level 6: all of 2 MB
      {{0xEF, 0x40, 0x17}, 0x54, 0, 0x7F8000, 0x7F7FFF},  // SEC, level 5: 32 KB
      {{0xEF, 0x40, 0x17}, 0x00, 0x40, 0x000000, 0x800000},  // CMP with BP 0: all of it
      {{0xEF, 0x40, 0x17}, 0x04, 0x40, 0x7DFFFF, 0x7E0000},  // CMP: all but the top 1/64
      {{0xC8, 0x40, 0x17}, 0x00, 0x40, 0x000000, 0x800000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int{c.id.capacity} << " " << int{c.status} << " " << int{c.status2});
    platform::VirtualClock clock;
    SpiFlashModel chip(*FindChipById(c.id), clock);
    writeEnable(chip);
    // The second status register is the optional third byte of the command, sent just for rows
    // that set CMP.
    transact(chip, c.status2 != 0 ? Bytes{0x01, c.status, c.status2} : Bytes{0x01, c.status});
    clock.waitMs(100);
    EXPECT_EQ(readStatus(chip), c.status);
    if (c.status2 != 0) {
      EXPECT_EQ(transact(chip, {0x35}, 1), Bytes{c.status2});
    }
    for (std::uint32_t address : {c.guarded, c.free}) {
      // Where the whole chip is guarded, the free address is the chip size, one past the end. It
      // has to be skipped: the model wraps addresses, and memory() would be indexed out of range.
      if (address >= chip.size()) continue;
      writeEnable(chip);
      program(chip, address, {0x00});
      clock.waitMs(100);
      EXPECT_EQ(chip.memory()[address], address == c.guarded ? 0xFF : 0x00) << std::hex << address;
    }
  }
}

TEST_F(FlashModel, DeafAndWriteProtectPinFaults) {
  chip.setFaults({.writeProtectPin = true});
  writeEnable(chip);
  // The pin alone does not block this write, because SRWD is still clear. 0x84 sets SRWD together
  // with protection level 1, and from then on the pin counts.
  transact(chip, {0x01, 0x84});
  waitIdle();
  EXPECT_EQ(readStatus(chip), 0x84);
  writeEnable(chip);
  transact(chip, {0x01, 0x00});
  waitIdle();
  // 0x86 is the kept 0x84 plus WEL, 0x02.
  EXPECT_EQ(readStatus(chip), 0x86) << "SRWD with W# low refuses the write, WEL stays";
  chip.setFaults({});
  // No new write enable is sent: the latch left over from the refused write carries this one.
  transact(chip, {0x01, 0x00});
  waitIdle();
  EXPECT_EQ(readStatus(chip), 0x00);

  chip.setFaults({.deaf = true});
  writeEnable(chip);
  EXPECT_EQ(readStatus(chip), 0x00);
  program(chip, 0x10, {0x00});
  EXPECT_EQ(chip.memory()[0x10], 0xFF);
}

}  // namespace
}  // namespace winkelvor
