// Flood fill over the map, the trigger map, a character's pixels and a tile's cells.
#include "editor/operations/flood_fill.h"

#include <algorithm>
#include <vector>

#include "editor/operations/painting.h"

namespace editor {
namespace {

// Indexes (y * width + x) of the cells joined to `start` whose index `same` accepts, `start`
// first. An explicit stack keeps a whole 256 x 256 map off the call stack.
template <typename Same>
std::vector<int> joinedCells(int width, int height, int start, Same same) {
  std::vector<int> cells;
  std::vector<bool> seen(static_cast<std::size_t>(width) * height, false);
  std::vector<int> pending{start};
  seen[start] = true;
  while (!pending.empty()) {
    const int cell = pending.back();
    pending.pop_back();
    cells.push_back(cell);
    const int x = cell % width, y = cell / width;
    const auto visit = [&](int nx, int ny) {
      if (nx < 0 || ny < 0 || nx >= width || ny >= height) return;
      const int next = ny * width + nx;
      if (seen[next] || !same(next)) return;
      seen[next] = true;
      pending.push_back(next);
    };
    visit(x - 1, y);
    visit(x + 1, y);
    visit(x, y - 1);
    visit(x, y + 1);
  }
  return cells;
}

// One span from the first to the last filled cell, so that even a whole map is one write.
void fillMapBuffer(Document& document, Buffer buffer, int x, int y, int value) {
  const ProjectData& p = document.data();
  if (!p.containsCell(x, y)) return;
  const auto& bytes = buffer == Buffer::Map ? p.mapData : p.trigData;
  const int start = y * p.mapWidth + x;
  const std::uint8_t old = bytes[start];
  if (old == value) return;
  const std::vector<int> cells = joinedCells(p.mapWidth, p.mapHeight, start, [&](int i) { return bytes[i] == old; });
  const auto [first, last] = std::minmax_element(cells.begin(), cells.end());
  const std::span<std::uint8_t> span = document.bytes(buffer, *first, *last - *first + 1);
  for (const int cell : cells) span[cell - *first] = static_cast<std::uint8_t>(value);
}

}  // namespace

void fillMap(Document& document, int x, int y, int tile) { fillMapBuffer(document, Buffer::Map, x, y, tile); }

void fillTrigs(Document& document, int x, int y, int trig) { fillMapBuffer(document, Buffer::Trigs, x, y, trig); }

void fillCharPixels(Document& document, int c, int x, int y, int source) {
  const ProjectData& p = document.data();
  if (x < 0 || y < 0 || x > 7 || y > 7) return;
  const bool multicolour = p.isMulticolour(c);
  // A hi-res pixel knows only set and clear: every source but background sets it.
  const int wanted = multicolour || source == 0 ? source : 3;
  const int old = pixelSource(p, c, x, y);
  if (old == wanted) return;
  const int width = multicolour ? 4 : 8, pixelWidth = 8 / width;
  const auto pixelOf = [&](int cell) { return (cell % width) * pixelWidth; };
  const std::vector<int> cells = joinedCells(width, 8, y * width + x / pixelWidth,
                                             [&](int i) { return pixelSource(p, c, pixelOf(i), i / width) == old; });
  for (const int cell : cells) paintCharPixel(document, c, pixelOf(cell), cell / width, source);
}

void fillTile(Document& document, int tile, int column, int row, int c) {
  const ProjectData& p = document.data();
  if (column < 0 || row < 0 || column > 3 || row > 3) return;
  const int old = p.tileCell(tile, row, column);
  if (old == c) return;
  const std::vector<int> cells =
      joinedCells(4, 4, row * 4 + column, [&](int i) { return p.tileCell(tile, i / 4, i % 4) == old; });
  for (const int cell : cells) placeCharInTile(document, tile, cell % 4, cell / 4, c);
}

}  // namespace editor
