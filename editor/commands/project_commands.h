#pragma once

#include "editor/commands/command.h"

namespace editor {

// The project as a whole: New, Load, Save and Save As, and the project's name.
void newProjectCommand(CommandScope& scope, int);
void loadProjectCommand(CommandScope& scope, int);
void saveCommand(CommandScope& scope, int);
void saveProjectAsCommand(CommandScope& scope, int);
void nameProjectCommand(CommandScope& scope, int);
// Opens the project file at `path` (the file given on the command line, or chosen).
void openProjectFile(CommandScope& scope, const std::string& path);

}  // namespace editor
