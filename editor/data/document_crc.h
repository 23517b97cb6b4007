#pragma once

#include <cstdint>

#include "editor/data/project_data.h"

namespace editor {

// CRC-32 (as zlib and PNG) of the parts of the document in use: characters, their colours,
// tiles, map and, only while the trigger map is on, the trigger bytes.
std::uint32_t documentCrc(const ProjectData& project, bool trigMapOn);

}  // namespace editor
