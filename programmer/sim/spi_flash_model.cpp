/*
 * Simulates a serial flash chip at the level of its pins. Selecting it resets the transfer, rising
 * clock edges shift bits in, each full byte is decoded and prepares the reply that falling edges
 * shift out, and deselecting carries out writes and erases. Memory changes at once when a command
 * is carried out, while the time it takes is modelled by a busy period measured against the clock.
 * Nothing runs when that period ends, so the write-enable latch is cleared later, when the chip is
 * next addressed.
 */
#include "programmer/sim/spi_flash_model.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "programmer/chips/spi_opcodes.h"
#include "programmer/sim/sfdp_image.h"

namespace winkelvor {
namespace {

constexpr std::uint32_t kBlockSize = 0x10000;
constexpr std::uint32_t kSmallSectorSize = 0x1000;

// Typical times as fractions of the worst case: a 2 MB part programs a page in 1.4 ms, erases a
// sector in 0.6 s and the whole chip in 12.8 s.
constexpr std::int64_t scaled(std::chrono::microseconds worst, std::int64_t numerator, std::int64_t denominator) {
  // Multiplying first matters in integer arithmetic: 5000 * 7 / 25 is 1400, while 7 / 25 alone
  // would be 0.
  return worst.count() * numerator / denominator;
}

// The bits of value that sit under mask, packed together from bit 0 up.
unsigned packBits(std::uint8_t value, std::uint8_t mask) {
  // With mask 0x1C, the value 0x14 has mask bits 2 and 4 set and bit 3 clear, which packs to
  // binary 101, level 5.
  unsigned packed = 0;
  int position = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if ((mask >> bit & 1) == 0) continue;
    packed |= static_cast<unsigned>(value >> bit & 1) << position++;
  }
  return packed;
}

// How many units a block-protect level guards. With three BP bits the tables give a fraction of
// the chip, from 1/64 at level 1 to half at level 6 and all of it at 7, but never less than
// 2^(level-1) blocks (so small chips guard one block at level 1); in 4 KB sectors (SEC) 4 KB at
// level 1 up to 32 KB. Other chips double from one unit at level 1.
std::uint64_t guardedUnits(unsigned level, int bpBits, bool sectors, std::uint64_t units) {
  // Level 0 has to leave here, as the shift below needs a level of at least 1.
  if (level == 0) return 0;
  const std::uint64_t doubled = std::uint64_t{1} << (level - 1);
  if (bpBits != 3) return std::min(units, doubled);
  if (level == 7) return units;
  // The cap of 8 sectors is the 32 KB limit: level 5 would double to 16 sectors but guards 8.
  if (sectors) return std::min<std::uint64_t>({units, doubled, 8});
  // On a chip of 128 blocks level 1 guards 128 >> 6 = 2 blocks. On one of 32 blocks the doubled
  // value wins: 1 block at level 1, 16 at level 5 and all 32 at level 6.
  return std::min(units, std::max(doubled, units >> (7 - level)));
}

}  // namespace

// Null for a signature outside 0x10 to 0x17, even if the chip table could be asked for it.
const ChipInfo* SpiFlashModel::chipForSignature(std::uint8_t signature) {
  if (signature < 0x10 || signature > 0x17) return nullptr;
  return FindChipBySignature(signature);
}

SpiFlashModel::SpiFlashModel(const ChipInfo& chip, platform::Clock& clock)
    : chip_(chip), clock_(clock), memory_(static_cast<std::size_t>(chip.sizeBytes), 0xFF) {
  setAnswersSfdp(chip.family.sfdp);
}

// An empty table makes the SFDP read answer 0xFF for each byte, like a chip without that area.
void SpiFlashModel::setAnswersSfdp(bool answers) { sfdp_ = answers ? SfdpImageOf(chip_) : std::vector<std::uint8_t>{}; }

// The result of the lookup is dereferenced, so the signature must be one that chipForSignature
// finds.
SpiFlashModel::SpiFlashModel(std::uint8_t signature, platform::Clock& clock)
    : SpiFlashModel(*chipForSignature(signature), clock) {}

std::int64_t SpiFlashModel::pageProgramUs() const { return scaled(chip_.family.pageProgram, 7, 25); }
std::int64_t SpiFlashModel::eraseUs(const EraseCommand& erase) const { return scaled(erase.worst, 1, 5); }
std::int64_t SpiFlashModel::bulkEraseUs() const { return scaled(chip_.chipErase, 8, 25); }

// Write enable takes effect only after the latch delay of the faults; a write sent earlier is
// dropped.
bool SpiFlashModel::latched() const { return writeEnabled_ && clock_.nowUs() >= latchFromUs_; }

