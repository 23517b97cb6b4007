#include <algorithm>
#include <exception>

#include "platform/signals/termination_signals.h"

#include "programmer/chips/spi_opcodes.h"
#include "programmer/flash/change_plan.h"
#include "programmer/flash/flash_chip.h"
#include "programmer/report/message_text.h"
#include "programmer/report/progress.h"

// Programming runs: each page sent, waited out and read back.
namespace winkelvor {
namespace {

constexpr const char* kProgramming = "Programming : ";
constexpr const char* kWriteEnableAgainFailed = "BulkP WREN 3 failure !";

// Keeps the position of a programming run that a termination signal cut short, for the message
// that says where it stopped; one that returned leaves none.
struct PositionKept {
  std::optional<ProgramPosition>& position;
  // The number of exceptions in flight when the run starts. On a plain return the destructor sees
  // the same number and clears the position; when an exception leaves the run it sees one more and
  // keeps it.
  int exceptions = std::uncaught_exceptions();
  ~PositionKept() {
    if (std::uncaught_exceptions() == exceptions) position.reset();
  }
};

}  // namespace

bool FlashChip::programPage(int address, const std::uint8_t* data, int count, Progress& progress) {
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

int FlashChip::verifyPage(int address, const std::uint8_t* data, int count, std::uint8_t& found) {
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

ProgramResult FlashChip::programVerified(int address, const std::uint8_t* data, int count, int attempts,
                                         Progress& progress) {
  // The chip finishes the page it was given, and its read-back tells where a stop leaves the run.
  const platform::TerminationHold hold;
  for (int attempt = 1;; ++attempt) {
    if (!programPage(address, data, count, progress)) return ProgramResult::Failed;
    std::uint8_t found = 0;
    const int differs = verifyPage(address, data, count, found);
    if (differs < 0) return ProgramResult::Programmed;
    if (attempt >= attempts) {
      reporter_.Report(FormatLine("Program failure at address %08x, should be %02x but is %02x",
                                  static_cast<unsigned>(address + differs), data[differs], found),
                       Severity::Failure);
      ReportProtection();
      // Programming only clears bits: a 1 wanted where the chip holds a 0 needs an erase.
      return (found & data[differs]) != data[differs] ? ProgramResult::NotErased : ProgramResult::Failed;
    }
    if (!WriteEnable()) return programFailed(kWriteEnableAgainFailed);
  }
}

ProgramResult FlashChip::BulkProgram(int address, const std::uint8_t* data, int count, int attempts,
                                     bool autoErase) {
  std::optional<SectorEraseCommand> sectors;
  if (autoErase) sectors = SectorEraseOf(chip_);
  return program(address, data, count, attempts, sectors, nullptr);
}

ProgramResult FlashChip::ProgramChanges(const std::uint8_t* data, const ChangePlan& plan, int attempts) {
  notRestored_.clear();
  return program(plan.address, data, plan.bytes, attempts, std::nullopt, &plan);
}

ProgramResult FlashChip::program(int address, const std::uint8_t* data, int count, int attempts,
                                 std::optional<SectorEraseCommand> erase, const ChangePlan* plan) {
  const int pageBytes = chip_.family.pageBytes;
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
  if (!WriteEnable()) return programFailed("BulkP WREN failure !");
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
      if (!EraseWith(step.erase, address)) return afterFailure(ProgramResult::Failed);
      if (!WriteEnable()) return afterFailure(programFailed("BulkP WREN 2 failure !"));
      lineToOpen = true;
    } else if (erase && lastErased != (static_cast<std::uint32_t>(address) & ~(erase->bytes - 1))) {
      if (!EraseWith(*erase, address)) return ProgramResult::Failed;
      lastErased = static_cast<std::uint32_t>(address) & ~(erase->bytes - 1);
      if (!WriteEnable()) return programFailed("BulkP WREN 2 failure !");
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
      if (!WriteEnable()) return afterFailure(programFailed(kWriteEnableAgainFailed));
    }
    offset += chunk;
    reach(start + offset);
    if (keeping && start + offset >= keptUntil) keeping.reset();
  }
  if (!WriteDisable()) return programFailed("BulkP WRDI failure !");
  progress.Finish();
  reporter_.Report("Program OK", Severity::Good);
  return ProgramResult::Programmed;
}

}  // namespace winkelvor
