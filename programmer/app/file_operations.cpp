/*
 * Moves bytes between a file, the session's shared ChipBuffer and the flash chip, to program, save
 * or compare a range. ProgramFile, SaveRange and CompareFile each refill ChipBuffer from index 0,
 * so whatever an earlier step left there is gone. CompareWithChip and placeChipBuffer instead use
 * what the buffer already holds and must run before anything refills it.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <vector>

#include "platform/files/atomic_file.h"
#include "programmer/app/chip_session.h"
#include "programmer/app/input_file.h"
#include "programmer/flash/change_plan.h"
#include "programmer/report/message_text.h"
#include "programmer/report/progress.h"

namespace winkelvor {
namespace {

constexpr int kBlockBytes = 256;

}  // namespace

// size is an output: the read is given the room from address to the chip's end and sets how many
// bytes are then programmed.
ProgramResult ChipSession::ProgramFile(int address, InputFile& file, bool autoErase, int& size) {
  if (!readIntoChipBuffer(file, state_.chipSize() - address, size, true)) return ProgramResult::Failed;
  return flash_.BulkProgram(address, state_.ChipBuffer.data(), size, kProgramAttempts, autoErase);
}

// span.end is exclusive, so units 0x18000 to 0x20000 take 0x8000 bytes.
bool ChipSession::allocateUnits(const UnitSpan& span, std::vector<std::uint8_t>& buffer) {
  return tryAllocate(buffer, static_cast<std::size_t>(span.end - span.first)) ||
         fail("Not enough memory for the sectors around the range.");
}

// The range must lie inside the span, and units must already have the span's size, since the copy
// checks neither. With span.first 0x18000 and address 0x1F0F5 the data lands at index 0x70F5.
void ChipSession::placeChipBuffer(const UnitSpan& span, int address, int size, std::vector<std::uint8_t>& units) {
  std::copy_n(state_.ChipBuffer.begin(), size, units.begin() + (address - span.first));
}

void ChipSession::readChip(int address, int size, std::uint8_t* buffer) {
  reporter_.Report(FormatLine("Reading %08x bytes from EEPROM ..", static_cast<unsigned>(size)), Severity::Normal);
  flash_.ReadFlash(address, size, buffer, true);
}

bool ChipSession::SaveRange(int address, int size) {
  // The file itself is written whole at the end; a place where it cannot be made is refused now.
  if (!outputCreatable(state_.fileName)) return fail("Can not open OUTPUT file.");
  readChip(address, size, state_.ChipBuffer.data());
  reporter_.Report("Writing data to file ..", Severity::Normal);
  if (const files::WriteResult written = files::writeFileAtomically(
          state_.fileName, std::span(state_.ChipBuffer.data(), static_cast<std::size_t>(size)));
      !written)
    // The name stands on the prompt's line just above; the reason is what the line can add.
    return fail(std::string("Write failed, the file was not saved: ") + std::strerror(written.error()) + ".");
  reporter_.Report("Write OK", Severity::Normal);
  return true;
}

// A match is claimed only for a whole file: an empty one, or one that runs past the chip's end,
// was never compared whole.
bool ChipSession::CompareFile(int address, InputFile& file) {
  int size = 0;
  if (!readIntoChipBuffer(file, state_.chipSize() - address, size, false)) return false;
  // This has to come before chipHolds, which returns true for a size of 0.
  if (file.size() == 0) return fail("The file is empty: nothing to compare.");
  if (!chipHolds(address, size)) return false;
  // Checked after the compare, so a difference in the part that fits is reported first. A
  // 0x300-byte file at 0x1FF00 of a 0x20000-byte chip compares 256 bytes and fails over the other
  // 512.
  if (const std::uint64_t beyond = file.size() - static_cast<std::uint64_t>(size); beyond > 0)
    return fail(FormatLine("%llu bytes of the file lie beyond the chip's end and were not compared.",
                           static_cast<unsigned long long>(beyond)));
  reporter_.Report("EEPROM matches file, all OK", Severity::Good);
  return true;
}

bool ChipSession::CompareWithChip(int address, int size) {
  if (!chipHolds(address, size)) return false;
  reporter_.Report("EEPROM matches file, all OK", Severity::Good);
  return true;
}

// Stops at the first differing byte. ChipBuffer is indexed from 0 whatever the chip address, so
// offset and address advance together.
bool ChipSession::chipHolds(int address, int size) {
  Progress progress(&reporter_, "Comparing : ", size);
  progress.Open();
  std::array<std::uint8_t, kBlockBytes> block{};
  for (int offset = 0; offset < size;) {
    // The last block may be shorter; the cap keeps the read within the array.
    const int count = std::min(size - offset, kBlockBytes);
    flash_.ReadFlash(address, count, block.data(), false);
    for (int i = 0; i < count; ++i) {
      const std::uint8_t expected = state_.ChipBuffer[static_cast<std::size_t>(offset + i)];
      const std::uint8_t found = block[static_cast<std::size_t>(i)];
      // address is the current block's start: a compare from 0x1000 that differs at offset 0x234
      // is in the block at 0x1200 with i 0x34, and reports 00001234.
      if (found != expected)
        return fail(FormatLine("Contents differ ! Address %08x Is %02x should be %02x",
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

}  // namespace winkelvor
