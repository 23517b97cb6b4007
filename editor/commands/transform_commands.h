#pragma once

#include "editor/commands/command.h"
#include "editor/operations/char_transforms.h"
#include "editor/operations/tile_flips.h"

namespace editor {

// Transforms of the selected character (a `CharTransform`) and tile (a `TileFlip`), and the
// character the editor keeps between Copy Character and Paste Character (across projects too).
void transformCharCommand(CommandScope& scope, int transform);
void flipTileCommand(CommandScope& scope, int flip);
void copyCharacterCommand(CommandScope& scope, int);
// Nothing before a character was copied.
void pasteCharacterCommand(CommandScope& scope, int);

}  // namespace editor
