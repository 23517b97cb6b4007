// The project as a whole: New, Load, Save and Save As, and the project's name.
#include "editor/commands/project_commands.h"

#include "editor/operations/files.h"
#include "editor/operations/labels.h"
#include "editor/operations/whole_document.h"

namespace editor {
namespace {

void writeProject(CommandScope& s, const std::string& path) {
  if (succeeded(s, saveProject(s.document, path))) s.workspace.setProjectFile(path);
}

}  // namespace

void newProjectCommand(CommandScope& s, int) {
  if (!changesMayGo(s)) return;
  // Cancel stops here; an empty name confirmed is a name.
  const auto name = s.ask.text({"name", kProgramName, "Enter Name For Project"}, "New");
  if (!name) return;
  // The name is no part of the history.
  s.document.unrecorded().name = *name;
  s.workspace.setProjectFile("");
  {
    const Edit step = s.edit(label::kNewProject);
    clearProject(s.document);
    s.workspace.restartCharSelection();
    s.workspace.restartTileSelection();
  }
  s.workspace.restartMapView();
  s.workspace.restartEditing(true);
  s.document.clearHistory();
}

void loadProjectCommand(CommandScope& s, int) {
  if (!changesMayGo(s)) return;
  const std::string path = s.ask.file({FileQuestion::Purpose::Open, std::string(kProgramName) + " - Load Project..",
                                       s.doc().name + ".msk", "Mosaiker Project File (.msk)|*.msk|All files (*.*)|*.*"});
  if (!path.empty()) openProjectFile(s, path);
}

void openProjectFile(CommandScope& s, const std::string& path) {
  if (succeeded(s, loadProject(s.document, path))) startLoadedProject(s, path);
}

void startLoadedProject(CommandScope& s, const std::string& projectFile) {
  s.workspace.restartCharSelection();
  s.workspace.restartTileSelection();
  s.workspace.restartMapView();
  s.workspace.restartEditing(false);
  s.workspace.setProjectFile(projectFile);
  s.document.clearHistory();
}

void saveCommand(CommandScope& s, int) {
  const std::string file = s.workspace.projectFile();
  if (file.empty()) return saveProjectAsCommand(s, 0);
  writeProject(s, file);
}

void saveProjectAsCommand(CommandScope& s, int) {
  const std::string path = s.ask.file({FileQuestion::Purpose::Save, std::string(kProgramName) + " - Save Project As..",
                                       s.doc().name + ".msk", "Mosaiker Project file (.msk)|*.msk|All files (*.*)|*.*",
                                       "msk"});
  if (!path.empty()) writeProject(s, path);
}

void nameProjectCommand(CommandScope& s, int) {
  const auto name = s.ask.text({"name", kProgramName, "Enter Name For Project"}, s.doc().name);
  if (!name) return;
  // The name is no part of the history, as New Project's is not.
  s.document.unrecorded().name = *name;
}

}  // namespace editor
