#include <algorithm>
#include <vector>

#include "programmer/app/chip_session.h"
#include "programmer/app/input_file.h"
#include "programmer/flash/change_plan.h"
#include "programmer/report/message_text.h"

namespace winkelvor {

ProgramResult ChipSession::ProgramChangedFile(int address, InputFile& file, int& size) {
  if (!readIntoChipBuffer(file, state_.chipSize() - address, size, true)) return ProgramResult::Failed;
  // Erases are decided in the smallest units, which clear the least where one must be erased
  // after all; runs of them are cleared with larger erases.
  const std::vector<SectorEraseCommand> erases = EraseCommandsOf(flash_.chip());
  const SectorEraseCommand& erase = erases.back();
  const UnitSpan span = UnitSpanOf(address, size, erase.bytes, state_.chipSize());
  const int length = span.end - span.first;
  std::vector<std::uint8_t> held;
  std::vector<std::uint8_t> wanted;
  if (!allocateUnits(span, held) || !allocateUnits(span, wanted)) return ProgramResult::Failed;
  readChip(span.first, length, held.data());
  // An erased unit gets the bytes beside the file back from what was read.
  std::copy(held.begin(), held.end(), wanted.begin());
  placeChipBuffer(span, address, size, wanted);
  const ChangePlan plan =
      PlanChanges(span.first, held, wanted, {address, address + size}, erases, flash_.chip().family.pageBytes);
  const ProgramResult result = programKeeping(wanted, plan);
  if (result == ProgramResult::Programmed)
    reporter_.Report(FormatLine("Changed only: programmed %d of %d pages, erased %d of %d sectors (%u KB each)",
                                plan.PagesProgrammed(), static_cast<int>(plan.programs.size()), plan.UnitsErased(),
                                static_cast<int>(plan.erases.size()), erase.bytes / 1024),
                     Severity::Normal);
  return result;
}

}  // namespace winkelvor
