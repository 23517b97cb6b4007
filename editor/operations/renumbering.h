#pragma once

#include <array>
#include <cstdint>

#include "editor/data/project_data.h"

namespace editor {

// Entry i of a set folds into entry into[i] (into[i] <= i; into[i] == i keeps it). The kept
// entries move to the front in their order (tiles with their cells' colours), the rest of the
// buffer is cleared, and every reference follows: tile cells in use for characters, map cells
// for tiles. References to undefined entries become 0. Returns the new number of each old entry.
using Folding = std::array<std::uint8_t, 256>;
Folding foldChars(ProjectData& project, const Folding& into);
Folding foldTiles(ProjectData& project, const Folding& into);

}  // namespace editor
