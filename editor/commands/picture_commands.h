#pragma once

#include "editor/commands/command.h"

namespace editor {

// Importing a picture as characters, tiles and map, whole or a part of it, and choosing the
// shared colours that suit a picture (a batch run's --colours auto also chooses where the
// colours live).
void importPictureCommand(CommandScope& scope, int);
void importPicturePartCommand(CommandScope& scope, int);
void chooseColoursCommand(CommandScope& scope, int);
void chooseColoursAndSourceCommand(CommandScope& scope, int);

}  // namespace editor
