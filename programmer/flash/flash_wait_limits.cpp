#include "programmer/flash/flash_wait_limits.h"

#include "programmer/flash/erase_commands.h"

namespace winkelvor {
namespace {

// Margins over the datasheets' worst cases, so that a slow chip is never cut off.
constexpr std::int64_t kPageProgramMargin = 20;
constexpr std::int64_t kSectorEraseMargin = 10;
constexpr std::int64_t kBulkEraseMargin = 3;

}  // namespace

FlashWaitLimits WaitLimitsFor(const ChipInfo& chip) {
  FlashWaitLimits limits;
  limits.pageProgramUs = chip.family.pageProgram.count() * kPageProgramMargin;
  limits.sectorEraseUs = EraseLimitUs(SectorEraseOf(chip).command);
  limits.bulkEraseUs = chip.chipErase.count() * kBulkEraseMargin;
  return limits;
}

std::int64_t EraseLimitUs(const EraseCommand& erase) { return erase.worst.count() * kSectorEraseMargin; }

}  // namespace winkelvor
