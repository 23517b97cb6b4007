#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/atomic_file.h"
#include "programmer/app/chip_session.h"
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

}  // namespace

ProgramResult ChipSession::EraseAndProgramFile(int address, InputFile& file, int& size) {
  if (!readIntoChipBuffer(file, state_.chipSize() - address, size, true)) return ProgramResult::Failed;
  const std::vector<SectorEraseCommand> erases = EraseCommandsOf(flash_.chip());
  // The smallest erase clears, and so reads back, the least beside the file; larger ones clear
  // what lies wholly inside it.
  const UnitSpan span = UnitSpanOf(address, size, erases.back().bytes, state_.chipSize());
  std::vector<std::uint8_t> units;
  if (!allocateUnits(span, units)) return ProgramResult::Failed;
  const int fileEnd = address + size;
  flash_.ReadFlash(span.first, address - span.first, units.data(), false);
  flash_.ReadFlash(fileEnd, span.end - fileEnd, units.data() + (fileEnd - span.first), false);
  placeChipBuffer(span, address, size, units);
  if (span.end - span.first > size)
    reporter_.Report(FormatLine("Keeping %08x bytes of the sectors %08x - %08x outside the file",
                                static_cast<unsigned>(span.end - span.first - size), static_cast<unsigned>(span.first),
                                static_cast<unsigned>(span.end - 1)),
                     Severity::Normal);
  return programKeeping(units, PlanErasingWrite(span.first, units, {address, fileEnd}, erases,
                                                flash_.chip().family.pageBytes));
}

ProgramResult ChipSession::programKeeping(const std::vector<std::uint8_t>& units, const ChangePlan& plan) {
  const ProgramResult result = flash_.ProgramChanges(units.data(), plan, kProgramAttempts);
  const std::vector<ByteRange>& lost = flash_.notRestored();
  if (result == ProgramResult::Programmed || lost.empty()) return result;
  // From the first byte lost to the last: the kept bytes as the chip held them, and the file's own
  // where it lies between them. Written back from there with --erase, it puts every lost byte back.
  const int first = lost.front().first;
  const std::span<const std::uint8_t> bytes(units.data() + (first - plan.address),
                                            static_cast<std::size_t>(lost.back().end - first));
  const std::filesystem::path input = std::filesystem::path(state_.fileName).parent_path();
  std::string saved = saveCopy(input.empty() ? "." : input, first, bytes);
  if (saved.empty() && !input.empty()) saved = saveCopy(".", first, bytes);
  if (saved.empty())
    fail("The lost bytes could not be saved beside the file or in the current folder either.");
  else
    fail(FormatLine("A copy of what belongs in %08x - %08x: ", static_cast<unsigned>(first),
                    static_cast<unsigned>(lost.back().end - 1)) +
         saved);
  return result;
}

}  // namespace winkelvor
