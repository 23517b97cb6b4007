#pragma once

#include <array>

#include "editor/data/document.h"

namespace editor {

// How often each number is referred to: characters by the cells of the tiles in use, tiles by
// the cells of the map.
using UseCounts = std::array<int, 256>;
UseCounts charUses(const ProjectData& project);
UseCounts tileUses(const ProjectData& project);

// What a removal did: how many entries went, and the new number of every old one (0 for those
// that went and for undefined ones).
struct Removal {
  int removed = 0;
  std::array<std::uint8_t, 256> newNumber{};
};

// Removes the characters no tile in use refers to, and the tiles the map does not use, packing
// the rest in order and renumbering every reference. Character 0 and tile 0 always stay: they
// are what new tiles and new map cells are filled with. Nothing changes when nothing is unused.
Removal removeUnusedChars(Document& document);
Removal removeUnusedTiles(Document& document);

}  // namespace editor
