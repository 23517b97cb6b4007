// Rectangles of the map: copied out as a brush, cut, deleted.
#include "editor/operations/map_areas.h"

#include <algorithm>

namespace editor {

Brush copyMapArea(const ProjectData& project, const MapArea& area) {
  Brush cells;
  cells.left = area.left;
  cells.top = area.top;
  captureBrush(project, cells, area.width, area.height);
  return cells;
}

void deleteMapArea(Document& document, const MapArea& area, bool withTrigs) {
  const ProjectData& p = document.data();
  const auto inside = area.within(p.mapWidth, p.mapHeight);
  if (!inside) return;
  // Row by row: each row of the rectangle is one run of bytes.
  for (int y = inside->top; y <= inside->bottom(); ++y) {
    const std::size_t from = static_cast<std::size_t>(y) * p.mapWidth + inside->left;
    const auto tiles = document.bytes(Buffer::Map, from, inside->width);
    std::fill(tiles.begin(), tiles.end(), 0);
    // The cleared cells show tile 0 in colour 0, as a cleared map does.
    if (p.attributeSource == AttributeSource::ScreenCell)
      std::ranges::fill(document.bytes(Buffer::ScreenColours, p.screenIndex(inside->left, y, 0, 0),
                                       static_cast<std::size_t>(inside->width) * p.tileCells()),
                        0);
    if (!withTrigs) continue;
    const auto trigs = document.bytes(Buffer::Trigs, from, inside->width);
    std::fill(trigs.begin(), trigs.end(), 0);
  }
}

Brush cutMapArea(Document& document, const MapArea& area, bool withTrigs) {
  Brush cells = copyMapArea(document.data(), area);
  deleteMapArea(document, area, withTrigs);
  return cells;
}

}  // namespace editor
