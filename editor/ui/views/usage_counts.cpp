/*
 * Keeps use counts current by comparing the document's cells with a copy of them as last counted.
 * A recount replaces counts and copy together; a smaller change moves single uses from the old
 * value to the new one. The flips describe the latest count only, so read them before the next.
 */
#include "editor/ui/views/usage_counts.h"

#include <algorithm>

namespace editor {

std::bitset<256> UsageCounts::flips(const UseCounts& before, const UseCounts& after) {
  std::bitset<256> flipped;
  for (int n = 0; n < 256; ++n) flipped[n] = (before[n] == 0) != (after[n] == 0);
  return flipped;
}

void UsageCounts::recount(const ProjectData& p) {
  const UseCounts chars = editor::charUses(p), tiles = editor::tileUses(p);
  // The flips need the old counts, so they are taken before these are overwritten.
  charFlips_ = flips(chars_, chars);
  tileFlips_ = flips(tiles_, tiles);
  chars_ = chars;
  tiles_ = tiles;
  tileCells_ = p.tileData;
  mapCells_ = p.mapData;
}

template <std::size_t N>
void UsageCounts::recountSpan(const std::array<std::uint8_t, N>& cells, std::array<std::uint8_t, N>& seen, int inUse,
                              const Changes::Span& span, UseCounts& uses, std::bitset<256>& flipped) {
  // A count that reaches or leaves 0 flips its entry; one that does both flips it back.
  const int last = std::min(span.last, inUse - 1);
  // Cells beyond those in use stay uncounted and out of date in `seen`; they come into use only
  // through a change of fields, which recounts everything.
  for (int i = std::max(span.first, 0); i <= last; ++i)
    if (seen[i] != cells[i]) {
      // If a cell goes from 5 to 7, 5 having one use and 7 none, both flip; another cell going
      // from 7 to 5 in the same span flips both back.
      if (--uses[seen[i]] == 0) flipped.flip(seen[i]);
      if (++uses[cells[i]] == 1) flipped.flip(cells[i]);
      seen[i] = cells[i];
    }
}

void UsageCounts::countChanges(const ProjectData& p, const Changes& changes) {
  // Counts and sizes decide which cells are in use.
  if (changes.fields) return recount(p);
  charFlips_.reset();
  tileFlips_.reset();
  recountSpan(p.tileData, tileCells_, p.tileCount * p.tileCells(), changes[Buffer::Tiles], chars_,
              charFlips_);
  recountSpan(p.mapData, mapCells_, p.mapWidth * p.mapHeight, changes[Buffer::Map], tiles_, tileFlips_);
}

}  // namespace editor
