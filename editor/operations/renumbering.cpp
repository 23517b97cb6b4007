// Packing a character or tile set after entries were folded together or dropped, and following
// with every reference to them.
#include "editor/operations/renumbering.h"

#include <algorithm>

namespace editor {
namespace {

// Moves the kept entries of `bytes` (entries of `size` bytes, `count` in use) to the front and
// returns the new number of every old entry.
template <std::size_t N>
Folding pack(std::array<std::uint8_t, N>& bytes, int size, int count, const Folding& into, int& kept) {
  Folding newNumber{};
  std::array<std::uint8_t, N> packed{};
  kept = 0;
  for (int i = 0; i < count; ++i) {
    if (into[i] != i) {
      newNumber[i] = newNumber[into[i]];
      continue;
    }
    std::copy_n(&bytes[i * size], size, &packed[kept * size]);
    newNumber[i] = static_cast<std::uint8_t>(kept++);
  }
  bytes = packed;
  return newNumber;
}

}  // namespace

Folding foldChars(ProjectData& p, const Folding& into) {
  std::array<std::uint8_t, ProjectData::kMaxChars> colours{};
  int kept = 0;
  const Folding newNumber = pack(p.charset, ProjectData::kCharBytes, p.charCount, into, kept);
  for (int i = 0; i < p.charCount; ++i)
    if (into[i] == i) colours[newNumber[i]] = p.colourData[i];
  p.colourData = colours;
  p.charCount = static_cast<std::uint16_t>(kept);
  for (int k = 0; k < p.tileCount * p.tileCells(); ++k) p.tileData[k] = newNumber[p.tileData[k]];
  return newNumber;
}

Folding foldTiles(ProjectData& p, const Folding& into) {
  int kept = 0;
  const Folding newNumber = pack(p.tileData, p.tileCells(), p.tileCount, into, kept);
  // A tile's cells keep their colours whatever the attribute source: they are part of the tile.
  pack(p.tileColours, p.tileCells(), p.tileCount, into, kept);
  p.tileCount = static_cast<std::uint16_t>(kept);
  const int cells = p.mapWidth * p.mapHeight;
  for (int k = 0; k < cells; ++k) p.mapData[k] = newNumber[p.mapData[k]];
  return newNumber;
}

}  // namespace editor
