// Saving and loading the components one by one, and the project commands New, Load and Save.
#include "editor/ui/file_commands.h"

#include "editor/operations/files.h"
#include "editor/operations/labels.h"
#include "editor/operations/whole_document.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr const char* kAllFiles = "All files (*.*)|*.*";

}  // namespace

// componentBytes yields the part in use rather than the whole buffer: with three characters the
// file has 24 bytes.
void FileCommands::saveComponent(Component component) {
  const ComponentFormat& format = componentFormat(component);
  const std::string path = c_.ui.saveFileDialog(
      c_.window, {std::string(kProgramName) + format.saveCaption, c_.doc().name + format.fileSuffix, kAllFiles});
  if (path.empty()) return;
  if (const auto failure = saveBytes(path, componentBytes(c_.doc(), component))) c_.dialogs.showFailure(*failure);
}

void FileCommands::loadComponent(Component component) {
  const ComponentFormat& format = componentFormat(component);
  const std::string path = c_.ui.openFileDialog(
      c_.window, {std::string(kProgramName) + format.loadCaption, c_.doc().name + format.fileSuffix, kAllFiles});
  if (path.empty()) return;
  // The file is read and checked before the document is touched, so a bad file leaves neither a
  // change nor an undo step.
  const auto read = readComponentFile(component, path, c_.doc());
  if (const auto* failure = std::get_if<Failure>(&read)) return c_.dialogs.showFailure(*failure);
  const ComponentFile& file = std::get<ComponentFile>(read);
  if (!file.note.empty()) c_.dialogs.tell(file.note);
  {
    // The inner block destroys the Edit before any warning dialog opens, so the step is complete
    // by then.
    const Edit step = c_.edit(format.loadLabel);
    editor::loadComponent(c_.document, component, file);
    // The old selection may lie beyond the new count, so it goes back to 0. The copy target
    // becomes the first index after the loaded characters: 3 characters give target 3.
    if (component == Component::Charset) {
      c_.state.selectedChar = 0;
      c_.state.copyCharTarget = c_.doc().charCount;
    }
    if (component == Component::Tiles) {
      c_.state.selectedTile = 0;
      c_.state.copyTileTarget = c_.doc().tileCount;
    }
  }
  // Unlike a failure, a warning does not stop the load: the data is already in the document when
  // it appears.
  if (!file.warning.empty()) c_.dialogs.showFailure({file.warning, "Warning"});
}

void FileCommands::save() {
  if (c_.state.projectFile.empty()) return saveProject();
  writeProject(c_.state.projectFile);
}

void FileCommands::saveProject() {
  const std::string path = c_.ui.saveFileDialog(
      c_.window, {std::string(kProgramName) + " - Save Project As..", c_.doc().name + ".msk",
                  "Mosaiker Project file (.msk)|*.msk|All files (*.*)|*.*"});
  if (path.empty()) return;
  writeProject(path);
}

// The path is remembered after a successful write, so a failed Save Project leaves Save pointing
// at the earlier file. The editor:: prefix is needed because the member saveProject hides the free
// function.
void FileCommands::writeProject(const std::string& path) {
  if (const auto failure = editor::saveProject(c_.document, path)) return c_.dialogs.showFailure(*failure);
  c_.state.projectFile = path;
}

void FileCommands::loadProject() {
  if (!c_.dialogs.confirmDiscard()) return;
  const std::string path = c_.ui.openFileDialog(
      c_.window, {std::string(kProgramName) + " - Load Project..", c_.doc().name + ".msk",
                  "Mosaiker Project File (.msk)|*.msk|All files (*.*)|*.*"});
  if (path.empty()) return;
  openProjectFile(path);
}

void FileCommands::openProjectFile(const std::string& path) {
  // A failed load returns before selection, view, file path or history are reset, so the user
  // carries on with the open project.
  if (const auto failure = editor::loadProject(c_.document, path)) return c_.dialogs.showFailure(*failure);
  c_.state.selectedChar = 0;
  c_.state.selectedTile = 0;
  c_.state.copyCharTarget = c_.doc().charCount;
  c_.state.copyTileTarget = c_.doc().tileCount;
  c_.state.restartMapView();
  c_.state.returnToMapEditing();
  hideTrigsOff();
  c_.state.projectFile = path;
  // Steps recorded for the previous project must not be undone into this one; with the history
  // empty, the loaded project also counts as unchanged.
  c_.document.clearHistory();
}

void FileCommands::newProject() {
  if (!c_.dialogs.confirmDiscard()) return;
  // Cancel stops here; an empty name confirmed is a name.
  const std::optional<std::string> name = c_.ui.inputBox(c_.window, kProgramName, "Enter Name For Project", "New");
  if (!name) return;
  // Set outside the recorded step and before clearProject, which leaves the name alone.
  c_.document.unrecorded().name = *name;
  // Without a file, the next Save asks for one instead of overwriting the previous project's.
  c_.state.projectFile.clear();
  {
    const Edit step = c_.edit(label::kNewProject);
    clearProject(c_.document);
    c_.state.selectedChar = 0;
    c_.state.selectedTile = 0;
    c_.state.copyCharTarget = 1;
    c_.state.copyTileTarget = 1;
  }
  c_.state.brushCaptured = false;
  c_.state.copyCharTarget = c_.doc().charCount;
  c_.state.copyTileTarget = c_.doc().tileCount;
  // Trigger editing depends on the trigger map, so the mode goes back to map editing when that map
  // is off.
  if (!c_.document.trigMapOn()) c_.state.returnToMapEditing();
  c_.state.restartMapView();
  hideTrigsOff();
  // Comes after the block above has closed its step; otherwise that step would still be open while
  // the history is emptied.
  c_.document.clearHistory();
}

void FileCommands::hideTrigsOff() {
  c_.state.hideTrigs = false;
}

}  // namespace editor
