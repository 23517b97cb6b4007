// Saving and loading the components one by one, and the project commands New, Load and Save.
#include <string>

#include "editor/data/component_files.h"
#include "editor/data/project_file.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "platform/files/atomic_file.h"
#include "platform/files/read_file.h"

namespace editor {
namespace {

constexpr const char* kAllFiles = "All files (*.*)|*.*";
constexpr std::size_t kLargestProjectFile = 18 + 9 * 256 + 16 * 256 + 2 * 65536;

}  // namespace

void Editor::showError(const char* message) { ui_.messageBox(window_, kProgramName, message, gui::Buttons::Ok); }

void Editor::saveComponent(Component component) {
  const ComponentFormat& format = componentFormat(component);
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + format.saveCaption, doc().name + format.fileSuffix, kAllFiles});
  if (path.empty()) return;
  // A file that cannot be written whole is reported like one that cannot be created.
  if (!files::writeFileAtomically(path, componentBytes(doc(), component))) showError("ERROR: Cannot create file\r");
}

void Editor::loadComponent(Component component) {
  const ComponentFormat& format = componentFormat(component);
  const std::string path = ui_.openFileDialog(
      window_, {std::string(kProgramName) + format.loadCaption, doc().name + format.fileSuffix, kAllFiles});
  if (path.empty()) return;
  const files::ReadResult file = files::readWholeFile(path, longestFile(format, path));
  if (file.status == files::ReadResult::Status::CannotOpen) return showError("ERROR: Couldnt load file\r");
  if (file.status == files::ReadResult::Status::TooBig) return showError(format.tooBigMessage);
  const ComponentData data = componentData(path, file.bytes);
  if (!data.error.empty()) return showError(data.error.c_str());
  if (!data.note.empty()) ui_.messageBox(window_, kProgramName, data.note, gui::Buttons::Ok);
  const Edit step = edit(format.loadLabel);
  loadComponentBytes(document_->whole(), component, data.bytes);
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
  if (!files::writeFileAtomically(path, encodeProject(doc(), trigMapOn())))
    return showError("ERROR: Cannot create file\r");
  projectFile_ = path;
  document_->markSaved();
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
  // A file longer than the largest project cannot be one; it is not read in.
  const files::ReadResult file = files::readWholeFile(path, kLargestProjectFile);
  if (file.status == files::ReadResult::Status::CannotOpen) return showError("ERROR: Couldnt load file\r");
  std::optional<std::size_t> trigBytes;
  if (file.status == files::ReadResult::Status::Ok) trigBytes = loadProjectFile(file.bytes, document_->unrecorded());
  if (!trigBytes) return showError("ERROR: Project file is not in the correct format");
  if (*trigBytes > 0) document_->setTrigMapUnrecorded(true);
  state_.selectedChar = 0;
  state_.selectedTile = 0;
  syncControls();
  resetMapView();
  returnToMapEditing();
  hideTrigsOff();
  document_->unrecorded().name = projectNameFromPath(path);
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
    const Edit step = edit("New Project");
    document_->setMapSize(ProjectData::kDefaultMapWidth, ProjectData::kDefaultMapHeight);
    resetCharset();
    resetColourData();
    resetTileData();
    resetMapData();
    resetTrigData();
    document_->setSharedColours(ProjectData::kDefaultBackground, ProjectData::kDefaultMulticolour0,
                                ProjectData::kDefaultMulticolour1);
    document_->setTrigMapOn(false);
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
