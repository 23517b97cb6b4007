#include "programmer/flash/flash_chip.h"

#include <algorithm>

#include "platform/signals/termination_signals.h"

#include "programmer/chips/chip_description.h"
#include "programmer/chips/spi_opcodes.h"
#include "programmer/flash/change_plan.h"
#include "programmer/flash/chip_identification.h"
#include "programmer/flash/programming_run.h"
#include "programmer/flash/status_bits.h"
#include "programmer/port/lines.h"
#include "programmer/report/elapsed_progress.h"
#include "programmer/report/message_text.h"
#include "programmer/report/progress.h"

namespace winkelvor {
namespace {

constexpr int kWriteEnableWaitMs = 10;
constexpr int kWriteDisableWaitMs = 20;
constexpr int kStatusWriteWaitMs = 20;

constexpr const char* kProgress = "Progress : ";
constexpr const char* kErasing = "Erasing : ";
constexpr std::int64_t kSecondUs = 1'000'000;

// Served until a chip is identified, and after one that was not: the commands every chip takes.
ChipInfo untoldChip() { return ChipOfForcedSize(kThreeByteAddressLimit)->chip; }

}  // namespace

FlashChip::FlashChip(PortLink& link, Reporter& reporter, std::optional<FlashWaitLimits> limits)
    : link_(link), reporter_(reporter), fixedLimits_(limits), chip_(untoldChip()) {}

// Leaves the chip selected, so the caller can send or receive the rest of the command. Each open()
// needs its close(): the release ends the command, and it is what makes the chip start an erase, a
// page program or a status write.
void FlashChip::open(std::uint8_t opcode) {
  link_.WriteLines(LINES_SELECT);
  link_.SendByte(opcode);
}

void FlashChip::sendAddress(int address) { sendAddress(address, addressBytes_); }

void FlashChip::sendAddress(int address, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) link_.SendByte(static_cast<std::uint8_t>(address >> shift));
}

std::uint8_t FlashChip::readOpcode() const { return addressBytes_ == 4 ? spi::READ_4B : spi::READ; }
std::uint8_t FlashChip::programOpcode() const { return addressBytes_ == 4 ? spi::PAGE_PROGRAM_4B : spi::PAGE_PROGRAM; }

void FlashChip::close() { link_.WriteLines(LINES_IDLE); }

int FlashChip::Identify(std::uint8_t* signature) {
  std::uint8_t answered = 0;
  refusal_.clear();
  IdentifyChip(&answered);
  if (signature != nullptr) *signature = answered;
  const JedecId id = ReadJedecId();
  addressBytes_ = 3;
  const std::optional<ChipInfo> chip = IdentifiedChip(id, answered, ReadSfdpTable(), forcedSize_, reporter_, refusal_);
  chip_ = chip ? *chip : untoldChip();
  if (NeedsFourByteAddresses(chip_)) {
    chip_ = WithFourByteErases(chip_);
    addressBytes_ = 4;
  }
  return chip ? static_cast<int>(chip->sizeBytes / 256) : 0;
}

int FlashChip::IdentifyChip(std::uint8_t* signature) {
  open(spi::READ_SIGNATURE);
  // The signature command takes three dummy bytes before the chip answers.
  for (int i = 0; i < 3; ++i) link_.SendByte(0x00);
  const std::uint8_t id = link_.ReceiveByte();
  close();
  if (signature != nullptr) *signature = id;
  reporter_.Report(FormatLine("IdentifyChip() - ID : %02x", id), Severity::Normal);
  return chipPagesForSignature(id);
}

JedecId FlashChip::ReadJedecId() {
  open(spi::JEDEC_ID);
  JedecId id;
  id.manufacturer = link_.ReceiveByte();
  id.memoryType = link_.ReceiveByte();
  id.capacity = link_.ReceiveByte();
  close();
  reporter_.Report(FormatLine("JEDEC Command returned %02x %02x %02x", id.manufacturer, id.memoryType, id.capacity),
                   Severity::Normal);
  return id;
}

std::optional<SfdpParameters> FlashChip::ReadSfdpTable() {
  return ReadSfdp([this](std::uint32_t address, std::span<std::uint8_t> into) {
    open(spi::READ_SFDP);
    sendAddress(static_cast<int>(address), 3);  // SFDP takes three address bytes on every chip
    link_.SendByte(0x00);  // the dummy byte
    for (std::uint8_t& byte : into) byte = link_.ReceiveByte();
    close();
  });
}

void FlashChip::ReadFlash(int address, int count, std::uint8_t* buffer, bool showProgress) {
  Progress progress(showProgress ? &reporter_ : nullptr, kProgress, count);
  open(readOpcode());
  sendAddress(address);
  for (int i = 0; i < count; ++i) {
    buffer[i] = link_.ReceiveByte();
    progress.ShowPrevious();
    progress.Add(1);
  }
  close();
  progress.Finish();
}

