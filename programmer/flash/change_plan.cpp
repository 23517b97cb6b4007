/*
 * Works out in memory which erase units and pages a write needs, sending nothing to a chip. Both
 * planners get a sized plan from planOf and mark units in erases; finishPlan then turns the marks
 * into erase steps and page flags, so they must be complete before it runs. Commands must come
 * largest first: the last is taken as the smallest unit, and CoverWithErases stops at the first
 * that fits.
 */
#include "programmer/flash/change_plan.h"

#include <algorithm>

namespace winkelvor {
namespace {

// Whether some bit is 0 in held and 1 in wanted, which only an erase gives.
bool needsErase(std::span<const std::uint8_t> held, std::span<const std::uint8_t> wanted) {
  // Held 0xF0 can become 0x30 without an erase, as only ones are cleared; 0xF1 needs one, because
  // bit 0 has to rise.
  for (std::size_t i = 0; i < held.size(); ++i)
    if ((~held[i] & wanted[i]) != 0) return true;
  return false;
}

bool allErased(std::span<const std::uint8_t> bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0xFF; });
}

ChangePlan planOf(int address, std::size_t length, ByteRange file, std::span<const SectorEraseCommand> commands,
                  int pageBytes) {
  ChangePlan plan;
  plan.address = address;
  plan.bytes = static_cast<int>(length);
  plan.erase = commands.back();
  plan.pageBytes = pageBytes;
  plan.file = file;
  // Rounded up so that a short last unit gets its own flag: 0x1800 bytes in units of 0x1000 give
  // 2.
  plan.erases.assign((length + plan.erase.bytes - 1) / plan.erase.bytes, false);
  return plan;
}

// Each run of erased units gets the largest erases that fit it; then the pages.
void finishPlan(ChangePlan& plan, std::span<const std::uint8_t> held, std::span<const std::uint8_t> wanted,
                std::span<const SectorEraseCommand> commands) {
  const int unitBytes = static_cast<int>(plan.erase.bytes);
  const int end = plan.address + static_cast<int>(wanted.size());
  for (std::size_t unit = 0; unit < plan.erases.size();) {
    std::size_t runEnd = unit;
    while (runEnd < plan.erases.size() && plan.erases[runEnd]) ++runEnd;
    if (runEnd > unit) {
      const int first = plan.address + static_cast<int>(unit) * unitBytes;
      const std::vector<EraseStep> run =
          CoverWithErases(first, std::min(end, plan.address + static_cast<int>(runEnd) * unitBytes), commands);
      plan.steps.insert(plan.steps.end(), run.begin(), run.end());
    }
    // The unit at runEnd is either unmarked or past the last one, so the scan can step over it.
    unit = runEnd + 1;
  }
  const auto page = static_cast<std::size_t>(plan.pageBytes);
  for (std::size_t start = 0; start < wanted.size(); start += page) {
    const std::size_t length = std::min(page, wanted.size() - start);
    const std::span<const std::uint8_t> next = wanted.subspan(start, length);
    const bool erased = plan.ErasesUnitAt(static_cast<int>(start));
    // After an erase the page holds FF, so held no longer counts. PlanErasingWrite relies on this:
    // it passes an empty held, which is not touched while every unit is marked.
    plan.programs.push_back(erased ? !allErased(next) : !std::ranges::equal(held.subspan(start, length), next));
  }
}

}  // namespace

UnitSpan UnitSpanOf(int address, int count, std::uint32_t unitBytes, int chipSize) {
  // The mask needs a power of two. For 0x10 bytes at 0x11234 in units of 0x1000, the span is
  // 0x11000 to 0x12000.
  const int mask = static_cast<int>(unitBytes) - 1;
  return {address & ~mask, std::min(chipSize, (address + count + mask) & ~mask)};
}

std::vector<EraseStep> CoverWithErases(int first, int end, std::span<const SectorEraseCommand> commands) {
  std::vector<EraseStep> steps;
  for (int at = first; at < end;) {
    // The smallest command always fits: first and end lie on its boundaries.
    const SectorEraseCommand* chosen = &commands.back();
    // With 64 KB and 4 KB commands, 0xF000 to 0x21000 takes 4 KB at 0xF000, 64 KB at 0x10000 and 4
    // KB at 0x20000.
    for (const SectorEraseCommand& erase : commands) {
      const auto bytes = static_cast<int>(erase.bytes);
      if (at % bytes == 0 && end - at >= bytes) {
        chosen = &erase;
        break;
      }
    }
    steps.push_back({at, *chosen});
    at += static_cast<int>(chosen->bytes);
  }
  return steps;
}

int ChangePlan::UnitsErased() const { return static_cast<int>(std::count(erases.begin(), erases.end(), true)); }

int ChangePlan::PagesProgrammed() const {
  return static_cast<int>(std::count(programs.begin(), programs.end(), true));
}

ChangePlan PlanErasingWrite(int address, std::span<const std::uint8_t> wanted, ByteRange file,
                            std::span<const SectorEraseCommand> commands, int pageBytes) {
  ChangePlan plan = planOf(address, wanted.size(), file, commands, pageBytes);
  plan.erases.assign(plan.erases.size(), true);
  finishPlan(plan, {}, wanted, commands);
  return plan;
}

ChangePlan PlanChanges(int address, std::span<const std::uint8_t> held, std::span<const std::uint8_t> wanted,
                       ByteRange file, std::span<const SectorEraseCommand> commands, int pageBytes) {
  ChangePlan plan = planOf(address, wanted.size(), file, commands, pageBytes);
  const std::size_t unitBytes = plan.erase.bytes;
  // A unit whose bytes only lose ones stays unmarked; its differing pages are programmed over what
  // they hold.
  for (std::size_t unit = 0; unit < held.size(); unit += unitBytes) {
    const std::size_t length = std::min(unitBytes, held.size() - unit);
    plan.erases[unit / unitBytes] = needsErase(held.subspan(unit, length), wanted.subspan(unit, length));
  }
  finishPlan(plan, held, wanted, commands);
  return plan;
}

}  // namespace winkelvor
