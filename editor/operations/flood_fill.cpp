// Flood fill over the map, the trigger map, a character's pixels and a tile's cells.
#include "editor/operations/flood_fill.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "editor/operations/painting.h"

namespace editor {
namespace {

// A run of joined cells in one row, from column `first` to column `last`.
struct Run {
  int y, first, last;
};

// The cells joined to (x, y) that hold the value of (x, y) in `grid` (width x height values, row
// by row), as runs along the rows; they are set to `mark`, so that each cell is taken once.
// None when (x, y) holds `mark` already: that fill changes nothing. Each run is found whole and
// only its neighbour rows are searched from it: no recursion, and a whole 256 x 256 map is a
// few hundred runs.
template <typename Value>
std::vector<Run> joinedRuns(std::vector<Value>& grid, int width, int height, int x, int y, Value mark) {
  const Value old = grid[y * width + x];
  std::vector<Run> runs;
  if (old == mark) return runs;
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    Value* row = &grid[sy * width];
    if (row[sx] != old) continue;
    int first = sx, last = sx;
    while (first > 0 && row[first - 1] == old) --first;
    while (last < width - 1 && row[last + 1] == old) ++last;
    std::fill(row + first, row + last + 1, mark);
    runs.push_back({sy, first, last});
    // One seed for each stretch of joined cells next to the run, above and below.
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= height) continue;
      const Value* next = &grid[ny * width];
      for (int nx = first; nx <= last; ++nx)
        if (next[nx] == old && (nx == first || next[nx - 1] != old)) seeds.push_back({nx, ny});
    }
  }
  return runs;
}

// One span from the first to the last filled cell, so that even a whole map is one write.
void fillMapBuffer(Document& document, Buffer buffer, int x, int y, int value) {
  const ProjectData& p = document.data();
  if (!p.containsCell(x, y)) return;
  const auto& bytes = buffer == Buffer::Map ? p.mapData : p.trigData;
  const int width = p.mapWidth;
  std::vector<std::uint8_t> grid(bytes.begin(), bytes.begin() + width * p.mapHeight);
  const std::vector<Run> runs = joinedRuns(grid, width, p.mapHeight, x, y, static_cast<std::uint8_t>(value));
  if (runs.empty()) return;
  int from = INT_MAX, to = 0;
  for (const Run& run : runs) {
    from = std::min(from, run.y * width + run.first);
    to = std::max(to, run.y * width + run.last);
  }
  const std::span<std::uint8_t> span = document.bytes(buffer, from, to - from + 1);
  std::copy(grid.begin() + from, grid.begin() + to + 1, span.begin());
}

}  // namespace

void fillMap(Document& document, int x, int y, int tile, std::optional<int> screenAttribute) {
  const ProjectData& p = document.data();
  if (!screenAttribute || p.attributeSource != AttributeSource::ScreenCell)
    return fillMapBuffer(document, Buffer::Map, x, y, tile);
  if (!p.containsCell(x, y)) return;
  // Where the map's cells keep their colours, a cell's value is its tile and its colour: a cell
  // of one colour joins the cells of the same tile in that colour, a cell of several joins none.
  const int width = p.mapWidth, count = width * p.mapHeight, cells = p.tileCells();
  std::vector<int> grid(count);
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* colours = &p.screenColours[static_cast<std::size_t>(i) * cells];
    const bool oneColour = std::all_of(colours, colours + cells, [&](std::uint8_t c) { return c == colours[0]; });
    grid[i] = oneColour ? p.mapData[i] | colours[0] << 8 : -1 - i;
  }
  const std::vector<Run> runs = joinedRuns(grid, width, p.mapHeight, x, y, tile | (*screenAttribute & 255) << 8);
  for (const Run& run : runs) {
    const int length = run.last - run.first + 1;
    std::ranges::fill(document.bytes(Buffer::Map, run.y * width + run.first, length), static_cast<std::uint8_t>(tile));
    std::ranges::fill(document.bytes(Buffer::ScreenColours, p.screenIndex(run.first, run.y, 0, 0),
                                     static_cast<std::size_t>(length) * cells),
                      static_cast<std::uint8_t>(*screenAttribute));
  }
}

void fillTrigs(Document& document, int x, int y, int trig) { fillMapBuffer(document, Buffer::Trigs, x, y, trig); }

void fillCharPixels(Document& document, int c, int x, int y, int source, std::optional<int> attribute) {
  const ProjectData& p = document.data();
  if (x < 0 || y < 0 || x > 7 || y > 7) return;
  // A set hi-res pixel shows source 3, so a fill with 1 or 2 goes over set pixels and, since
  // every source but background sets them, changes nothing.
  const int shown = attribute.value_or(p.colourData[c & 255]);
  const int width = p.isMulticolourAttribute(shown) ? 4 : 8, pixelWidth = 8 / width;
  std::vector<int> grid(width * 8);
  for (int i = 0; i < width * 8; ++i) grid[i] = pixelSource(p, c, i % width * pixelWidth, i / width, shown);
  const std::vector<Run> runs = joinedRuns(grid, width, 8, x / pixelWidth, y, source);
  for (const Run& run : runs)
    for (int column = run.first; column <= run.last; ++column)
      paintCharPixel(document, c, column * pixelWidth, run.y, source, shown);
}

void fillTile(Document& document, int tile, int column, int row, int c, std::optional<int> tileAttribute) {
  const ProjectData& p = document.data();
  const int width = p.tileWidth, height = p.tileHeight;
  if (column < 0 || row < 0 || column >= width || row >= height) return;
  // Where the cells keep their colours, a cell's value is its character and its attribute.
  const bool coloured = tileAttribute && p.attributeSource == AttributeSource::TileCell;
  const auto value = [&](int character, int attribute) { return coloured ? character | (attribute & 255) << 8 : character; };
  std::vector<int> grid(p.tileCells());
  for (int i = 0; i < p.tileCells(); ++i)
    grid[i] = value(p.tileCell(tile, i / width, i % width), p.tileColours[p.tileIndex(tile, i / width, i % width)]);
  const std::vector<Run> runs = joinedRuns(grid, width, height, column, row, value(c, tileAttribute.value_or(0)));
  for (const Run& run : runs)
    for (int cell = run.first; cell <= run.last; ++cell) placeCharInTile(document, tile, cell, run.y, c, tileAttribute);
}

}  // namespace editor
