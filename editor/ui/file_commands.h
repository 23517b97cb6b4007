#pragma once

#include <string>

#include "editor/data/component_files.h"
#include "editor/ui/command_context.h"

namespace editor {

// Saving and loading the components one by one, and the project commands New, Load and Save.
class FileCommands {
 public:
  explicit FileCommands(CommandContext& context) : c_(context) {}

  void saveComponent(Component component);
  void loadComponent(Component component);
  void newProject();
  void loadProject();
  // Loads a project file as Load Project does after its question and dialog.
  void openProjectFile(const std::string& path);
  // Writes the project to its file at once; without one yet, as Save Project.
  void save();
  void saveProject();
  // Where the project was opened from or last saved; empty: nowhere yet.
  const std::string& projectFile() const { return c_.state.projectFile; }

 private:
  void writeProject(const std::string& path);
  void hideTrigsOff();

  CommandContext& c_;
};

}  // namespace editor
