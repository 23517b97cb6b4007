#pragma once

#include <cstdint>
#include <vector>

#include "editor/data/project_data.h"

namespace editor {

// The map as the screen shows it: one character and its attribute per character cell, rows of
// `width` cells, top row first.
struct CharacterGrid {
  int width = 0, height = 0;
  std::vector<std::uint8_t> chars, attributes;

  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

// The characters of the whole map; a cell whose tile is undefined shows character 0.
CharacterGrid characterGridOf(const ProjectData& project);

// How a grid is cut when it does not divide into whole tiles.
enum class GridEdge {
  WholeTilesOnly,  // the map covers the complete tiles only (a picture's cut-off edge is lost)
  Covered,         // the map covers the whole grid; cells past its edge hold character 0
};

enum class CutResult { Done, TooManyTiles, MapTooBig };

// Whether a grid of this many cells, cut into tiles of this size, makes a map the project can
// hold (at most 65536 cells); so a cut that cannot fit is told from the sizes alone.
bool mapFits(int gridWidth, int gridHeight, int tileWidth, int tileHeight, GridEdge edge);

// Cuts the grid into tiles of the project's tile size and makes them its tile set and map:
// equal tiles are shared, and where colours belong to tile cells a tile's attributes are part of
// it. Where they belong to the screen, the grid's attributes become the screen colours. The
// characters, their colours and everything else stay. A map over 65536 cells is refused before
// anything changes; the cut stops before the 257th tile, the tiles and the map then holding
// what was cut so far.
CutResult cutIntoTiles(const CharacterGrid& grid, ProjectData& project, GridEdge edge);

}  // namespace editor
