// Edits of the map as a whole: replacing a tile, inserting and deleting rows and columns, and
// shifting with wrap-around.
#include "editor/operations/map_edits.h"

#include <algorithm>
#include <string>

#include "editor/operations/map_layout.h"
#include "editor/operations/whole_document.h"

namespace editor {
namespace {

// `line` goes into the message as it is: "row" gives "Map needs at least one row!".
Failure noLineLeft(const char* line) { return {std::string("Map needs at least one ") + line + "!", "ERROR"}; }

}  // namespace

MaybeFailure replaceTile(Document& document, int from, int to) {
  const ProjectData& p = document.data();
  // Checked before any bytes are asked for, so a refused replacement leaves the document as it
  // was.
  if (!p.isDefinedTile(to))
    return Failure{"Tile " + std::to_string(to) + " is not defined: tiles 0 to " + std::to_string(p.tileCount - 1) +
                       " are.",
                   "Error"};
  // The run ends with the map's last cell; bytes of the buffer beyond it keep their values.
  const auto map = document.bytes(Buffer::Map, 0, p.mapWidth * p.mapHeight);
  std::ranges::replace(map, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to));
  return std::nullopt;
}

MaybeFailure insertMapRow(Document& document, int y) {
  const int w = document.data().mapWidth, h = document.data().mapHeight;
  if (auto failure = checkMapSize(w, h + 1)) return failure;
  // The function maps a cell of the new map to its index in the old one, or to nothing for a new
  // cell. With 3 x 2 cells and y = 1, new row 2 takes old row 1, indices 3 to 5.
  relayMap(document, w, h + 1, [&](int x, int row) -> std::optional<int> {
    if (row == y) return std::nullopt;
    return (row < y ? row : row - 1) * w + x;
  });
  return std::nullopt;
}

MaybeFailure deleteMapRow(Document& document, int y) {
  const int w = document.data().mapWidth, h = document.data().mapHeight;
  if (h < 2) return noLineLeft("row");
  relayMap(document, w, h - 1, [&](int x, int row) { return std::optional<int>((row < y ? row : row + 1) * w + x); });
  return std::nullopt;
}

MaybeFailure insertMapColumn(Document& document, int x) {
  const int w = document.data().mapWidth, h = document.data().mapHeight;
  if (auto failure = checkMapSize(w + 1, h)) return failure;
  relayMap(document, w + 1, h, [&](int column, int y) -> std::optional<int> {
    if (column == x) return std::nullopt;
    // The stride is the old width w, since the index points into the old map.
    return y * w + (column < x ? column : column - 1);
  });
  return std::nullopt;
}

MaybeFailure deleteMapColumn(Document& document, int x) {
  const int w = document.data().mapWidth, h = document.data().mapHeight;
  if (w < 2) return noLineLeft("column");
  relayMap(document, w - 1, h,
          [&](int column, int y) { return std::optional<int>(y * w + (column < x ? column : column + 1)); });
  return std::nullopt;
}

void shiftMap(Document& document, int dx, int dy) {
  const int w = document.data().mapWidth, h = document.data().mapHeight;
  // Keeps the remainders below from dividing by zero.
  if (w == 0 || h == 0) return;
  relayMap(document, w, h, [&](int x, int y) {
    // dx % w can be negative or exceed x, so w is added before the second remainder: x = 0, dx =
    // 1, w = 3 gives (0 - 1 + 3) % 3 = 2.
    return std::optional<int>(((y - dy % h + h) % h) * w + (x - dx % w + w) % w);
  });
}

}  // namespace editor
