// Undo and redo, the Edit menu that names them, and the window title that tells which project
// is open and whether it has changes not yet saved.
#include <algorithm>
#include <string>

#include "editor/ui/colour_source.h"
#include "editor/ui/window_workspace.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/map_editing.h"

namespace editor {
namespace {

// The tile size and the colour source: a step that changes them cuts the map's tiles anew.
struct TileModel {
  int width, height;
  AttributeSource source;
  bool operator==(const TileModel&) const = default;
};
TileModel tileModel(const ProjectData& p) { return {p.tileWidth, p.tileHeight, p.attributeSource}; }

}  // namespace

Place Editor::place() const { return workspace_->place(); }

void Editor::undo() {
  const TileModel before = tileModel(doc());
  if (const auto moved = document_->undo()) goTo(moved->changes, moved->place);
  if (tileModel(doc()) != before) map_->endBrushWithoutBrush();
}

void Editor::redo() {
  const TileModel before = tileModel(doc());
  if (const auto moved = document_->redo()) goTo(moved->changes, moved->place);
  if (tileModel(doc()) != before) map_->endBrushWithoutBrush();
}

void Editor::goTo(const Changes& changes, const Place& where) {
  const Place before = place();
  if (changes.fields) syncControls();
  ui_.setValue(window_, id::kPanel, where.page);
  state_.selectedChar = std::clamp(where.selectedChar, 0, std::max(0, doc().charCount - 1));
  state_.selectedTile = std::clamp(where.selectedTile, 0, std::max(0, doc().tileCount - 1));
  ui_.setValue(window_, id::kMapScrollX, where.scrollX);
  ui_.setValue(window_, id::kMapScrollY, where.scrollY);
  state_.scrollX = ui_.value(window_, id::kMapScrollX);
  state_.scrollY = ui_.value(window_, id::kMapScrollY);
  const Place after = place();
  const bool stayed = before.page == after.page && before.selectedChar == after.selectedChar &&
                      before.selectedTile == after.selectedTile && before.scrollX == after.scrollX &&
                      before.scrollY == after.scrollY;
  // Back where another character may be selected: the paint sources follow it.
  if (!changes.fields && stayed) return;
  colours_->enableMulticolourSources();
}

void Editor::showHistory() {
  const History& history = document_->history();
  ui_.setMenuEnabled(window_, id::kUndo, history.canUndo());
  ui_.setMenuText(window_, id::kUndo, history.canUndo() ? std::string("Undo ") + history.undoLabel() : "Undo");
  ui_.setMenuEnabled(window_, id::kRedo, history.canRedo());
  ui_.setMenuText(window_, id::kRedo, history.canRedo() ? std::string("Redo ") + history.redoLabel() : "Redo");
  updateTitle();
}

void Editor::updateTitle() {
  // A project with a file is known by the file's name; a new one by its own.
  const std::string file = workspace_ ? workspace_->projectFile() : std::string();
  const std::string shown = file.empty() ? doc().name : file.substr(file.find_last_of('/') + 1);
  std::string title = kMainTitle;
  if (!shown.empty()) title += " - " + shown;
  if (document_->modified()) title += " *";
  ui_.setWindowTitle(window_, title);
}

void Editor::syncControls() {
  const ProjectData& p = doc();
  setSpin(id::kBackgroundSpin, p.background);
  setSpin(id::kMulticolour0Spin, p.multicolour0);
  setSpin(id::kMulticolour1Spin, p.multicolour1);
  ui_.setValue(window_, id::kHiResOnly, p.hiResOnly ? 1 : 0);
  ui_.setEnabled(window_, id::kMulticolour0Spin, !p.hiResOnly);
  ui_.setEnabled(window_, id::kMulticolour1Spin, !p.hiResOnly);
  setSpin(id::kCopyCharTarget, p.charCount);
  setSpin(id::kCopyTileTarget, p.tileCount);
  showTrigMapControls(trigMapOn());
}

}  // namespace editor
