#include "programmer/flash/flash_chip.h"

#include <algorithm>
#include <optional>

#include "programmer/flash/status_bits.h"
#include "programmer/port/lines.h"
#include "programmer/port/spi_opcodes.h"
#include "programmer/screenstuff/attributes.h"

namespace winkelvor {
namespace {

constexpr int kWriteEnableWaitMs = 10;
constexpr int kWriteDisableWaitMs = 20;
constexpr int kStatusWriteWaitMs = 20;
constexpr int kPageSize = 256;
constexpr std::uint32_t kSectorMask = 0xFFFF0000u;

constexpr const char* kProgramming = "Programming : ";
constexpr const char* kProgress = "Progress : ";

float progressStep(int count) { return count > 0 ? 100.0f / static_cast<float>(count) : 0.0f; }

}  // namespace

int chipPagesForSignature(std::uint8_t signature) {
  if (signature < 0x10 || signature > 0x16) return 0;
  return 512 << (signature - 0x10);
}

FlashChip::FlashChip(PortLink& link, Screen& screen, FlashWaitLimits limits)
    : link_(link), screen_(screen), limits_(limits) {}

void FlashChip::open(std::uint8_t opcode) {
  link_.WriteLines(LINES_SELECT);
  link_.SendByte(opcode);
}

void FlashChip::sendAddress(int address) {
  link_.SendByte(static_cast<std::uint8_t>(address >> 16));
  link_.SendByte(static_cast<std::uint8_t>(address >> 8));
  link_.SendByte(static_cast<std::uint8_t>(address));
}

void FlashChip::close() { link_.WriteLines(LINES_IDLE); }

int FlashChip::IdentifyChip(std::uint8_t* signature) {
  open(spi::READ_SIGNATURE);
  for (int i = 0; i < 3; ++i) link_.SendByte(0x00);
  const std::uint8_t id = link_.ReceiveByte();
  close();
  if (signature != nullptr) *signature = id;
  screen_.ShowMessage(screen_.Format("IdentifyChip() - ID : %02x", id), ATTR_TEXT);
  return chipPagesForSignature(id);
}

void FlashChip::ReadJedecId() {
  open(spi::JEDEC_ID);
  std::uint8_t id[3];
  for (std::uint8_t& byte : id) byte = link_.ReceiveByte();
  close();
  screen_.ShowMessage(screen_.Format("JEDEC Command returned %02x %02x %02x", id[0], id[1], id[2]), ATTR_TEXT);
}

void FlashChip::ReadFlash(int address, int count, std::uint8_t* buffer, bool showProgress) {
  const float step = progressStep(count);
  float sum = 0;
  float last = 0;
  open(spi::READ);
  sendAddress(address);
  for (int i = 0; i < count; ++i) {
    buffer[i] = link_.ReceiveByte();
    // Each update shows the value of the update before, so the first one opens the line.
    if (sum - last >= 0.5f) {
      if (showProgress) screen_.ShowProgress(kProgress, ATTR_TEXT, last);
      last = sum;
    }
    sum += step;
  }
  close();
  if (showProgress) screen_.ShowProgress(kProgress, ATTR_TEXT, 100);
}

std::uint8_t FlashChip::ReadStatus() {
  open(spi::READ_STATUS);
  const std::uint8_t status = link_.ReceiveByte();
  close();
  return status;
}

bool FlashChip::WriteEnable() {
  open(spi::WRITE_ENABLE);
  close();
  return waitForLatch(true, kWriteEnableWaitMs);
}

bool FlashChip::WriteDisable() {
  open(spi::WRITE_DISABLE);
  close();
  return waitForLatch(false, kWriteDisableWaitMs);
}

bool FlashChip::waitForLatch(bool set, int limitMs) {
  // Chips take the latch at once; polling instead of a fixed wait saves a page's worth of time.
  const std::int64_t start = link_.clock().nowUs();
  for (;;) {
    // The time is taken before the read, so a pause of the program never fails a chip that answered.
    const bool late = link_.clock().nowUs() - start >= std::int64_t{limitMs} * 1000;
    if (((ReadStatus() & spi::STATUS_WEL) != 0) == set) return true;
    if (late) return false;
  }
}

std::uint8_t FlashChip::WriteStatus(std::uint8_t value) {
  if (!WriteEnable()) return 0;
  open(spi::WRITE_STATUS);
  link_.SendByte(value);
  close();
  link_.clock().waitMs(kStatusWriteWaitMs);
  const std::uint8_t status = ReadStatus();
  WriteDisable();
  return status;
}

FlashChip::BusyRise FlashChip::waitForBusy(const char* operation, int address) {
  const std::int64_t start = link_.clock().nowUs();
  for (;;) {
    const bool late = link_.clock().nowUs() - start >= limits_.riseUs;
    const std::uint8_t status = ReadStatus();
    if (ChipNotAnswering(status)) {
      notAnswering(operation, address, status);
      return BusyRise::NotAnswering;
    }
    if ((status & spi::STATUS_WIP) != 0) return BusyRise::Rose;
    if (late) return BusyRise::NeverRose;
  }
}

bool FlashChip::notAnswering(const char* operation, int address, std::uint8_t status) {
  screen_.ShowMessage(screen_.Format("Failure: %s at address %08x, chip not answering (status %02x)", operation,
                                     static_cast<unsigned>(address), status),
                      ATTR_ERROR);
  return false;
}

bool FlashChip::programFailed(const char* message) {
  screen_.ShowMessage(message, ATTR_ERROR);
  return false;
}

bool FlashChip::failed(const char* operation, int address, const char* reason) {
  screen_.ShowMessage(screen_.Format("Failure: %s at address %08x never started (%s)", operation,
                                     static_cast<unsigned>(address), reason),
                      ATTR_ERROR);
  return false;
}

bool FlashChip::eraseStarted(const char* operation, int address) {
  // No erase ends within one poll: a busy bit that never rose means the chip ignored the command
  // (protected, or not listening), not that it finished.
  switch (waitForBusy(operation, address)) {
    case BusyRise::Rose:
      return true;
    case BusyRise::NeverRose:
      return failed(operation, address, "chip never busy");
    default:
      return false;
  }
}

bool FlashChip::waitUntilIdle(std::int64_t limitUs, const char* operation, int address) {
  const std::int64_t start = link_.clock().nowUs();
  for (;;) {
    const bool late = link_.clock().nowUs() - start > limitUs;
    const std::uint8_t status = ReadStatus();
    if (ChipNotAnswering(status)) return notAnswering(operation, address, status);
    if ((status & spi::STATUS_WIP) == 0) return true;
    if (late) {
      screen_.ShowMessage(screen_.Format("Timeout: %s at address %08x still busy after %lld ms", operation,
                                         static_cast<unsigned>(address), static_cast<long long>(limitUs / 1000)),
                          ATTR_ERROR);
      return false;
    }
  }
}

bool FlashChip::WaitBusy(const char* message) {
  if (!eraseStarted("bulk erase", 0)) return false;
  if (message != nullptr) screen_.ShowMessage(message, ATTR_TEXT);
  return waitUntilIdle(limits_.bulkEraseUs, "bulk erase", 0);
}

bool FlashChip::SectorErase(int address) {
  const auto sector = static_cast<std::uint32_t>(address) & kSectorMask;
  // Without the write-enable latch the chip would ignore the erase.
  if (!WriteEnable()) return failed("sector erase", static_cast<int>(sector), "write enable not set");
  open(spi::SECTOR_ERASE);
  link_.SendByte(static_cast<std::uint8_t>(sector >> 16));
  link_.SendByte(0x00);
  link_.SendByte(0x00);
  close();
  if (!eraseStarted("sector erase", static_cast<int>(sector))) return false;
  screen_.ShowMessage(screen_.Format("Erasing sector %08x - %08x", sector, sector | 0xFFFFu), ATTR_WARNING);
  if (!waitUntilIdle(limits_.sectorEraseUs, "sector erase", static_cast<int>(sector))) return false;
  // The erase itself took, so this is only worth a warning.
  if (!WriteDisable()) screen_.ShowMessage("SE WRDI failure !", ATTR_WARNING);
  return true;
}

void FlashChip::BulkErase() {
  if (!WriteEnable()) {
    failed("bulk erase", 0, "write enable not set");
    return;
  }
  open(spi::BULK_ERASE);
  close();
  if (!WaitBusy("Erasing ENTIERE chip ...")) return;
  WriteDisable();
  screen_.ShowMessage("Erase OK", ATTR_GOOD);
}

void FlashChip::programPage(int address, const std::uint8_t* data, int count, float& sum, float step) {
  open(spi::PAGE_PROGRAM);
  sendAddress(address);
  for (int i = 0; i < count; ++i) {
    link_.SendByte(data[i]);
    sum += step;
  }
  close();
}

int FlashChip::verifyPage(int address, const std::uint8_t* data, int count, std::uint8_t& found) {
  int differs = -1;
  open(spi::READ);
  sendAddress(address);
  for (int i = 0; i < count; ++i) {
    found = link_.ReceiveByte();
    if (found != data[i]) {
      differs = i;
      break;
    }
  }
  close();
  return differs;
}

bool FlashChip::BulkProgram(int address, const std::uint8_t* data, int count, int attempts, bool autoErase) {
  const float step = progressStep(count);
  float sum = 0;
  // With auto-erase the progress line is opened after each erase message instead.
  float last = autoErase ? step / 20 : 0;
  std::optional<std::uint32_t> lastErased;
  if (!WriteEnable()) return programFailed("BulkP WREN failure !");
  while (count > 0) {
    const std::uint32_t sector = static_cast<std::uint32_t>(address) & kSectorMask;
    if (autoErase && lastErased != sector) {
      if (!SectorErase(address)) return false;
      lastErased = sector;
      if (!WriteEnable()) return programFailed("BulkP WREN 2 failure !");
      screen_.ShowProgress(kProgramming, ATTR_TEXT, 0);
    }
    const int chunk = std::min(kPageSize - (address & 0xFF), count);
    for (int attempt = 1; attempt <= attempts; ++attempt) {
      programPage(address, data, chunk, sum, step);
      // A page may be done before the first poll; the read-back below tells whether it took.
      if (waitForBusy("page program", address) == BusyRise::NotAnswering) return false;
      if (!waitUntilIdle(limits_.pageProgramUs, "page program", address)) return false;
      std::uint8_t found = 0;
      const int differs = verifyPage(address, data, chunk, found);
      if (differs < 0) break;
      if (attempt == attempts) {
        screen_.ShowMessage(screen_.Format("Program failure at address %08x, should be %02x but is %02x",
                                           static_cast<unsigned>(address + differs), data[differs], found),
                            ATTR_ERROR);
        return false;
      }
      if (!WriteEnable()) return programFailed("BulkP WREN 3 failure !");
    }
    address += chunk;
    data += chunk;
    count -= chunk;
    if (sum - last >= 0.5f) {
      screen_.ShowProgress(kProgramming, ATTR_TEXT, last);
      last = sum;
    }
    if (!WriteEnable()) return programFailed("BulkP WREN 3 failure !");
  }
  if (!WriteDisable()) return programFailed("BulkP WRDI failure !");
  screen_.ShowProgress(kProgramming, ATTR_TEXT, 100);
  screen_.ShowMessage("Program OK", ATTR_GOOD);
  return true;
}

}  // namespace winkelvor
