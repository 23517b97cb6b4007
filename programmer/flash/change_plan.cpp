/*
 * Compares the bytes a chip holds with the bytes wanted and returns a plan of erases and page
 * programs, without talking to the chip. Erases are settled first, because whether a page needs
 * programming depends on whether its unit will be blank by then. Both lists are indexed from the
 * start of the range, not by chip address.
 */
#include "programmer/flash/change_plan.h"

#include <algorithm>

namespace winkelvor {
namespace {

// Whether some bit is 0 in held and 1 in wanted, which only an erase gives.
bool needsErase(std::span<const std::uint8_t> held, std::span<const std::uint8_t> wanted) {
  // wanted is read at each index of held, so it must be no shorter. Held F0 against wanted 0F
  // leaves 0F, an erase; held FF against 0F leaves 0, none.
  for (std::size_t i = 0; i < held.size(); ++i)
    if ((~held[i] & wanted[i]) != 0) return true;
  return false;
}

bool allErased(std::span<const std::uint8_t> bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0xFF; });
}

}  // namespace

UnitSpan UnitSpanOf(int address, int count, std::uint32_t unitBytes, int chipSize) {
  // The mask works only for a power of two. One byte at 0x11234 in 4 KB units gives 0x11000 to
  // 0x12000.
  const int mask = static_cast<int>(unitBytes) - 1;
  return {address & ~mask, std::min(chipSize, (address + count + mask) & ~mask)};
}

int ChangePlan::UnitsErased() const { return static_cast<int>(std::count(erases.begin(), erases.end(), true)); }

int ChangePlan::PagesProgrammed() const {
  return static_cast<int>(std::count(programs.begin(), programs.end(), true));
}

ChangePlan PlanChanges(std::span<const std::uint8_t> held, std::span<const std::uint8_t> wanted,
                       const SectorEraseCommand& erase, int pageBytes) {
  ChangePlan plan{erase, pageBytes, {}, {}};
  const std::size_t unitBytes = erase.bytes;
  for (std::size_t unit = 0; unit < held.size(); unit += unitBytes) {
    const std::size_t length = std::min(unitBytes, held.size() - unit);
    plan.erases.push_back(needsErase(held.subspan(unit, length), wanted.subspan(unit, length)));
  }
  const auto page = static_cast<std::size_t>(pageBytes);
  for (std::size_t start = 0; start < held.size(); start += page) {
    const std::size_t length = std::min(page, held.size() - start);
    const std::span<const std::uint8_t> now = held.subspan(start, length);
    const std::span<const std::uint8_t> next = wanted.subspan(start, length);
    // The unit is looked up by the page's first byte, so a page must not straddle two units. In an
    // erased unit the old bytes no longer count: the page is compared with FF instead.
    plan.programs.push_back(plan.ErasesUnitAt(static_cast<int>(start)) ? !allErased(next)
                                                                         : !std::equal(now.begin(), now.end(), next.begin()));
  }
  return plan;
}

}  // namespace winkelvor
