#pragma once

#include "editor/commands/command.h"

namespace editor {

// Characters and tiles: copying the selected one, adding and removing the last, their counts,
// folding duplicates and removing what nothing uses. `which` is 0 for characters, 1 for tiles.
enum class Items { Chars, Tiles };
// The destination is answered by the "Copy ... to:" spin as typed; outside 0..255 is refused.
void copyItemCommand(CommandScope& scope, int which);
void addItemCommand(CommandScope& scope, int which);
void removeLastItemCommand(CommandScope& scope, int which);
void setItemCountCommand(CommandScope& scope, int which);
void removeDuplicatesCommand(CommandScope& scope, int which);
// The selections follow their character and tile, or go to 0 with them.
void removeUnusedCommand(CommandScope& scope, int which);

}  // namespace editor
