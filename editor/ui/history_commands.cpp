// Undo and redo, back where the change was made.
#include "editor/ui/window_workspace.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/map_editing.h"

namespace editor {
namespace {

// The tile size and the attribute source: a step that changes them cuts the map's tiles anew.
struct TileModel {
  int width, height;
  AttributeSource source;
  // Compares member by member; the != in undo() and redo() is derived from it.
  bool operator==(const TileModel&) const = default;
};
// Returns copies, so the result keeps the old values while the document changes under it.
TileModel tileModel(const ProjectData& p) { return {p.tileWidth, p.tileHeight, p.attributeSource}; }

}  // namespace

void Editor::undo() { moveInHistory(false); }

void Editor::redo() { moveInHistory(true); }

void Editor::moveInHistory(bool forward) {
  const History& history = document_->history();
  const Place* where = forward ? history.redoPlace() : history.undoPlace();
  if (!where || document_->inStep()) return;
  const TileModel before = tileModel(doc());
  // Back there first, so that the views draw the change once, where it shows.
  goTo(*where);
  const auto moved = forward ? document_->redo() : document_->undo();
  keepStateInRange();
  if (tileModel(doc()) != before) map_->endBrushWithoutBrush();
  if (!moved || !moved->changes.fields) return;
  // The copy targets follow the counts; without a trigger map, map editing is back.
  state_.copyCharTarget = doc().charCount;
  state_.copyTileTarget = doc().tileCount;
  if (!trigMapOn()) state_.returnToMapEditing();
}

void Editor::goTo(const Place& where) {
  ui_.setValue(window_, id::kPanel, where.page);
  // Within the document as it was when the change was made; the document keeps the state to
  // its size as it announces the change.
  state_.selectedChar = where.selectedChar;
  state_.selectedTile = where.selectedTile;
  state_.scrollX = where.scrollX;
  state_.scrollY = where.scrollY;
}

}  // namespace editor
