#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "editor/data/project_data.h"

namespace editor {

// The document as a CharPad project file: version 5 where the colours are per character, or per
// tile cell with one colour in all cells of each tile (version 5's colours per tile); version 4,
// the last to keep a colour for each tile cell, where a tile's cells differ. Colours per screen
// cell have no place in any version and are refused, as is a document without characters or
// tiles. Colours are the low four bits of the attributes.
std::variant<std::vector<std::uint8_t>, std::string> encodeCtm(const ProjectData& project);

}  // namespace editor
