#pragma once

#include "editor/commands/command.h"

namespace editor {

// Commands on the whole document: the clears, the tile size, the trigger map, hi-res only,
// the shared colours and where the colours live.
enum class Clearing { Charset, Colours, Tiles, Map, Trigs };
void clearCommand(CommandScope& scope, int what);
void setTileSizeCommand(CommandScope& scope, int);
// The menu item switches the trigger map over; a batch run says on or off (1 or 0).
void toggleTrigMapCommand(CommandScope& scope, int);
void setTrigMapCommand(CommandScope& scope, int on);
// Answered by the check box, or by the batch step.
void setHiResOnlyCommand(CommandScope& scope, int);
// Shared colour 0 (background), 1 or 2 (the multicolours), answered by its spin.
void setSharedColourCommand(CommandScope& scope, int which);
void setAttributeSourceCommand(CommandScope& scope, int source);

}  // namespace editor