// The stuck-busy fault shows only after a program or erase has begun, so a status register write
// still finishes normally.
bool SpiFlashModel::busy() const {
  return (faults_.stuckBusy && memoryWriteBegan_) || clock_.nowUs() < busyUntilUs_;
}

// Clears the latch after a finished write. It runs at select and again at the opcode byte, because
// the busy period may end between the two.
void SpiFlashModel::settle() {
  if (welClearsWhenDone_ && !busy()) {
    writeEnabled_ = false;
    welClearsWhenDone_ = false;
  }
}

// Commands that are refused never get here, so they leave the write-enable latch set.
void SpiFlashModel::startBusy(std::int64_t us, bool writesMemory) {
  busyUntilUs_ = clock_.nowUs() + us;
  busyTotalUs_ += us;
  memoryWriteBegan_ = memoryWriteBegan_ || writesMemory;
  welClearsWhenDone_ = true;
}

std::uint8_t SpiFlashModel::status() const {
  // A finished write may not have been settled yet, for instance while the status is polled within
  // one selection. WEL is then reported clear although writeEnabled_ is still true.
  const bool wel = latched() && !(welClearsWhenDone_ && !busy());
  return static_cast<std::uint8_t>(protectBits_ | (wel ? spi::STATUS_WEL : 0) | (busy() ? spi::STATUS_WIP : 0));
}

// The status bits this chip implements; a status write can set no others.
std::uint8_t SpiFlashModel::protectionMask() const {
  const ProtectionBits& bits = chip_.family.protection;
  return bits.blockProtect | bits.topBottom | bits.sector | bits.writeDisable;
}

// Example: a 2 MB chip has 32 blocks of 64 KB. At level 1 the top block from 0x1F0000 is guarded,
// or with the top/bottom bit the first one up to 0xFFFF.
bool SpiFlashModel::guarded(std::uint32_t address) const {
  const ProtectionBits& bits = chip_.family.protection;
  const unsigned level = packBits(protectBits_, bits.blockProtect);
  const bool sectors = (protectBits_ & bits.sector) != 0;
  const std::uint64_t unit = sectors ? kSmallSectorSize : kBlockSize;
  const std::uint64_t units = (memory_.size() + unit - 1) / unit;
  const std::uint64_t count = guardedUnits(level, std::popcount(bits.blockProtect), sectors, units);
  const std::uint64_t index = wrap(address) / unit;
  const bool inPart = (protectBits_ & bits.topBottom) != 0 ? index < count : index >= units - count;
  // CMP guards what the bits would leave free.
  return inPart != ((status2_ & bits.complement) != 0);
}

void SpiFlashModel::protectAll() { protectBits_ |= chip_.family.protection.blockProtect; }

// Finds the erase command for an opcode, in its 3-byte or 4-byte address form. The size and
// address length count only when the result is not null, since bytes is also written for entries
// that do not match.
const EraseCommand* SpiFlashModel::eraseFor(std::uint8_t opcode, std::uint32_t& bytes, int& addressBytes) const {
  const ChipFamily& family = chip_.family;
  const FourByteCommands& fourByte = family.fourByte;
  const struct {
    const EraseCommand* erase;
    std::uint8_t fourByteOpcode;
    std::uint32_t size;
  } erases[] = {{&family.sector4k, fourByte.sector4k, kSmallSectorSize},
                {&family.block32k, fourByte.block32k, kBlockSize / 2},
                {&family.block64k, fourByte.block64k, kBlockSize},
                {&family.block256k, fourByte.block256k, kBlockSize * 4}};
  for (const auto& [erase, fourByteOpcode, size] : erases) {
    if (!erase->available()) continue;
    bytes = size;
    if (erase->opcode == opcode) {
      addressBytes = 3;
      return erase;
    }
    // An opcode of 0 in the table marks a size without a 4-byte form and must not match a received
    // 0.
    if (fourByte.available && fourByteOpcode != 0 && fourByteOpcode == opcode) {
      addressBytes = 4;
      return erase;
    }
  }
  return nullptr;
}

// 0 stands for a command without an address, and also for a 4-byte command the family lacks; the
// handlers of such commands test for 0 and do nothing.
int SpiFlashModel::addressBytesOf(std::uint8_t opcode) const {
  if (opcode == spi::READ || opcode == spi::PAGE_PROGRAM || opcode == spi::READ_SFDP) return 3;
  if (chip_.family.fourByte.available && (opcode == spi::READ_4B || opcode == spi::PAGE_PROGRAM_4B)) return 4;
  std::uint32_t bytes = 0;
  int addressBytes = 0;
  return eraseFor(opcode, bytes, addressBytes) != nullptr ? addressBytes : 0;
}

