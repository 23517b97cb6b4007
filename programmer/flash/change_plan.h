#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "programmer/flash/flash_chip.h"

namespace winkelvor {

// The erase units around a range: from the unit that holds its first byte to the end of the unit
// that holds its last, cut at the chip's end.
struct UnitSpan {
  int first = 0;
  int end = 0;
};
UnitSpan UnitSpanOf(int address, int count, std::uint32_t unitBytes, int chipSize);

// What a write must do to bring a range from what the chip holds to what is wanted, in whole
// erase units: erase a unit only where some bit must go from 0 to 1, and program a page only
// where the chip will not already hold it (every page of an erased unit that is not all FF, and
// every other page that differs).
struct ChangePlan {
  SectorEraseCommand erase;
  int pageBytes = 0;
  std::vector<bool> erases;    // by unit of the range
  std::vector<bool> programs;  // by page of the range

  bool ErasesUnitAt(int offset) const { return erases[static_cast<std::size_t>(offset) / erase.bytes]; }
  bool ProgramsPageAt(int offset) const { return programs[static_cast<std::size_t>(offset / pageBytes)]; }
  int UnitsErased() const;
  int PagesProgrammed() const;
};

// held and wanted cover the same range, which starts on a unit boundary.
ChangePlan PlanChanges(std::span<const std::uint8_t> held, std::span<const std::uint8_t> wanted,
                       const SectorEraseCommand& erase, int pageBytes);

}  // namespace winkelvor
