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

// Whether a picture can be imported at all: at least one 8 x 8 cell, and a map that fits.
enum class ImportCheck { Ok, NoCells, MapTooBig };
ImportCheck checkImportSize(int width, int height);

// Replaces the character set, colours, tiles and map with the converted picture (which passed
// checkImportSize): characters and tiles are folded as they are found, the map takes the
// picture's size in tiles. The trigger map, the name and the shared colours stay.
ImportResult importPictureInto(const gfx::Image& picture, ProjectData& project);

}  // namespace editor
