#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace editor {

// A rectangle of map cells: its top-left cell and its size in cells.
struct MapArea {
  int left = 0, top = 0, width = 0, height = 0;

  bool operator==(const MapArea&) const = default;
  int right() const { return left + width - 1; }
  int bottom() const { return top + height - 1; }
  // The rectangle with corners on two cells, given in either order.
  static MapArea spanning(int x0, int y0, int x1, int y1) {
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1};
  }
  // The part of the rectangle on a map of `mapWidth` x `mapHeight` cells, none when it is all off it.
  std::optional<MapArea> within(int mapWidth, int mapHeight) const {
    const int x0 = std::max(left, 0), y0 = std::max(top, 0);
    const int x1 = std::min(right(), mapWidth - 1), y1 = std::min(bottom(), mapHeight - 1);
    if (x0 > x1 || y0 > y1) return std::nullopt;
    return MapArea{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }
};

}  // namespace editor
