// Laying the map and everything kept per map cell out again at a new size or order.
#include "editor/operations/map_layout.h"

#include <algorithm>
#include <vector>

namespace editor {

// Copies the old tiles, trigger bytes and screen colours aside, then fills the new layout cell by
// cell from the old cell that the source callback names, or with zeros where it names none. The
// copies are needed because old and new layout share the same buffers: a cell overwritten early
// may still be the source of a later one. An index from the callback must lie inside the old map.
void relayMap(Document& document, int width, int height, const CellSource& source) {
  const ProjectData& p = document.data();
  const std::size_t oldCells = static_cast<std::size_t>(p.mapWidth) * p.mapHeight;
  const std::size_t cells = std::max(oldCells, static_cast<std::size_t>(width) * height);
  const std::size_t block = p.tileCells();
  const std::vector<std::uint8_t> map(p.mapData.begin(), p.mapData.begin() + oldCells);
  const std::vector<std::uint8_t> trigs(p.trigData.begin(), p.trigData.begin() + oldCells);
  const std::vector<std::uint8_t> screen(p.screenColours.begin(), p.screenColours.begin() + oldCells * block);
  const auto newMap = document.bytes(Buffer::Map, 0, cells);
  const auto newTrigs = document.bytes(Buffer::Trigs, 0, cells);
  const auto newScreen = document.bytes(Buffer::ScreenColours, 0, cells * block);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Cells run row by row at the new width: cell (2, 1) is 12 in a map 10 wide.
      const std::size_t cell = static_cast<std::size_t>(y) * width + x;
      const std::optional<int> from = source(x, y);
      newMap[cell] = from ? map[*from] : 0;
      newTrigs[cell] = from ? trigs[*from] : 0;
      const auto colours = newScreen.begin() + static_cast<std::ptrdiff_t>(cell * block);
      if (from) std::copy_n(screen.begin() + static_cast<std::ptrdiff_t>(*from * block), block, colours);
      else std::fill_n(colours, block, 0);
    }
  document.setMapSize(width, height);
}

}  // namespace editor