std::uint8_t FlashChip::ReadStatus() {
  open(spi::READ_STATUS);
  const std::uint8_t status = link_.ReceiveByte();
  close();
  return status;
}

std::uint8_t FlashChip::ReadStatus2() {
  if (chip_.family.protection.complement == 0) return 0;
  open(spi::READ_STATUS_2);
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
    // Comparing with the wanted state lets one loop serve both directions, the latch going on and
    // going off.
    if (((ReadStatus() & spi::STATUS_WEL) != 0) == set) return true;
    if (late) return false;
  }
}

std::optional<std::uint8_t> FlashChip::WriteStatus(std::uint8_t value) {
  const ProtectionBits& bits = chip_.family.protection;
  const std::uint8_t second = ReadStatus2();
  const bool clearComplement = (value & bits.blockProtect) == 0 && (second & bits.complement) != 0;
  if (!WriteEnable()) return std::nullopt;
  const platform::TerminationHold hold;  // the chip finishes the write it was given
  open(spi::WRITE_STATUS);
  link_.SendByte(value);
  if (clearComplement) link_.SendByte(static_cast<std::uint8_t>(second & ~bits.complement));
  close();
  link_.clock().waitMs(kStatusWriteWaitMs);
  const std::uint8_t status = ReadStatus();
  WriteDisable();
  return status;
}

// Tells apart three outcomes and leaves their meaning to the caller: a page program accepts
// NeverRose, because a short page may already be done, while an erase treats it as a failure.
FlashChip::BusyRise FlashChip::waitForBusy(const char* operation, int address) {
  const std::int64_t start = link_.clock().nowUs();
  for (;;) {
    const bool late = link_.clock().nowUs() - start >= limits().riseUs;
    const std::uint8_t status = ReadStatus();
    // Asked before the busy bit, because a line that nobody drives can read as all ones and would
    // then look busy.
    if (NotAnswering(status)) {
      notAnswering(operation, address, status);
      return BusyRise::NotAnswering;
    }
    if ((status & spi::STATUS_WIP) != 0) return BusyRise::Rose;
    if (late) return BusyRise::NeverRose;
  }
}

bool FlashChip::eraseStarted(const char* operation, int address) {
  // No erase ends within one poll: a busy bit that never rose means the chip ignored the command
  // (protected, or not listening), not that it finished.
  switch (waitForBusy(operation, address)) {
    case BusyRise::Rose:
      return true;
    case BusyRise::NeverRose:
      failed(operation, address, "chip never busy");
      // Adds the protection bits, where set, as a possible reason, and its constant false becomes
      // the result.
      return ReportProtection();
    default:
      return false;
  }
}

bool FlashChip::waitUntilIdle(std::int64_t limitUs, const char* operation, int address, std::int64_t expectedUs,
                              bool tellStop) {
  Reporter* shown = expectedUs > 0 ? &reporter_ : nullptr;
  ElapsedProgress elapsed(shown, kErasing, expectedUs);
  const std::int64_t start = link_.clock().nowUs();
  for (;;) {
    const std::int64_t waited = link_.clock().nowUs() - start;
    const bool late = waited > limitUs;
    if (tellStop && platform::terminationPending()) {
      // A chip erase runs for up to minutes: say at once that the stop is heard.
      tellStop = false;
      const std::int64_t leftS = std::max<std::int64_t>(1, (expectedUs - waited + kSecondUs - 1) / kSecondUs);
      reporter_.Report(FormatLine("Stopping after the chip erase, about %lld s", static_cast<long long>(leftS)),
                       Severity::Warning);
      elapsed = ElapsedProgress(shown, kErasing, expectedUs);  // the time goes on below the line
    }
    elapsed.Show(waited);
    const std::uint8_t status = ReadStatus();
    if (NotAnswering(status)) return notAnswering(operation, address, status);
    if ((status & spi::STATUS_WIP) == 0) return true;
    if (late) {
      reporter_.Report(FormatLine("Timeout: %s at address %08x still busy after %lld ms", operation,
                                         static_cast<unsigned>(address), static_cast<long long>(limitUs / 1000)),
                          Severity::Failure);
      return false;
    }
  }
}

bool FlashChip::WaitBusy(const char* message) {
  if (!eraseStarted("bulk erase", 0)) return false;
  if (message != nullptr) reporter_.Report(message, Severity::Normal);
  return waitUntilIdle(limits().bulkEraseUs, "bulk erase", 0, chip_.chipErase.count(), true);
}

bool FlashChip::SectorErase(int address) { return EraseWith(SectorEraseOf(chip_), address); }

