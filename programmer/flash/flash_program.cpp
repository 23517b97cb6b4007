#include <algorithm>
#include <exception>

#include "platform/console/termination_signals.h"

#include "programmer/flash/change_plan.h"
#include "programmer/flash/flash_chip.h"
#include "programmer/port/spi_opcodes.h"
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
  int exceptions = std::uncaught_exceptions();
  ~PositionKept() {
    if (std::uncaught_exceptions() == exceptions) position.reset();
  }
};

}  // namespace

bool FlashChip::programPage(int address, const std::uint8_t* data, int count, Progress& progress) {
  const platform::TerminationHold hold;  // the chip finishes the page it was given
  open(spi::PAGE_PROGRAM);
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

ProgramResult FlashChip::programVerified(int address, const std::uint8_t* data, int count, int attempts,
                                         Progress& progress) {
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

ProgramResult FlashChip::BulkProgram(int address, const std::uint8_t* data, int count, int attempts, bool autoErase,
                                     std::optional<SectorEraseCommand> erase) {
  std::optional<SectorEraseCommand> eraseUnits;
  if (autoErase) eraseUnits = erase.value_or(SectorEraseOf(chip_));
  return program(address, data, count, attempts, eraseUnits, nullptr);
}

ProgramResult FlashChip::ProgramChanges(int address, const std::uint8_t* data, int count, const ChangePlan& plan,
                                        int attempts) {
  return program(address, data, count, attempts, plan.erase, &plan);
}

ProgramResult FlashChip::program(int address, const std::uint8_t* data, int count, int attempts,
                                 std::optional<SectorEraseCommand> erase, const ChangePlan* plan) {
  const int pageBytes = chip_.family.pageBytes;
  const bool erasing = plan != nullptr ? plan->UnitsErased() > 0 : erase.has_value();
  const int programBytes = plan != nullptr ? plan->PagesProgrammed() * pageBytes : count;
  // Where erases come, the progress line is opened after each erase message instead of by the
  // first update.
  Progress progress(&reporter_, kProgramming, programBytes, erasing);
  bool lineToOpen = erasing;
  std::optional<std::uint32_t> lastErased;
  const PositionKept kept{position_};
  const int start = address;
  const int end = address + count;
  if (!WriteEnable()) return programFailed("BulkP WREN failure !");
  while (count > 0) {
    position_ = ProgramPosition{address, end};
    const int offset = address - start;
    if (erase) {
      const std::uint32_t unit = static_cast<std::uint32_t>(address) & ~(erase->bytes - 1);
      if (lastErased != unit && (plan == nullptr || plan->ErasesUnitAt(offset))) {
        if (!EraseWith(*erase, address)) return ProgramResult::Failed;
        lastErased = unit;
        if (!WriteEnable()) return programFailed("BulkP WREN 2 failure !");
        lineToOpen = true;
      }
    }
    const int chunk = std::min(pageBytes - address % pageBytes, count);
    if (plan == nullptr || plan->ProgramsPageAt(offset)) {
      if (lineToOpen) progress.Open();
      lineToOpen = false;
      const ProgramResult result = programVerified(address, data, chunk, attempts, progress);
      if (result != ProgramResult::Programmed) return result;
      progress.ShowPrevious();
      if (!WriteEnable()) return programFailed(kWriteEnableAgainFailed);
    }
    address += chunk;
    data += chunk;
    count -= chunk;
  }
  if (!WriteDisable()) return programFailed("BulkP WRDI failure !");
  progress.Finish();
  reporter_.Report("Program OK", Severity::Good);
  return ProgramResult::Programmed;
}

}  // namespace winkelvor
