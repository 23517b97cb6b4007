#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock/clock.h"
#include "programmer/chips/chip_table.h"

namespace winkelvor {

// Faults the simulated chip can be given, for tests of the programmer's error paths.
struct FlashFaults {
  bool stuckBusy = false;          // once an erase or program has begun, WIP never clears
  std::uint32_t stuckAddress = 0;  // with stuckBits: a byte whose bits stay 1 when programmed
  std::uint8_t stuckBits = 0;
  bool deaf = false;               // write enable never takes: no program, erase or status write
  bool writeProtectPin = false;    // W# held low: with SRWD set, status writes are refused
  std::int64_t latchDelayUs = 0;   // WEL sets this long after the write enable
  bool flakyFirstProgram = false;  // the first page program after power-on leaves its first byte as it was
};

// An SPI serial flash chip of the 25-series kind (SPI mode 0) as one entry of the chip table
// describes it: signature, JEDEC id, SFDP table, read, status register with WEL and the chip's
// protection bits, page program, its erase commands and bulk erase, the 4-byte commands of chips
// over 16 MB, and a busy time after each write. Block-protect bits guard the top blocks (the bottom
// ones with TB, 4 KB sectors with SEC; the rest of the chip with CMP, in status register 2) by the
// datasheets' tables and stop a bulk erase; a command aimed at a guarded area is ignored. For a
// while after power-on every write command is ignored, as real chips do. Its contents can live in
// an image file that takes every change as it is made, so the file is never behind the chip.
class SpiFlashModel {
 public:
  static constexpr std::int64_t kStatusWriteUs = 5'000;
  static constexpr std::int64_t kPowerUpWriteInhibitUs = 10'000;

  // The listed chip that answers a signature from 0x10 (128 KB) to 0x17 (16 MB); null for any other.
  static const ChipInfo* chipForSignature(std::uint8_t signature);

  // A chip erased to 0xFF, kept in memory only.
  SpiFlashModel(const ChipInfo& chip, platform::Clock& clock);
  // The listed chip that answers the signature, which chipForSignature must know.
  SpiFlashModel(std::uint8_t signature, platform::Clock& clock);
  // A chip whose contents live in imagePath; false with error when the file is unusable.
  bool attachImage(const std::string& imagePath, std::string& error);
  ~SpiFlashModel();
  SpiFlashModel(const SpiFlashModel&) = delete;
  SpiFlashModel& operator=(const SpiFlashModel&) = delete;

  void setFaults(const FlashFaults& faults) { faults_ = faults; }
  // Whether the chip answers the SFDP read with a table made from its entry (as the entry says
  // until told otherwise); one that does not leaves the data line high, as older parts do.
  void setAnswersSfdp(bool answers);
  // Sets the block-protect bits as a status write would, as if the chip came protected.
  void protectAll();
  // Sets CMP in status register 2 as a status write would, on a chip that has it.
  void setComplement() { status2_ |= chip_.family.protection.complement; }

  // Pins.
  void select();
  void deselect();
  void clockRise(bool dataIn);
  void clockFall();
  bool dataOut() const { return dataOut_; }
  void powerOn();
  void powerOff();

  const ChipInfo& chip() const { return chip_; }
  std::size_t size() const { return memory_.size(); }
  // Typical busy times: fixed fractions of the datasheet's worst cases.
  std::int64_t pageProgramUs() const;
  std::int64_t eraseUs(const EraseCommand& erase) const;
  std::int64_t bulkEraseUs() const;
  std::vector<std::uint8_t>& memory() { return memory_; }
  std::uint8_t status() const;
  // The time all programs, erases and status writes so far kept the chip busy.
  std::int64_t busyTotalUs() const { return busyTotalUs_; }
  // Told at once, with the reason, when the image file does not take a change: the chip then
  // holds what its image holds, as if the program or erase had not happened.
  void tellImageFailures(std::function<void(const std::string&)> tell) { tellImageFailure_ = std::move(tell); }
  // Writes the whole image again if an earlier write of a change failed; false when that fails too.
  bool flush();
  const std::string& saveError() const { return saveError_; }

 private:
  void onByte(std::uint8_t byte);
  void commit();
  // An erase command of the chip's own, by its opcode; any other opcode is ignored.
  void erase();
  // How many address bytes follow the opcode: 3, 4 for the 4-byte commands of a chip that has
  // them, 0 for a command without an address.
  int addressBytesOf(std::uint8_t opcode) const;
  std::uint32_t pageBytes() const { return static_cast<std::uint32_t>(chip_.family.pageBytes); }
  bool busy() const;
  // The write-enable latch is set and has taken effect.
  bool latched() const;
  void settle();
  void startBusy(std::int64_t us, bool writesMemory);
  bool writeInhibited() const { return clock_.nowUs() < poweredAtUs_ + kPowerUpWriteInhibitUs; }
  // The bytes first..first+count-1 changed: the image file takes them at once.
  void changed(std::size_t first, std::size_t count);
  bool guarded(std::uint32_t address) const;
  // The erase command the opcode names (by its 3-byte or its 4-byte opcode), the bytes it clears
  // and how many address bytes it takes; null when the chip has none.
  const EraseCommand* eraseFor(std::uint8_t opcode, std::uint32_t& bytes, int& addressBytes) const;
  std::uint8_t protectionMask() const;
  std::uint32_t wrap(std::uint32_t address) const { return address & static_cast<std::uint32_t>(memory_.size() - 1); }

  ChipInfo chip_;
  platform::Clock& clock_;
  std::vector<std::uint8_t> memory_;
  std::vector<std::uint8_t> sfdp_;  // empty for a chip without SFDP
  FlashFaults faults_;
  std::string imagePath_;
  int imageFile_ = -1;
  std::string saveError_;
  bool dirty_ = false;  // a change the image file did not take and the memory could not undo
  bool imageFailing_ = false;
  std::function<void(const std::string&)> tellImageFailure_;
  std::int64_t poweredAtUs_ = -kPowerUpWriteInhibitUs;  // a chip used without powerOn is long powered
  bool flakyUsed_ = false;

  // Status register: SRWD and block-protect bits as written, WEL, WIP from the busy time.
  std::uint8_t protectBits_ = 0;
  std::uint8_t status2_ = 0;  // CMP, where the chip has it
  bool writeEnabled_ = false;
  std::int64_t latchFromUs_ = 0;
  bool welClearsWhenDone_ = false;
  std::int64_t busyUntilUs_ = 0;
  std::int64_t busyTotalUs_ = 0;
  bool memoryWriteBegan_ = false;  // an erase or program has begun since power-on

  // The command being shifted in.
  bool selected_ = false;
  bool ignored_ = false;  // sent while busy: only status reads are answered
  int bitsIn_ = 0;
  std::uint8_t shiftIn_ = 0;
  int byteCount_ = 0;
  std::uint8_t opcode_ = 0;
  std::uint32_t address_ = 0;
  int addressBytes_ = 0;
  std::uint8_t statusValue_ = 0;
  std::uint8_t status2Value_ = 0;
  std::array<std::uint8_t, 256> pageData_{};
  std::uint8_t reply_ = 0xFF;
  std::uint8_t shiftOut_ = 0xFF;
  bool dataOut_ = true;
};

}  // namespace winkelvor
