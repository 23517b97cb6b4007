#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "editor/operations/failure.h"
#include "editor/operations/painting.h"

namespace editor {

// Map cells as text on the system clipboard, so that they travel between windows and through a
// text editor:
//
//   mosaiker cells 3x2
//   1,2,3
//   4,5,6
//   trigs
//   0,0,9
//   0,0,0
//
// The first line gives width x height (1 to 65536 cells); then one line per row of tile numbers
// 0-255, top row first, separated by commas (blanks around them are allowed); then, optionally,
// the line "trigs" and the trigger bytes in the same form; then, for cells that carry screen
// colours, the line "colours N" (N 1 to 64 a cell) and one line per row of W x N attributes,
// each cell's in the order of a tile's cells. Line ends may be "\n" or "\r\n".
std::string cellsText(const Brush& cells);

// A text that does not begin with "mosaiker cells" holds no cells; one that does is read whole
// or refused with the line that does not fit.
struct NotCells {};
std::variant<NotCells, Brush, Failure> readCellsText(std::string_view text);

}  // namespace editor
