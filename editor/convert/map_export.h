#pragma once

#include <cstdint>
#include <vector>

#include "editor/data/project_data.h"
#include "platform/gfx/image.h"

namespace editor {

// The whole map at one pixel per C64 pixel (8 W x 8 H per map cell, for tiles of W x H), each
// cell in the colours it shows there; undefined tiles stay black.
gfx::Image mapPicture(const ProjectData& project);

// The map flattened to character numbers: W x mapWidth columns by H x mapHeight rows.
std::vector<std::uint8_t> characterMap(const ProjectData& project);
// The attribute shown at each of those characters, in the same order.
std::vector<std::uint8_t> colourMap(const ProjectData& project);

// The top-left width x height rectangle of a character map with `columns` columns, row by row.
std::vector<std::uint8_t> charMapRectangle(const std::vector<std::uint8_t>& charMap, int columns, int width, int height);

}  // namespace editor
