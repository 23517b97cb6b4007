#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "editor/data/history.h"
#include "editor/operations/usage.h"

namespace editor {

// How often each character is used in the tiles in use and each tile on the map, kept current
// from the document's changes: only the changed cells are counted again, so a paint on a full
// map costs what it changed.
class UsageCounts {
 public:
  // Counts everything anew.
  void recount(const ProjectData& project);
  // Follows what changed in the document since the last count.
  void countChanges(const ProjectData& project, const Changes& changes);

  int charUses(int n) const { return chars_[n & 255]; }
  int tileUses(int t) const { return tiles_[t & 255]; }
  // Whether the last count made the character (tile) used or unused.
  bool charFlipped(int n) const { return charFlips_[n & 255]; }
  bool tileFlipped(int t) const { return tileFlips_[t & 255]; }
  bool anyCharFlipped() const { return charFlips_.any(); }

 private:
  // Counts cells [first, last] of `cells` (the first `inUse` of them) again against `seen`.
  template <std::size_t N>
  static void recountSpan(const std::array<std::uint8_t, N>& cells, std::array<std::uint8_t, N>& seen, int inUse,
                          const Changes::Span& span, UseCounts& uses, std::bitset<256>& flipped);
  static std::bitset<256> flips(const UseCounts& before, const UseCounts& after);

  UseCounts chars_{}, tiles_{};
  std::bitset<256> charFlips_, tileFlips_;
  // The cells as last counted.
  std::array<std::uint8_t, ProjectData::kTileCapacity> tileCells_{};
  std::array<std::uint8_t, ProjectData::kMapCapacity> mapCells_{};
};

}  // namespace editor
