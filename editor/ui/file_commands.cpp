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
      window_, {std::string(kProgramName) + format.saveCaption, project_->name + format.fileSuffix, kAllFiles});
  if (path.empty()) return;
  // A file that cannot be written whole is reported like one that cannot be created.
  if (!files::writeFileAtomically(path, componentBytes(*project_, component))) showError("ERROR: Cannot create file\r");
}

void Editor::loadComponent(Component component) {
  const ComponentFormat& format = componentFormat(component);
  const std::string path = ui_.openFileDialog(
      window_, {std::string(kProgramName) + format.loadCaption, project_->name + format.fileSuffix, kAllFiles});
  if (path.empty()) return;
  const files::ReadResult file = files::readWholeFile(path, format.maxBytes);
  if (file.status == files::ReadResult::Status::CannotOpen) return showError("ERROR: Couldnt load file\r");
  if (file.status == files::ReadResult::Status::TooBig) return showError(format.tooBigMessage);
  loadComponentBytes(*project_, component, file.bytes);
  if (component == Component::Charset) {
    state_.selectedChar = 0;
    ui_.setValue(window_, id::kCopyCharTarget, project_->charCount);
  }
  if (component == Component::Tiles) {
    state_.selectedTile = 0;
    ui_.setValue(window_, id::kCopyTileTarget, project_->tileCount);
  }
  refreshAll();
}

void Editor::saveProject() {
  const std::string path = ui_.saveFileDialog(
      window_, {std::string(kProgramName) + " - Save Project As..", project_->name + ".msk",
                "Mosaiker Project file (.msk)|*.msk|All files (*.*)|*.*"});
  if (path.empty()) return;
  if (!files::writeFileAtomically(path, encodeProject(*project_, state_.trigMapOn)))
    showError("ERROR: Cannot create file\r");
}

void Editor::loadProject() {
  if (!confirmDiscard()) return;
  const std::string path = ui_.openFileDialog(
      window_, {std::string(kProgramName) + " - Load Project..", project_->name + ".msk",
                "Mosaiker Project File (.msk)|*.msk|All files (*.*)|*.*"});
  if (path.empty()) return;
  // A file longer than the largest project cannot be one; it is not read in.
  const files::ReadResult file = files::readWholeFile(path, kLargestProjectFile);
  if (file.status == files::ReadResult::Status::CannotOpen) return showError("ERROR: Couldnt load file\r");
  std::optional<std::size_t> trigBytes;
  if (file.status == files::ReadResult::Status::Ok) trigBytes = loadProjectFile(file.bytes, *project_);
  if (!trigBytes) return showError("ERROR: Project file is not in the correct format");
  if (*trigBytes > 0) setTrigMap(true);

  ProjectData& p = *project_;
  state_.selectedChar = 0;
  state_.selectedTile = 0;
  ui_.setValue(window_, id::kCopyCharTarget, p.charCount);
  ui_.setValue(window_, id::kCopyTileTarget, p.tileCount);
  refreshAll();
  resetMapView();
  refreshMapView();  // the view was drawn at the old scroll position
  ui_.setValue(window_, id::kBackgroundSpin, p.background);
  ui_.setValue(window_, id::kMulticolour0Spin, p.multicolour0);
  ui_.setValue(window_, id::kMulticolour1Spin, p.multicolour1);
  ui_.setValue(window_, id::kHiResOnly, p.hiResOnly ? 1 : 0);
  returnToMapEditing();
  takeBaseline();
  p.name = projectNameFromPath(path);
}

void Editor::newProject() {
  if (!confirmDiscard()) return;
  project_->name = ui_.inputBox(window_, kProgramName, "Enter Name For Project", "New");
  project_->mapWidth = ProjectData::kDefaultMapWidth;
  project_->mapHeight = ProjectData::kDefaultMapHeight;
  resetCharset();
  resetColourData();
  resetTileData();
  resetMapData();
  resetTrigData();
  resetMapView();
  ui_.setValue(window_, id::kBackgroundSpin, ProjectData::kDefaultBackground);
  ui_.setValue(window_, id::kMulticolour0Spin, ProjectData::kDefaultMulticolour0);
  ui_.setValue(window_, id::kMulticolour1Spin, ProjectData::kDefaultMulticolour1);
  setSharedColours();
  setTrigMap(false);
  returnToMapEditing();
  ui_.setEnabled(window_, id::kUseBrush, false);
  state_.brushCaptured = false;
  takeBaseline();
}

void Editor::returnToMapEditing() {
  ui_.setEnabled(window_, id::kSelectedTileSpin, true);
  ui_.setEnabled(window_, id::kCurrentTrigSpin, false);
  ui_.setMenuEnabled(window_, id::kMakeBrush, true);
  ui_.setValue(window_, id::kEditMap, 1);
  state_.editTrigs = false;
  ui_.setValue(window_, id::kHideTrigs, 0);
  state_.hideTrigs = false;
}

}  // namespace editor
