#pragma once

#include <cstdint>

#include "programmer/chips/chip_table.h"

namespace winkelvor {

// How long the busy bit may take. The rise is short: a chip may finish a page before the first
// poll.
struct FlashWaitLimits {
  std::int64_t riseUs = 1'000;
  std::int64_t pageProgramUs = 0;
  std::int64_t sectorEraseUs = 0;
  std::int64_t bulkEraseUs = 0;
};

// Generous multiples of the chip's worst cases: 100 ms for a page of 5 ms, 30 s for a sector of
// 3 s, 480 s for a whole 8 MB chip of 160 s.
FlashWaitLimits WaitLimitsFor(const ChipInfo& chip);
// How long one erase with this command may take: a generous multiple of its worst case.
std::int64_t EraseLimitUs(const EraseCommand& erase);

}  // namespace winkelvor
