#pragma once

#include "editor/commands/command.h"

namespace editor {

// CharPad's project files (".ctm") read in as the project, and the project written as one.
void importCtmCommand(CommandScope& scope, int);
void exportCtmCommand(CommandScope& scope, int);

}  // namespace editor
