#include "programmer/flash/programming_run.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/signals/termination_signals.h"
#include "programmer/flash/change_plan.h"
#include "programmer/report/message_text.h"
#include "programmer/report/progress.h"

namespace winkelvor {
namespace {

constexpr const char* kProgramming = "Programming : ";
constexpr const char* kWriteEnableAgainFailed = "BulkP WREN 3 failure !";

// Keeps the position of a programming run that a termination signal cut short, for the message
// that says where it stopped; one that returned leaves none.
struct PositionKept {
  std::optional<ProgramPosition>& position;
  int exceptions = std::uncaught_exceptions();
  ~PositionKept() {
    if (std::uncaught_exceptions() == exceptions) position.reset();
  }
};

// The ranges named; the rest are counted.
constexpr std::size_t kRangesNamed = 4;

}  // namespace

ProgrammingRun::ProgrammingRun(FlashChip& flash, Reporter& reporter, std::optional<ProgramPosition>& position,
                               std::vector<ByteRange>& notRestored)
    : flash_(flash), reporter_(reporter), position_(position), notRestored_(notRestored) {}

ProgramResult ProgrammingRun::programFailed(const char* message) {
  reporter_.Report(message, Severity::Failure);
  return ProgramResult::Failed;
}

ProgramResult ProgrammingRun::programVerified(int address, const std::uint8_t* data, int count, int attempts,
                                              Progress& progress) {
  // The chip finishes the page it was given, and its read-back tells where a stop leaves the run.
  const platform::TerminationHold hold;
  for (int attempt = 1;; ++attempt) {
    if (!flash_.ProgramPage(address, data, count, progress)) return ProgramResult::Failed;
    std::uint8_t found = 0;
    const int differs = flash_.VerifyPage(address, data, count, found);
    if (differs < 0) return ProgramResult::Programmed;
    if (attempt >= attempts) {
      reporter_.Report(FormatLine("Program failure at address %08x, should be %02x but is %02x",
                                  static_cast<unsigned>(address + differs), data[differs], found),
                       Severity::Failure);
      flash_.ReportProtection();
      // Programming only clears bits: a 1 wanted where the chip holds a 0 needs an erase.
      return (found & data[differs]) != data[differs] ? ProgramResult::NotErased : ProgramResult::Failed;
    }
    if (!flash_.WriteEnable()) return programFailed(kWriteEnableAgainFailed);
  }
}

ProgramResult ProgrammingRun::Program(int address, const std::uint8_t* data, int count, int attempts,
                                      std::optional<SectorEraseCommand> erase, const ChangePlan* plan) {
  const int pageBytes = flash_.chip().family.pageBytes;
  const bool erasing = plan != nullptr ? !plan->steps.empty() : erase.has_value();
  const int programBytes = plan != nullptr ? plan->PagesProgrammed() * pageBytes : count;
  // Where erases come, the progress line is opened after each erase message instead of by the
  // first update.
  Progress progress(&reporter_, kProgramming, programBytes, erasing);
  bool lineToOpen = erasing;
  std::optional<std::uint32_t> lastErased;
  std::size_t nextStep = 0;
  // From the erase of a unit with kept bytes until the last of them is verified: a termination
  // signal waits, and a failure writes them back.
  std::optional<platform::TerminationHold> keeping;
  ByteRange keptUnit;
  int keptUntil = 0;
  const PositionKept kept{position_};
  const int start = address;
  const ByteRange file = plan != nullptr ? plan->file : ByteRange{start, start + count};
  const auto afterFailure = [&](ProgramResult result) {
    if (keeping) restoreKept(keptUnit.first, keptUnit.end, data, *plan, attempts);
    return result;
  };
  // Programmed and verified up to there, as the file's part of the range.
  const auto reach = [&](int upTo) { position_ = ProgramPosition{std::clamp(upTo, file.first, file.end), file.end}; };
  reach(start);
  if (!flash_.WriteEnable()) return programFailed("BulkP WREN failure !");
  for (int offset = 0; offset < count;) {
    address = start + offset;
    if (plan != nullptr && nextStep < plan->steps.size() && plan->steps[nextStep].address == address) {
      const EraseStep& step = plan->steps[nextStep++];
      const int stepEnd = address + static_cast<int>(step.erase.bytes);
      keptUntil = stepEnd > std::max(address, file.end) ? stepEnd : std::min(file.first, stepEnd);
      if (keptUntil > address) {
        keeping.emplace();
        keptUnit = {address, stepEnd};
      }
      if (!flash_.EraseWith(step.erase, address)) return afterFailure(ProgramResult::Failed);
      if (!flash_.WriteEnable()) return afterFailure(programFailed("BulkP WREN 2 failure !"));
      lineToOpen = true;
    } else if (erase && lastErased != (static_cast<std::uint32_t>(address) & ~(erase->bytes - 1))) {
      if (!flash_.EraseWith(*erase, address)) return ProgramResult::Failed;
      lastErased = static_cast<std::uint32_t>(address) & ~(erase->bytes - 1);
      if (!flash_.WriteEnable()) return programFailed("BulkP WREN 2 failure !");
      lineToOpen = true;
    }
    const int chunk = std::min(pageBytes - address % pageBytes, count - offset);
    if (plan == nullptr || plan->ProgramsPageAt(offset)) {
      if (lineToOpen) progress.Open();
      lineToOpen = false;
      const ProgramResult result = programVerified(address, data + offset, chunk, attempts, progress);
      if (result != ProgramResult::Programmed) return afterFailure(result);
      reach(address + chunk);
      progress.ShowPrevious();
      if (!flash_.WriteEnable()) return afterFailure(programFailed(kWriteEnableAgainFailed));
    }
    offset += chunk;
    reach(start + offset);
    if (keeping && start + offset >= keptUntil) keeping.reset();
  }
  if (!flash_.WriteDisable()) return programFailed("BulkP WRDI failure !");
  progress.Finish();
  reporter_.Report("Program OK", Severity::Good);
  return ProgramResult::Programmed;
}

// Writing back the bytes a failed write had erased beside its file.
void ProgrammingRun::restoreKept(int first, int end, const std::uint8_t* data, const ChangePlan& plan, int attempts) {
  const int pageBytes = flash_.chip().family.pageBytes;
  const auto wanted = [&](int address) { return data[address - plan.address]; };
  std::vector<std::uint8_t> held(static_cast<std::size_t>(end - first));
  const auto heldAt = [&](int address) { return held[static_cast<std::size_t>(address - first)]; };
  std::vector<std::uint8_t> page(static_cast<std::size_t>(pageBytes));
  Progress unshown(nullptr, "", 0);
  bool programmed = false;
  bool chipTakesPrograms = true;
  for (int round = 0; round < attempts && chipTakesPrograms; ++round) {
    flash_.ReadFlash(first, end - first, held.data(), false);
    bool sent = false;
    for (int at = first; at < end && chipTakesPrograms; at += pageBytes) {
      bool needed = false;
      for (int i = 0; i < pageBytes; ++i) {
        const std::uint8_t now = heldAt(at + i);
        const std::uint8_t before = wanted(at + i);
        // Programming only clears bits: a byte that needs a 1 back cannot be had without an erase.
        const bool restorable = plan.Kept(at + i) && now != before && (now & before) == before;
        page[static_cast<std::size_t>(i)] = restorable ? before : 0xFF;
        needed = needed || restorable;
      }
      if (!needed) continue;
      chipTakesPrograms = flash_.WriteEnable() && flash_.ProgramPage(at, page.data(), pageBytes, unshown);
      sent = programmed = true;
    }
    if (!sent) break;
  }
  flash_.ReadFlash(first, end - first, held.data(), false);
  notRestored_.clear();
  for (int address = first; address < end; ++address) {
    if (!plan.Kept(address) || heldAt(address) == wanted(address)) continue;
    if (!notRestored_.empty() && notRestored_.back().end == address)
      ++notRestored_.back().end;
    else
      notRestored_.push_back({address, address + 1});
  }
  reportRestore(first, end, programmed);
}

void ProgrammingRun::reportRestore(int first, int end, bool programmed) {
  if (notRestored_.empty()) {
    if (programmed)
      reporter_.Report(FormatLine("The bytes kept beside the file in %08x - %08x are written back.",
                                  static_cast<unsigned>(first), static_cast<unsigned>(end - 1)),
                       Severity::Normal);
    return;
  }
  // A line each, so that every range is seen whole on a screen of 80 columns.
  for (std::size_t i = 0; i < notRestored_.size() && i < kRangesNamed; ++i)
    reporter_.Report(FormatLine("Kept bytes that could not be written back: %08x - %08x",
                                static_cast<unsigned>(notRestored_[i].first),
                                static_cast<unsigned>(notRestored_[i].end - 1)),
                     Severity::Failure);
  if (notRestored_.size() > kRangesNamed)
    reporter_.Report(FormatLine("... and %zu more ranges of them", notRestored_.size() - kRangesNamed),
                     Severity::Failure);
}

}  // namespace winkelvor
