#pragma once

#include <string>
#include <vector>

#include "editor/convert/cell_conversion.h"
#include "editor/data/project_data.h"
#include "platform/gfx/image.h"

namespace editor {

struct ImportResult {
  std::vector<std::string> messages;  // errors and warnings, in the order they arose
  bool failed = false;    // a cell could not be converted; the conversion stopped there
  bool leftOut = false;   // characters or tiles past 256 were left out
};

// Whether a picture can be imported at all: at least one 8 x 8 cell, and a map of tiles of
// this size that fits.
enum class ImportCheck { Ok, NoCells, MapTooBig };
ImportCheck checkImportSize(int width, int height, int tileWidth = 4, int tileHeight = 4);

// Replaces the character set, colours, tiles and map with the converted picture (which passed
// checkImportSize at the project's tile size), its colours where the project's colour source
// keeps them. Characters are folded as they are found: with colours per character a cell takes
// an existing character of equal bytes and an attribute it may reuse; with colours per tile
// cell or screen cell equal bytes are enough, the cell's attribute going with it. The cells
// are then cut into tiles of the project's size (equal tiles shared) and the map takes the
// picture's size in whole tiles. The trigger map, the name, the shared colours, the tile size
// and the colour source stay.
ImportResult importPictureInto(const gfx::Image& picture, ProjectData& project);

}  // namespace editor