// Memory and protection bits are kept, as they survive a power cycle; the latch, the busy period
// and the once-only program fault start afresh.
void SpiFlashModel::powerOn() {
  writeEnabled_ = false;
  welClearsWhenDone_ = false;
  memoryWriteBegan_ = false;
  flakyUsed_ = false;
  busyUntilUs_ = 0;
  poweredAtUs_ = clock_.nowUs();
  selected_ = false;
  dataOut_ = true;
}

void SpiFlashModel::powerOff() {
  // Dropping the selection directly, not through deselect, discards a half-sent command instead of
  // carrying it out.
  selected_ = false;
  dataOut_ = true;
  flush();
}

void SpiFlashModel::select() {
  settle();
  selected_ = true;
  ignored_ = false;
  bitsIn_ = 0;
  byteCount_ = 0;
  reply_ = 0xFF;
  shiftOut_ = 0xFF;
  // Programming ANDs this buffer into memory, so bytes that are not sent must be 0xFF to leave
  // their cells alone.
  pageData_.fill(0xFF);
}

void SpiFlashModel::deselect() {
  if (!selected_) return;
  selected_ = false;
  dataOut_ = true;
  // A command counts only when it ends on a byte boundary.
  if (!ignored_ && byteCount_ > 0 && bitsIn_ == 0) commit();
}

void SpiFlashModel::clockRise(bool dataIn) {
  if (!selected_) return;
  shiftIn_ = static_cast<std::uint8_t>((shiftIn_ << 1) | (dataIn ? 1 : 0));
  if (++bitsIn_ == 8) {
    // The count returns to 0 before the next falling edge, which takes this as the sign to load
    // the reply just prepared.
    bitsIn_ = 0;
    onByte(shiftIn_);
  }
}

void SpiFlashModel::clockFall() {
  if (!selected_) return;
  // After the eighth rise bit 7 of the new reply goes out, after the next rise bit 6, and so on.
  if (bitsIn_ == 0) shiftOut_ = reply_;
  dataOut_ = ((shiftOut_ >> (7 - bitsIn_)) & 1) != 0;
}

// Index 0 is the opcode. A reply set here is clocked out during the following byte, so it must be
// ready one byte ahead.
void SpiFlashModel::onByte(std::uint8_t byte) {
  const int index = byteCount_++;
  reply_ = 0xFF;
  if (index == 0) {
    opcode_ = byte;
    settle();
    // A busy chip answers status reads only. The decision is made once and holds until the next
    // select, even if the busy period ends meanwhile.
    ignored_ = busy() && opcode_ != spi::READ_STATUS;
    addressBytes_ = addressBytesOf(opcode_);
    address_ = 0;
  }
  if (ignored_) return;
  // The address comes high byte first: 01, F0, 00 gives 0x01F000.
  if (index >= 1 && index <= addressBytes_) address_ = address_ << 8 | byte;
  const int dataFrom = addressBytes_ + 1;
  switch (opcode_) {
    case spi::READ_SIGNATURE:
      // A chip without a signature leaves the data line floating.
      if (index >= 3) reply_ = chip_.signature != 0 ? chip_.signature : 0xFF;
      break;
    case spi::JEDEC_ID: {
      const std::uint8_t id[3] = {chip_.id.manufacturer, chip_.id.memoryType, chip_.id.capacity};
      if (index < 3) reply_ = id[index];
      break;
    }
    case spi::READ:
    case spi::READ_4B:
      // The last address byte already fetches the first data byte: with a 3-byte address that is
      // index 3, whereas incoming program data starts at index 4.
      if (addressBytes_ != 0 && index >= addressBytes_) {
        reply_ = memory_[wrap(address_)];
        address_ = wrap(address_ + 1);
      }
      break;
    case spi::READ_SFDP:
      // After the address and a dummy byte; past the table the area reads erased.
      if (index >= 4) {
        const std::size_t at = address_ + static_cast<std::size_t>(index - 4);
        reply_ = at < sfdp_.size() ? sfdp_[at] : 0xFF;
      }
      break;
    case spi::READ_STATUS:
      // Worked out anew for each byte, so one long selection can poll until the chip is ready.
      reply_ = status();
      break;
    case spi::READ_STATUS_2:
      if (chip_.family.protection.complement != 0) reply_ = status2_;
      break;
    case spi::WRITE_STATUS:
      // Only stored here; the registers change when the chip is deselected.
      if (index == 1) statusValue_ = byte;
      if (index == 2) status2Value_ = byte;
      break;
    case spi::PAGE_PROGRAM:
    case spi::PAGE_PROGRAM_4B:
      // Data wraps inside the page; past a page the latest bytes count.
      if (addressBytes_ != 0 && index >= dataFrom)
        pageData_[(address_ + static_cast<std::uint32_t>(index - dataFrom)) % pageBytes()] = byte;
      break;
    default:
      break;
  }
}

