#pragma once

#include "editor/commands/command.h"

namespace editor {

// The commands of menu "Map" on the map's cells: replacing a tile everywhere, the map's size,
// rows and columns in and out where the user points, and shifting the whole map.
void replaceTileCommand(CommandScope& scope, int);
void setMapSizeCommand(CommandScope& scope, int);
enum class MapLine { InsertRow, DeleteRow, InsertColumn, DeleteColumn };
void mapLineCommand(CommandScope& scope, int line);
enum class MapShift { Left, Right, Up, Down };
void shiftMapCommand(CommandScope& scope, int direction);

}  // namespace editor
