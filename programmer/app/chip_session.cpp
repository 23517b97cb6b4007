#include "programmer/app/chip_session.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "platform/files/atomic_file.h"
#include "programmer/app/input_file.h"
#include "programmer/flash/status_bits.h"
#include "programmer/port/lines.h"
#include "programmer/report/message_text.h"
#include "programmer/report/progress.h"

namespace winkelvor {
namespace {

constexpr int kBlockBytes = 256;

char bit(std::uint8_t value, int number) { return ((value >> number) & 1) ? '1' : '0'; }

}  // namespace

ChipSession::ChipSession(PortLink& link, Reporter& reporter, FlashChip& flash)
    : link_(link), reporter_(reporter), flash_(flash) {}

bool ChipSession::Fail(const std::string& message) {
  reporter_.Report(message, Severity::Failure);
  return false;
}

bool ChipSession::Identify() {
  state_.FpgaMode = false;
  state_.chipPowered = true;
  link_.PowerOn();
  state_.ChipPages = flash_.Identify(&state_.signature);
  reporter_.Report("Chip power ON", Severity::Normal);
  state_.ChipBuffer = {};
  // The identification named a chip it will not serve, and why: that line is the whole answer.
  if (!flash_.refusal().empty()) return false;
  if (state_.ChipPages != 0 && !tryAllocate(state_.ChipBuffer, static_cast<std::size_t>(state_.chipSize()))) {
    state_.ChipPages = 0;
    return Fail("Not enough memory for the chip buffer.");
  }
  return true;
}

bool ChipSession::ChipKnown() {
  // After an identify that found nothing usable, identifying again would not help.
  // A chip that was refused is known: the reason is given again rather than a second story.
  if (state_.ChipPages == 0 && state_.chipPowered && !flash_.refusal().empty()) return Fail(flash_.refusal());
  if (state_.ChipPages == 0 && state_.chipPowered)
    return Fail(FormatLine("No known chip in the socket (signature %02x).", state_.signature));
  if (state_.ChipPages == 0) return Fail("Unknown chip, please identify chip first.");
  state_.FpgaMode = false;
  return true;
}

bool ChipSession::AddressValid(int address, int end) {
  if (address < 0 || address > end) return Fail("Address is not valid.");
  return true;
}

int ChipSession::SizeToFit(int address, int size) {
  // Compared as a difference: address plus size could pass the integer range.
  if (size <= 0 || size > state_.chipSize() - address) {
    reporter_.Report("Warning size adjusted to fit within EEPROM address boundaries.", Severity::Warning);
    return state_.chipSize() - address;
  }
  return size;
}

bool ChipSession::InputOpened(const InputFile& file) {
  return file.isOpen() || Fail("Can not open INPUT file. " + file.path() + ": " + file.failure());
}

bool ChipSession::ReadAll(InputFile& file, std::uint8_t* buffer, int size) {
  return file.read(buffer, static_cast<std::size_t>(size)) ||
         Fail(FormatLine("Could not read %08x bytes from the file.", static_cast<unsigned>(size)));
}

bool ChipSession::ReadIntoChipBuffer(InputFile& file, int room, int& size, bool announce) {
  const std::uint64_t fileSize = file.size();
  size = static_cast<int>(std::min<std::uint64_t>(fileSize, static_cast<std::uint64_t>(room)));
  if (fileSize > static_cast<std::uint64_t>(room))
    reporter_.Report("Warning file will be truncated to fit.", Severity::Warning);
  if (announce)
    reporter_.Report(FormatLine("Reading %08x bytes from file ..", static_cast<unsigned>(size)), Severity::Normal);
  return ReadAll(file, state_.ChipBuffer.data(), size);
}

std::string ChipSession::ReportWhereStopped() {
  const std::optional<ProgramPosition>& at = flash_.stoppedAt();
  if (!at) return {};
  const std::string line =
      FormatLine("Stopped at %08x of %08x", static_cast<unsigned>(at->reached), static_cast<unsigned>(at->end));
  Fail(line);
  return line;
}

void ChipSession::SwitchOffAtExit() {
  if (!state_.FpgaMode) link_.WriteLines(LINES_OFF);
}

ProgramResult ChipSession::ProgramFile(int address, InputFile& file, bool autoErase, int& size) {
  if (!ReadIntoChipBuffer(file, state_.chipSize() - address, size, true)) return ProgramResult::Failed;
  return flash_.BulkProgram(address, state_.ChipBuffer.data(), size, kProgramAttempts, autoErase);
}

void ChipSession::ReadChip(int address, int size, std::uint8_t* buffer) {
  reporter_.Report(FormatLine("Reading %08x bytes from EEPROM ..", static_cast<unsigned>(size)), Severity::Normal);
  flash_.ReadFlash(address, size, buffer, true);
}

bool ChipSession::SaveRange(int address, int size) {
  // The file itself is written whole at the end; a place where it cannot be made is refused now.
  if (!outputCreatable(state_.fileName)) return Fail("Can not open OUTPUT file.");
  ReadChip(address, size, state_.ChipBuffer.data());
  reporter_.Report("Writing data to file ..", Severity::Normal);
  if (const files::WriteResult written = files::writeFileAtomically(
          state_.fileName, std::span(state_.ChipBuffer.data(), static_cast<std::size_t>(size)));
      !written)
    // The name stands on the prompt's line just above; the reason is what the line can add.
    return Fail(std::string("Write failed, the file was not saved: ") + std::strerror(written.error()) + ".");
  reporter_.Report("Write OK", Severity::Normal);
  return true;
}

// A match is claimed only for a whole file: an empty one, or one that runs past the chip's end,
// was never compared whole.
bool ChipSession::CompareFile(int address, InputFile& file) {
  int size = 0;
  if (!ReadIntoChipBuffer(file, state_.chipSize() - address, size, false)) return false;
  if (file.size() == 0) return Fail("The file is empty: nothing to compare.");
  if (!chipHolds(address, size)) return false;
  if (const std::uint64_t beyond = file.size() - static_cast<std::uint64_t>(size); beyond > 0)
    return Fail(FormatLine("%llu bytes of the file lie beyond the chip's end and were not compared.",
                           static_cast<unsigned long long>(beyond)));
  reporter_.Report("EEPROM matches file, all OK", Severity::Good);
  return true;
}

bool ChipSession::CompareWithChip(int address, int size) {
  if (!chipHolds(address, size)) return false;
  reporter_.Report("EEPROM matches file, all OK", Severity::Good);
  return true;
}

bool ChipSession::chipHolds(int address, int size) {
  Progress progress(&reporter_, "Comparing : ", size);
  progress.Open();
  std::array<std::uint8_t, kBlockBytes> block{};
  for (int offset = 0; offset < size;) {
    const int count = std::min(size - offset, kBlockBytes);
    flash_.ReadFlash(address, count, block.data(), false);
    for (int i = 0; i < count; ++i) {
      const std::uint8_t expected = state_.ChipBuffer[static_cast<std::size_t>(offset + i)];
      const std::uint8_t found = block[static_cast<std::size_t>(i)];
      if (found != expected)
        return Fail(FormatLine("Contents differ ! Address %08x Is %02x should be %02x",
                               static_cast<unsigned>(address + i), found, expected));
    }
    progress.Add(count);
    progress.ShowReached();
    address += count;
    offset += count;
  }
  progress.Finish();
  return true;
}

bool ChipSession::BlankCheckRange(int address, int remaining) {
  Progress progress(&reporter_, "Blank checking : ", remaining);
  progress.Open();
  while (remaining > 0) {
    const int block = std::min(remaining, kBlockBytes);
    flash_.ReadFlash(address, block, state_.ChipBuffer.data(), false);
    progress.Add(block);
    progress.ShowReached();
    for (int i = block - 1; i >= 0; --i) {
      const std::uint8_t value = state_.ChipBuffer[static_cast<std::size_t>(i)];
      if (value != 0xFF)
        return Fail(FormatLine("Range is NOT BLANK ! Address %08x = %02x", static_cast<unsigned>(address + i), value));
    }
    address += block;
    remaining -= block;
  }
  progress.Finish();
  reporter_.Report("Range is totally blank", Severity::Normal);
  return true;
}

bool ChipSession::showStatus(const char* label, std::uint8_t status, Severity severity) {
  if (flash_.NotAnswering(status)) return Fail(FormatLine("%schip not answering (status %02x)", label, status));
  const ProtectionBits& bits = flash_.chip().family.protection;
  reporter_.Report(FormatLine("%sSRWD [%c],%s,WEL[%c],WIP[%c]%s", label, bit(status, 7),
                              ProtectionBitsText(status, bits, true).c_str(), bit(status, 1), bit(status, 0),
                              ComplementText(flash_.ReadStatus2(), bits).c_str()),
                   severity);
  return severity != Severity::Failure;
}

bool ChipSession::ShowStatusRegister(int value) {
  if (value == STATUS_READ) return showStatus("Status register READ : ", flash_.ReadStatus(), Severity::Good);
  const auto asked = static_cast<std::uint8_t>(value);
  // A write enable that failed sent nothing: look at the register as it is.
  const std::optional<std::uint8_t> written = flash_.WriteStatus(asked);
  const std::uint8_t status = written ? *written : flash_.ReadStatus();
  // A deaf chip, or SRWD with the write-protect pin low, keeps the register as it was.
  const ProtectionBits& bits = flash_.chip().family.protection;
  const std::uint8_t writable = WritableStatusBits(bits);
  // An unlock that left CMP set left the whole chip guarded.
  const bool complementKept = (asked & bits.blockProtect) == 0 && (flash_.ReadStatus2() & bits.complement) != 0;
  const bool refused =
      !flash_.NotAnswering(status) && ((status & writable) != (asked & writable) || complementKept);
  return showStatus(refused ? "Status register REFUSED : " : "Status register WRITE : ", status,
                    refused ? Severity::Failure : Severity::Warning);
}

}  // namespace winkelvor
