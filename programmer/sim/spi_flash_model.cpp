#include "programmer/sim/spi_flash_model.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "programmer/port/spi_opcodes.h"
#include "programmer/sim/chip_image.h"

namespace winkelvor {
namespace {

constexpr std::uint8_t kStatusKept = spi::STATUS_SRWD | spi::STATUS_BLOCK_PROTECT;
constexpr std::uint8_t kManufacturer = 0x20;
constexpr std::uint8_t kMemoryType = 0x20;
constexpr std::uint32_t kSectorSize = 0x10000;

}  // namespace

std::size_t SpiFlashModel::sizeForSignature(std::uint8_t signature) {
  if (signature < 0x10 || signature > 0x17) return 0;
  return std::size_t{0x20000} << (signature - 0x10);
}

SpiFlashModel::SpiFlashModel(std::uint8_t signature, platform::Clock& clock)
    : signature_(signature), clock_(clock), memory_(sizeForSignature(signature), 0xFF) {}

bool SpiFlashModel::attachImage(const std::string& imagePath, std::string& error) {
  if (!loadChipImage(imagePath, memory_.size(), memory_, error)) return false;
  const int file = ::open(imagePath.c_str(), O_WRONLY | O_CLOEXEC);
  if (file < 0) {
    error = "cannot write the chip image " + imagePath + ": " + std::strerror(errno);
    return false;
  }
  // Two runs on one image would each write their own chip into it: the second is refused. The
  // contents are read again under the lock, in case a run that just ended changed them.
  if (::flock(file, LOCK_EX | LOCK_NB) != 0 || !loadChipImage(imagePath, memory_.size(), memory_, error)) {
    if (error.empty()) error = "the chip image " + imagePath + " is in use by another run of winkelvor";
    ::close(file);
    return false;
  }
  if (imageFile_ >= 0) ::close(imageFile_);
  imageFile_ = file;
  imagePath_ = imagePath;
  return true;
}

SpiFlashModel::~SpiFlashModel() {
  flush();
  if (imageFile_ >= 0) ::close(imageFile_);
}

namespace {

bool writeAt(int file, const std::uint8_t* bytes, std::size_t count, std::size_t offset) {
  while (count > 0) {
    const ssize_t written = ::pwrite(file, bytes, count, static_cast<off_t>(offset));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
    offset += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

bool SpiFlashModel::flush() {
  if (!dirty_ || imageFile_ < 0) return true;
  if (!writeAt(imageFile_, memory_.data(), memory_.size(), 0)) return false;
  dirty_ = false;
  saveError_.clear();
  return true;
}

void SpiFlashModel::changed(std::size_t first, std::size_t count) {
  // Written in place as the chip itself would keep it, so the file is never behind a result shown.
  if (imageFile_ < 0 || dirty_) return;  // after a failed write only a whole save can catch up
  if (writeAt(imageFile_, memory_.data() + first, count, first)) return;
  dirty_ = true;
  saveError_ = "cannot save the chip image " + imagePath_ + ": " + std::strerror(errno);
}

bool SpiFlashModel::latched() const { return writeEnabled_ && clock_.nowUs() >= latchFromUs_; }

bool SpiFlashModel::busy() const {
  return (faults_.stuckBusy && memoryWriteBegan_) || clock_.nowUs() < busyUntilUs_;
}

void SpiFlashModel::settle() {
  if (welClearsWhenDone_ && !busy()) {
    writeEnabled_ = false;
    welClearsWhenDone_ = false;
  }
}

void SpiFlashModel::startBusy(std::int64_t us, bool writesMemory) {
  busyUntilUs_ = clock_.nowUs() + us;
  busyTotalUs_ += us;
  memoryWriteBegan_ = memoryWriteBegan_ || writesMemory;
  welClearsWhenDone_ = true;
}

std::uint8_t SpiFlashModel::status() const {
  const bool wel = latched() && !(welClearsWhenDone_ && !busy());
  return static_cast<std::uint8_t>(protectBits_ | (wel ? spi::STATUS_WEL : 0) | (busy() ? spi::STATUS_WIP : 0));
}

bool SpiFlashModel::guarded(std::uint32_t address) const {
  // BP = 1 guards the top sector, each step up doubles the guarded part, up to the whole chip.
  const int level = (protectBits_ & spi::STATUS_BLOCK_PROTECT) >> 2;
  if (level == 0) return false;
  const std::uint64_t sectors = (memory_.size() + kSectorSize - 1) / kSectorSize;
  const std::uint64_t guardedSectors = std::min<std::uint64_t>(sectors, std::uint64_t{1} << (level - 1));
  return wrap(address) / kSectorSize >= sectors - guardedSectors;
}

void SpiFlashModel::protectAll() { protectBits_ |= spi::STATUS_BLOCK_PROTECT; }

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
    bitsIn_ = 0;
    onByte(shiftIn_);
  }
}

void SpiFlashModel::clockFall() {
  if (!selected_) return;
  if (bitsIn_ == 0) shiftOut_ = reply_;
  dataOut_ = ((shiftOut_ >> (7 - bitsIn_)) & 1) != 0;
}

void SpiFlashModel::onByte(std::uint8_t byte) {
  const int index = byteCount_++;
  reply_ = 0xFF;
  if (index == 0) {
    opcode_ = byte;
    settle();
    ignored_ = busy() && opcode_ != spi::READ_STATUS;
  }
  if (ignored_) return;
  const bool addressByte = index >= 1 && index <= 3;
  if (addressByte && (opcode_ == spi::READ || opcode_ == spi::PAGE_PROGRAM || opcode_ == spi::SECTOR_ERASE))
    address_ = (address_ << 8 | byte) & 0xFFFFFF;
  switch (opcode_) {
    case spi::READ_SIGNATURE:
      if (index >= 3) reply_ = signature_;
      break;
    case spi::JEDEC_ID: {
      const std::uint8_t id[3] = {kManufacturer, kMemoryType, static_cast<std::uint8_t>(signature_ + 1)};
      if (index < 3) reply_ = id[index];
      break;
    }
    case spi::READ:
      if (index >= 3) {
        reply_ = memory_[wrap(address_)];
        address_ = wrap(address_ + 1);
      }
      break;
    case spi::READ_STATUS:
      reply_ = status();
      break;
    case spi::WRITE_STATUS:
      if (index == 1) statusValue_ = byte;
      break;
    case spi::PAGE_PROGRAM:
      // Data wraps inside the page; past 256 bytes the latest ones count.
      if (index >= 4) pageData_[(address_ + static_cast<std::uint32_t>(index - 4)) & 0xFF] = byte;
      break;
    default:
      break;
  }
}

void SpiFlashModel::commit() {
  if (writeInhibited()) return;  // only write commands get here
  switch (opcode_) {
    case spi::WRITE_ENABLE:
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
      if (byteCount_ != 2 || ((protectBits_ & spi::STATUS_SRWD) != 0 && faults_.writeProtectPin)) return;
      protectBits_ = statusValue_ & kStatusKept;
      startBusy(kStatusWriteUs, false);
      return;
    case spi::PAGE_PROGRAM: {
      if (byteCount_ < 5 || guarded(address_)) return;
      const std::uint32_t page = wrap(address_) & ~0xFFu;
      const std::uint8_t before = memory_[wrap(address_)];
      for (std::uint32_t offset = 0; offset < 256; ++offset) {
        std::uint8_t& cell = memory_[page + offset];
        std::uint8_t programmed = cell & pageData_[offset];  // programming only clears bits
        if (page + offset == faults_.stuckAddress) programmed |= faults_.stuckBits & cell;
        cell = programmed;
      }
      if (faults_.flakyFirstProgram && !flakyUsed_) {
        flakyUsed_ = true;
        memory_[wrap(address_)] = before;
      }
      startBusy(kPageProgramUs, true);
      changed(page, 256);
      return;
    }
    case spi::SECTOR_ERASE: {
      if (byteCount_ != 4 || guarded(address_)) return;
      const std::uint32_t sector = wrap(address_) & ~(kSectorSize - 1);
      const std::uint32_t end = std::min<std::uint32_t>(sector + kSectorSize, static_cast<std::uint32_t>(memory_.size()));
      std::fill(memory_.begin() + sector, memory_.begin() + end, 0xFF);
      startBusy(kSectorEraseUs, true);
      changed(sector, end - sector);
      return;
    }
    case spi::BULK_ERASE:
      if (byteCount_ != 1 || (protectBits_ & spi::STATUS_BLOCK_PROTECT) != 0) return;
      std::fill(memory_.begin(), memory_.end(), 0xFF);
      startBusy(kBulkErasePerSectorUs * static_cast<std::int64_t>((memory_.size() + kSectorSize - 1) / kSectorSize),
                true);
      changed(0, memory_.size());
      return;
    default:
      return;
  }
}

}  // namespace winkelvor
