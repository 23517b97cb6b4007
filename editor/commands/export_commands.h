#pragma once

#include "editor/commands/command.h"

namespace editor {

// Exports for other tools: the map as a picture, a rectangle of the character map or of its
// colours (raw or as a PRG file), and every table as assembler source or as a C header.
void exportMapPictureCommand(CommandScope& scope, int);
enum class MapTable { Chars, Colours };
void exportCharMapCommand(CommandScope& scope, int table);
void exportCharMapPrgCommand(CommandScope& scope, int table);
void exportAssemblerCommand(CommandScope& scope, int);
void exportCHeaderCommand(CommandScope& scope, int);

}  // namespace editor
