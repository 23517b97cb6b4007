#pragma once

#include <cstdint>
#include <vector>

#include "editor/data/project_data.h"
#include "platform/gfx/image.h"

namespace editor {

// The whole map at one pixel per C64 pixel (32 x 32 per map cell); undefined tiles stay black.
gfx::Image mapPicture(const ProjectData& project);

// The map flattened to character numbers: 4 x mapWidth columns by 4 x mapHeight rows.
std::vector<std::uint8_t> characterMap(const ProjectData& project);

// The top-left width x height rectangle of a character map with `columns` columns, row by row.
std::vector<std::uint8_t> charMapRectangle(const std::vector<std::uint8_t>& charMap, int columns, int width, int height);

}  // namespace editor
