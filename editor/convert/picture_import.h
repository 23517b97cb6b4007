#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/convert/cell_conversion.h"
#include "editor/convert/cell_table.h"
#include "editor/data/project_data.h"
#include "platform/gfx/image.h"

namespace editor {

struct ImportResult {
  std::vector<std::string> messages;  // errors, warnings and notes, in the order they arose
  bool failed = false;    // a cell could not be converted; the project was left as it was
  bool leftOut = false;   // characters or tiles past 256 were left out
};

// What becomes of the characters at the right and bottom edge of a picture that fill no whole
// tile: left out of the map, or made into tiles completed with cells of background.
enum class PartialTiles { LeaveOut, Complete };

// Whether a picture can be imported at all: at least one 8 x 8 cell, and a map of tiles of
// this size that fits.
enum class ImportCheck { Ok, NoCells, MapTooBig };
ImportCheck checkImportSize(int width, int height, int tileWidth = 4, int tileHeight = 4,
                            PartialTiles partial = PartialTiles::LeaveOut);
// Whether the picture's characters fill whole tiles of this size.
bool fillsWholeTiles(int width, int height, int tileWidth, int tileHeight);
// The note on the character rows and columns that fill no whole tile and are left out of the
// map; nothing when there are none.
std::optional<std::string> leftOutNote(int width, int height, int tileWidth, int tileHeight);

// Replaces the character set, colours, tiles and map with the converted picture (which passed
// checkImportSize at the project's tile size), its colours where the project's attribute source
// keeps them. Characters are folded as they are found: with colours per character a cell takes
// an existing character of equal bytes and an attribute it may reuse; with colours per tile
// cell or screen cell equal bytes are enough, the cell's attribute going with it. The cells
// are then cut into tiles of the project's size (equal tiles shared) and the map takes the
// picture's size in tiles, whole ones only or completed as `partial` says. The trigger map, the
// name, the shared colours, the tile size and the attribute source stay. A cell that does not
// convert leaves the project as it was.
ImportResult importPictureInto(const gfx::Image& picture, ProjectData& project,
                               PartialTiles partial = PartialTiles::LeaveOut);
// The same from the picture's cells, converted with the project's shared colours once for every
// import of the table that uses them.
ImportResult importPictureInto(CellTable& table, ProjectData& project, PartialTiles partial = PartialTiles::LeaveOut);

}  // namespace editor
