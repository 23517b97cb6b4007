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

ProgramResult ChipSession::ProgramFile(int address, InputFile& file, bool autoErase, int& size) {
  if (!readIntoChipBuffer(file, state_.chipSize() - address, size, true)) return ProgramResult::Failed;
  return flash_.BulkProgram(address, state_.ChipBuffer.data(), size, kProgramAttempts, autoErase);
}

ProgramResult ChipSession::EraseAndProgramFile(int address, InputFile& file, int& size) {
  if (!readIntoChipBuffer(file, state_.chipSize() - address, size, true)) return ProgramResult::Failed;
  // The smallest erase clears, and so reads back, the least beside the file.
  const SectorEraseCommand erase = SmallestEraseOf(flash_.chip());
  const UnitSpan span = UnitSpanOf(address, size, erase.bytes, state_.chipSize());
  std::vector<std::uint8_t> sectors;
  if (!allocateUnits(span, sectors)) return ProgramResult::Failed;
  const int fileEnd = address + size;
  flash_.ReadFlash(span.first, address - span.first, sectors.data(), false);
  flash_.ReadFlash(fileEnd, span.end - fileEnd, sectors.data() + (fileEnd - span.first), false);
  placeChipBuffer(span, address, size, sectors);
  if (span.end - span.first > size)
    reporter_.Report(FormatLine("Keeping %08x bytes of the sectors %08x - %08x outside the file",
                                static_cast<unsigned>(span.end - span.first - size), static_cast<unsigned>(span.first),
                                static_cast<unsigned>(span.end - 1)),
                     Severity::Normal);
  return flash_.BulkProgram(span.first, sectors.data(), span.end - span.first, kProgramAttempts, true, erase);
}

bool ChipSession::allocateUnits(const UnitSpan& span, std::vector<std::uint8_t>& buffer) {
  return tryAllocate(buffer, static_cast<std::size_t>(span.end - span.first)) ||
         fail("Not enough memory for the sectors around the range.");
}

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

bool ChipSession::CompareFile(int address, InputFile& file) {
  int size = 0;
  return readIntoChipBuffer(file, state_.chipSize() - address, size, false) && CompareWithChip(address, size);
}

bool ChipSession::CompareWithChip(int address, int size) {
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
        return fail(FormatLine("Contents differ ! Address %08x Is %02x should be %02x",
                               static_cast<unsigned>(address + i), found, expected));
    }
    progress.Add(count);
    progress.ShowReached();
    address += count;
    offset += count;
  }
  progress.Finish();
  reporter_.Report("EEPROM matches file, all OK", Severity::Good);
  return true;
}

}  // namespace winkelvor