bool FlashChip::EraseWith(const SectorEraseCommand& erase, int address) {
  // Rounds down to the start of the erase unit, which works because the unit is a power of two:
  // 0x1FFF8 with 0x10000 bytes gives 0x10000. Setting the same low bits gives the last address,
  // 0x1FFFF, for the message below.
  const auto sector = static_cast<std::uint32_t>(address) & ~(erase.bytes - 1);
  // Without the write-enable latch the chip would ignore the erase.
  if (!WriteEnable()) return failed("sector erase", static_cast<int>(sector), "write enable not set");
  const platform::TerminationHold hold;  // the chip finishes the erase it was given
  open(erase.command.opcode);
  sendAddress(static_cast<int>(sector));
  close();
  if (!eraseStarted("sector erase", static_cast<int>(sector))) return false;
  reporter_.Report(FormatLine("Erasing sector %08x - %08x", sector, sector | (erase.bytes - 1)), Severity::Warning);
  // The limit follows the command given, not the chip's usual sector erase, so a small erase is
  // not granted the time of a large one.
  const std::int64_t limitUs = fixedLimits_ ? fixedLimits_->sectorEraseUs : EraseLimitUs(erase.command);
  if (!waitUntilIdle(limitUs, "sector erase", static_cast<int>(sector), erase.command.worst.count())) return false;
  // The erase itself took, so this is only worth a warning.
  if (!WriteDisable()) reporter_.Report("SE WRDI failure !", Severity::Warning);
  return true;
}

bool FlashChip::BulkErase() {
  if (!WriteEnable()) return failed("bulk erase", 0, "write enable not set");
  const platform::TerminationHold hold;  // the chip finishes the erase it was given
  open(chip_.family.chipEraseOpcode);
  close();
  // The hold above is still in scope here, so it covers the whole wait and not just the sending of
  // the command.
  if (!WaitBusy("Erasing ENTIERE chip ...")) return false;
  WriteDisable();
  reporter_.Report("Erase OK", Severity::Good);
  return true;
}

bool FlashChip::ProgramPage(int address, const std::uint8_t* data, int count, Progress& progress) {
  open(programOpcode());
  sendAddress(address);
  for (int i = 0; i < count; ++i) {
    link_.SendByte(data[i]);
    progress.Add(1);
  }
  close();
  // A page may be done before the first poll; the read-back after it tells whether it took.
  return waitForBusy("page program", address) != BusyRise::NotAnswering &&
         waitUntilIdle(limits().pageProgramUs, "page program", address);
}

int FlashChip::VerifyPage(int address, const std::uint8_t* data, int count, std::uint8_t& found) {
  int differs = -1;
  open(readOpcode());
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

ProgramResult FlashChip::BulkProgram(int address, const std::uint8_t* data, int count, int attempts,
                                     bool autoErase) {
  std::optional<SectorEraseCommand> sectors;
  if (autoErase) sectors = SectorEraseOf(chip_);
  return ProgrammingRun(*this, reporter_, position_, notRestored_)
      .Program(address, data, count, attempts, sectors, nullptr);
}

ProgramResult FlashChip::ProgramChanges(const std::uint8_t* data, const ChangePlan& plan, int attempts) {
  notRestored_.clear();
  return ProgrammingRun(*this, reporter_, position_, notRestored_)
      .Program(plan.address, data, plan.bytes, attempts, std::nullopt, &plan);
}

// The failure lines of the commands.
bool FlashChip::notAnswering(const char* operation, int address, std::uint8_t status) {
  reporter_.Report(FormatLine("Failure: %s at address %08x, chip not answering (status %02x)", operation,
                              static_cast<unsigned>(address), status),
                   Severity::Failure);
  return false;
}

bool FlashChip::ReportProtection() {
  const std::uint8_t status = ReadStatus();
  const ProtectionBits& bits = chip_.family.protection;
  const bool complement = (ReadStatus2() & bits.complement) != 0;
  if (NotAnswering(status) || ((status & bits.blockProtect) == 0 && !complement)) return false;
  reporter_.Report(FormatLine("Block protection is on (status %02x: %s): the guarded sectors "
                              "take no program or erase until the status register is written.",
                              status, ProtectionBitsText(status, bits, false).c_str()),
                   Severity::Failure);
  if (complement)
    reporter_.Report("CMP [1] in status register 2: the rest of the chip is guarded, with BP 0 all of it.",
                     Severity::Failure);
  if ((status & bits.writeDisable) != 0)
    reporter_.Report("SRWD [1]: while the write-protect pin is held low the status register cannot be written "
                     "either.",
                     Severity::Failure);
  return false;
}

bool FlashChip::failed(const char* operation, int address, const char* reason) {
  reporter_.Report(FormatLine("Failure: %s at address %08x never started (%s)", operation,
                              static_cast<unsigned>(address), reason),
                   Severity::Failure);
  return false;
}

}  // namespace winkelvor
