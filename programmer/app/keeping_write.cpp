#include "programmer/app/keeping_write.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/atomic_file.h"
#include "programmer/app/input_file.h"
#include "programmer/flash/change_plan.h"
#include "programmer/report/message_text.h"

// Writes of whole erase units that keep the bytes beside the file, and the copy of what a
// failure could not write back.
namespace winkelvor {
namespace {

// Names tried for one copy before giving up: an earlier copy is never replaced, since the chip
// it came from may no longer hold those bytes.
constexpr int kCopyNames = 100;

std::string copyName(int address, int number) {
  return number == 0 ? FormatLine("winkelvor-kept-%08x.bin", static_cast<unsigned>(address))
                     : FormatLine("winkelvor-kept-%08x-%d.bin", static_cast<unsigned>(address), number);
}

// Writes the bytes whole into a new file of the folder; the path, or empty when none could be made.
std::string saveCopy(const std::filesystem::path& folder, int address, std::span<const std::uint8_t> bytes) {
  for (int number = 0; number < kCopyNames; ++number) {
    const std::filesystem::path path = folder / copyName(address, number);
    std::error_code ec;
    if (std::filesystem::exists(path, ec) || ec) continue;
    return files::writeFileAtomically(path.string(), bytes) ? path.string() : std::string();
  }
  return {};
}

// Sizes a buffer for the units; false after its message when memory is short.
bool allocateUnits(ChipSession& session, const UnitSpan& span, std::vector<std::uint8_t>& buffer) {
  return tryAllocate(buffer, static_cast<std::size_t>(span.end - span.first)) ||
         session.Fail("Not enough memory for the sectors around the range.");
}

// Copies the size bytes read into ChipBuffer to their place from the address among the units.
void placeChipBuffer(ChipSession& session, const UnitSpan& span, int address, int size,
                     std::vector<std::uint8_t>& units) {
  std::copy_n(session.state().ChipBuffer.begin(), size, units.begin() + (address - span.first));
}

// Runs a plan of whole units, and saves a copy of the kept bytes a failure lost.
ProgramResult programKeeping(ChipSession& session, const std::vector<std::uint8_t>& units, const ChangePlan& plan) {
  FlashChip& flash = session.flash();
  const ProgramResult result = flash.ProgramChanges(units.data(), plan, kProgramAttempts);
  const std::vector<ByteRange>& lost = flash.notRestored();
  if (result == ProgramResult::Programmed || lost.empty()) return result;
  // From the first byte lost to the last: the kept bytes as the chip held them, and the file's own
  // where it lies between them. Written back from there with --erase, it puts every lost byte back.
  const int first = lost.front().first;
  const std::span<const std::uint8_t> bytes(units.data() + (first - plan.address),
                                            static_cast<std::size_t>(lost.back().end - first));
  const std::filesystem::path input = std::filesystem::path(session.state().fileName).parent_path();
  std::string saved = saveCopy(input.empty() ? "." : input, first, bytes);
  if (saved.empty() && !input.empty()) saved = saveCopy(".", first, bytes);
  if (saved.empty())
    session.Fail("The lost bytes could not be saved beside the file or in the current folder either.");
  else
    session.Fail(FormatLine("A copy of what belongs in %08x - %08x: ", static_cast<unsigned>(first),
                            static_cast<unsigned>(lost.back().end - 1)) +
                 saved);
  return result;
}

}  // namespace

ProgramResult EraseAndProgramFile(ChipSession& session, int address, InputFile& file, int& size) {
  FlashChip& flash = session.flash();
  const int chipSize = session.state().chipSize();
  if (!session.ReadIntoChipBuffer(file, chipSize - address, size, true)) return ProgramResult::Failed;
  const std::vector<SectorEraseCommand> erases = EraseCommandsOf(flash.chip());
  // The smallest erase clears, and so reads back, the least beside the file; larger ones clear
  // what lies wholly inside it.
  const UnitSpan span = UnitSpanOf(address, size, erases.back().bytes, chipSize);
  std::vector<std::uint8_t> units;
  if (!allocateUnits(session, span, units)) return ProgramResult::Failed;
  const int fileEnd = address + size;
  flash.ReadFlash(span.first, address - span.first, units.data(), false);
  flash.ReadFlash(fileEnd, span.end - fileEnd, units.data() + (fileEnd - span.first), false);
  placeChipBuffer(session, span, address, size, units);
  if (span.end - span.first > size)
    session.reporter().Report(FormatLine("Keeping %08x bytes of the sectors %08x - %08x outside the file",
                                         static_cast<unsigned>(span.end - span.first - size),
                                         static_cast<unsigned>(span.first), static_cast<unsigned>(span.end - 1)),
                              Severity::Normal);
  return programKeeping(session, units,
                        PlanErasingWrite(span.first, units, {address, fileEnd}, erases, flash.chip().family.pageBytes));
}

ProgramResult ProgramChangedFile(ChipSession& session, int address, InputFile& file, int& size) {
  FlashChip& flash = session.flash();
  const int chipSize = session.state().chipSize();
  if (!session.ReadIntoChipBuffer(file, chipSize - address, size, true)) return ProgramResult::Failed;
  // Erases are decided in the smallest units, which clear the least where one must be erased
  // after all; runs of them are cleared with larger erases.
  const std::vector<SectorEraseCommand> erases = EraseCommandsOf(flash.chip());
  const SectorEraseCommand& erase = erases.back();
  const UnitSpan span = UnitSpanOf(address, size, erase.bytes, chipSize);
  const int length = span.end - span.first;
  std::vector<std::uint8_t> held;
  std::vector<std::uint8_t> wanted;
  if (!allocateUnits(session, span, held) || !allocateUnits(session, span, wanted)) return ProgramResult::Failed;
  session.ReadChip(span.first, length, held.data());
  // An erased unit gets the bytes beside the file back from what was read.
  std::copy(held.begin(), held.end(), wanted.begin());
  placeChipBuffer(session, span, address, size, wanted);
  const ChangePlan plan =
      PlanChanges(span.first, held, wanted, {address, address + size}, erases, flash.chip().family.pageBytes);
  const ProgramResult result = programKeeping(session, wanted, plan);
  if (result == ProgramResult::Programmed)
    session.reporter().Report(
        FormatLine("Changed only: programmed %d of %d pages, erased %d of %d sectors (%u KB each)",
                   plan.PagesProgrammed(), static_cast<int>(plan.programs.size()), plan.UnitsErased(),
                   static_cast<int>(plan.erases.size()), erase.bytes / 1024),
        Severity::Normal);
  return result;
}

}  // namespace winkelvor
