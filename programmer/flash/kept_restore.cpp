/*
 * Saves what it can of an erased unit after a failed write: it reads the unit, programs the kept
 * bytes that differ, and repeats until nothing is left to send, the attempts run out or the chip
 * refuses. A last read then decides which ranges are lost, and those go into notRestored_ and to
 * the reporter.
 */
#include <string>
#include <vector>

#include "programmer/flash/change_plan.h"
#include "programmer/flash/flash_chip.h"
#include "programmer/report/message_text.h"
#include "programmer/report/progress.h"

// Writing back the bytes a failed write had erased beside its file.
namespace winkelvor {
namespace {

// The ranges named; the rest are counted.
constexpr std::size_t kRangesNamed = 4;

}  // namespace

void FlashChip::restoreKept(int first, int end, const std::uint8_t* data, const ChangePlan& plan, int attempts) {
  const int pageBytes = chip_.family.pageBytes;
  const auto wanted = [&](int address) { return data[address - plan.address]; };
  std::vector<std::uint8_t> held(static_cast<std::size_t>(end - first));
  const auto heldAt = [&](int address) { return held[static_cast<std::size_t>(address - first)]; };
  std::vector<std::uint8_t> page(static_cast<std::size_t>(pageBytes));
  Progress unshown(nullptr, "", 0);
  bool programmed = false;
  bool chipTakesPrograms = true;
  for (int round = 0; round < attempts && chipTakesPrograms; ++round) {
    ReadFlash(first, end - first, held.data(), false);
    bool sent = false;
    // Steps by whole pages from first, so the unit must start on a page boundary and span whole
    // pages; otherwise heldAt would index past held.
    for (int at = first; at < end && chipTakesPrograms; at += pageBytes) {
      bool needed = false;
      for (int i = 0; i < pageBytes; ++i) {
        const std::uint8_t now = heldAt(at + i);
        const std::uint8_t before = wanted(at + i);
        // Programming only clears bits: a byte that needs a 1 back cannot be had without an erase.
        const bool restorable = plan.Kept(at + i) && now != before && (now & before) == before;
        // FF leaves a byte as it is, so only restorable ones change. For a wanted 5A, a held FF
        // can be programmed, but a held 0A lacks bit 6 and bit 4 and is skipped.
        page[static_cast<std::size_t>(i)] = restorable ? before : 0xFF;
        needed = needed || restorable;
      }
      if (!needed) continue;
      chipTakesPrograms = WriteEnable() && programPage(at, page.data(), pageBytes, unshown);
      sent = programmed = true;
    }
    if (!sent) break;
  }
  // The last round programmed after its own read, so held is stale here.
  ReadFlash(first, end - first, held.data(), false);
  notRestored_.clear();
  for (int address = first; address < end; ++address) {
    if (!plan.Kept(address) || heldAt(address) == wanted(address)) continue;
    // Neighbouring bytes join one range with an exclusive end: 100 and 101 give {100, 102},
    // reported as 100 - 101.
    if (!notRestored_.empty() && notRestored_.back().end == address)
      ++notRestored_.back().end;
    else
      notRestored_.push_back({address, address + 1});
  }
  reportRestore(first, end, programmed);
}

void FlashChip::reportRestore(int first, int end, bool programmed) {
  // Nothing lost and nothing programmed means the kept bytes were intact, which needs no line.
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
