// Saving and loading the components one by one, and the project commands New, Load and Save.
#include <string>

#include "editor/operations/files.h"
#include "editor/operations/labels.h"
#include "editor/operations/whole_document.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr const char* kAllFiles = "All files (*.*)|*.*";

}  // namespace

void Editor::showError(const char* message) { ui_.messageBox(window_, kProgramName, message, gui::Buttons::Ok); }

void Editor::showFailure(const Failure& failure) {
  ui_.messageBox(window_, failure.caption.empty() ? kProgramName : failure.caption, failure.text, gui::Buttons::Ok);
}

void Editor::saveComponent(Component component) {
  const ComponentFormat& format = componentFormat(component);
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + format.saveCaption, doc().name + format.fileSuffix, kAllFiles});
  if (path.empty()) return;
  if (const auto failure = saveBytes(path, componentBytes(doc(), component))) showFailure(*failure);
}

void Editor::loadComponent(Component component) {
  const ComponentFormat& format = componentFormat(component);
  const std::string path = ui_.openFileDialog(
      window_, {std::string(kProgramName) + format.loadCaption, doc().name + format.fileSuffix, kAllFiles});
  if (path.empty()) return;
  const auto read = readComponentFile(component, path);
  if (const auto* failure = std::get_if<Failure>(&read)) return showFailure(*failure);
  const ComponentFile& file = std::get<ComponentFile>(read);
  if (!file.note.empty()) ui_.messageBox(window_, kProgramName, file.note, gui::Buttons::Ok);
  const Edit step = edit(format.loadLabel);
  editor::loadComponent(*document_, component, file);
  if (component == Component::Charset) {
    state_.selectedChar = 0;
    ui_.setValue(window_, id::kCopyCharTarget, doc().charCount);
  }
  if (component == Component::Tiles) {
    state_.selectedTile = 0;
    ui_.setValue(window_, id::kCopyTileTarget, doc().tileCount);
  }
}

void Editor::save() {
  if (projectFile_.empty()) return saveProject();
  writeProject(projectFile_);
}

void Editor::saveProject() {
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + " - Save Project As..", doc().name + ".msk",
                "Mosaiker Project file (.msk)|*.msk|All files (*.*)|*.*"});
  if (path.empty()) return;
  writeProject(path);
}

void Editor::writeProject(const std::string& path) {
  if (const auto failure = editor::saveProject(*document_, path)) return showFailure(*failure);
  projectFile_ = path;
  updateTitle();
}

void Editor::loadProject() {
  if (!confirmDiscard()) return;
  const std::string path = ui_.openFileDialog(
      window_, {std::string(kProgramName) + " - Load Project..", doc().name + ".msk",
                "Mosaiker Project File (.msk)|*.msk|All files (*.*)|*.*"});
  if (path.empty()) return;
  openProjectFile(path);
}

void Editor::openProjectFile(const std::string& path) {
  if (const auto failure = editor::loadProject(*document_, path)) return showFailure(*failure);
  state_.selectedChar = 0;
  state_.selectedTile = 0;
  syncControls();
  resetMapView();
  returnToMapEditing();
  hideTrigsOff();
  projectFile_ = path;
  document_->clearHistory();
}

void Editor::newProject() {
  if (!confirmDiscard()) return;
  // Cancel stops here; an empty name confirmed is a name.
  const std::optional<std::string> name = ui_.inputBox(window_, kProgramName, "Enter Name For Project", "New");
  if (!name) return;
  document_->unrecorded().name = *name;
  projectFile_.clear();
  {
    const Edit step = edit(label::kNewProject);
    clearProject(*document_);
    state_.selectedChar = 0;
    state_.selectedTile = 0;
    ui_.setValue(window_, id::kCopyCharTarget, 1);
    ui_.setValue(window_, id::kCopyTileTarget, 1);
  }
  state_.brushCaptured = false;
  syncControls();
  resetMapView();
  hideTrigsOff();
  document_->clearHistory();
}

void Editor::hideTrigsOff() {
  ui_.setValue(window_, id::kHideTrigs, 0);
  state_.hideTrigs = false;
}

}  // namespace editor