void SpiFlashModel::commit() {
  if (writeInhibited()) return;  // only write commands get here
  switch (opcode_) {
    case spi::WRITE_ENABLE:
      // Has to be handled before the latch test below, which would otherwise never let a write
      // enable through.
      if (byteCount_ == 1 && !faults_.deaf) {
        writeEnabled_ = true;
        latchFromUs_ = clock_.nowUs() + faults_.latchDelayUs;
      }
      return;
    case spi::WRITE_DISABLE:
      if (byteCount_ == 1) writeEnabled_ = false;
      return;
    default:
      break;
  }
  if (!latched()) return;
  switch (opcode_) {
    case spi::WRITE_STATUS:
    {
      // A chip with a second status register takes it as a second byte.
      const std::uint8_t complement = chip_.family.protection.complement;
      // Three bytes are the opcode and both register values. A chip without the complement bit
      // accepts only the two-byte form.
      const bool both = complement != 0 && byteCount_ == 3;
      if ((byteCount_ != 2 && !both) ||
          ((protectBits_ & chip_.family.protection.writeDisable) != 0 && faults_.writeProtectPin))
        return;
      protectBits_ = statusValue_ & protectionMask();
      if (both) status2_ = status2Value_ & complement;
      startBusy(kStatusWriteUs, false);
      return;
    }
    case spi::PAGE_PROGRAM:
    case spi::PAGE_PROGRAM_4B: {
      // At least one data byte is required: five bytes in all with a 3-byte address.
      if (addressBytes_ == 0 || byteCount_ < addressBytes_ + 2 || guarded(address_)) return;
      // The start of the page: with 256-byte pages 0x1234 gives 0x1200.
      const std::uint32_t page = wrap(address_) / pageBytes() * pageBytes();
      const std::uint8_t before = memory_[wrap(address_)];
      for (std::uint32_t offset = 0; offset < pageBytes(); ++offset) {
        std::uint8_t& cell = memory_[page + offset];
        std::uint8_t programmed = cell & pageData_[offset];  // programming only clears bits
        // Stuck bits that were 1 stay 1 despite the programming; bits already 0 are not raised.
        if (page + offset == faults_.stuckAddress) programmed |= faults_.stuckBits & cell;
        cell = programmed;
      }
      if (faults_.flakyFirstProgram && !flakyUsed_) {
        flakyUsed_ = true;
        // Only the byte at the given address falls back to its old value, so the page looks
        // programmed except for one cell.
        memory_[wrap(address_)] = before;
      }
      startBusy(pageProgramUs(), true);
      changed(page, pageBytes());
      return;
    }
    case spi::BULK_ERASE:
      // The guarded part always touches one end of the chip, so testing the first and last byte
      // finds it.
      if (byteCount_ != 1 || guarded(0) || guarded(static_cast<std::uint32_t>(memory_.size() - 1))) return;
      std::fill(memory_.begin(), memory_.end(), 0xFF);
      startBusy(bulkEraseUs(), true);
      changed(0, memory_.size());
      return;
    default:
      // Reads end up here too while the latch is set; erase drops opcodes that are no erase
      // command.
      erase();
      return;
  }
}

void SpiFlashModel::erase() {
  std::uint32_t bytes = 0;
  int addressBytes = 0;
  const EraseCommand* command = eraseFor(opcode_, bytes, addressBytes);
  // The length must be exact: an erase with extra bytes is dropped, unlike a page program.
  if (command == nullptr || byteCount_ != addressBytes + 1) return;
  // Erase sizes are powers of two, so the mask rounds down to the block start: 0x12345 becomes
  // 0x12000 for 4 KB and 0x10000 for 64 KB.
  const std::uint32_t first = wrap(address_) & ~(bytes - 1);
  // A block may be larger than what is left of the chip, such as 256 KB on a 128 KB part; it then
  // ends with the memory.
  const std::uint32_t end = std::min<std::uint32_t>(first + bytes, static_cast<std::uint32_t>(memory_.size()));
  // The guarded part lies at one end of the chip, so a block that touches it does so at one of its ends.
  if (guarded(first) || guarded(end - 1)) return;
  std::fill(memory_.begin() + first, memory_.begin() + end, 0xFF);
  startBusy(eraseUs(*command), true);
  changed(first, end - first);
}

}  // namespace winkelvor
