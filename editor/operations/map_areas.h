#pragma once

#include "editor/data/document.h"
#include "editor/data/map_area.h"
#include "editor/operations/painting.h"

namespace editor {

// The cells of a rectangle of the map, as a brush to stamp; cells beyond the map's edge take
// tile 0 and trigger byte 0.
Brush copyMapArea(const ProjectData& project, const MapArea& area);
// Fills the rectangle's cells inside the map with tile 0 and, when asked, trigger byte 0.
void deleteMapArea(Document& document, const MapArea& area, bool withTrigs);
// Copies the rectangle, then deletes it.
Brush cutMapArea(Document& document, const MapArea& area, bool withTrigs);

}  // namespace editor
