#include "editor/ui/history_moves.h"

#include "editor/ui/ids.h"
#include "editor/ui/map_editing.h"
#include "editor/ui/state_range.h"

namespace editor {
namespace {

// The tile size and the attribute source: a step that changes them cuts the map's tiles anew.
struct TileModel {
  int width, height;
  AttributeSource source;
  bool operator==(const TileModel&) const = default;
};
TileModel tileModel(const ProjectData& p) { return {p.tileWidth, p.tileHeight, p.attributeSource}; }

}  // namespace

void HistoryMoves::move(bool forward) {
  const History& history = c_.document.history();
  const Place* where = forward ? history.redoPlace() : history.undoPlace();
  if (!where || c_.document.inStep()) return;
  const TileModel before = tileModel(c_.doc());
  // Back there first, so that the views draw the change once, where it shows.
  goTo(*where);
  const auto moved = forward ? c_.document.redo() : c_.document.undo();
  keepStateInRange(c_.state, c_.doc());
  if (tileModel(c_.doc()) != before) map_.endBrushWithoutBrush();
  if (!moved || !moved->changes.fields) return;
  // The copy targets follow the counts; without a trigger map, map editing is back.
  c_.state.copyCharTarget = c_.doc().charCount;
  c_.state.copyTileTarget = c_.doc().tileCount;
  if (!c_.document.trigMapOn()) c_.state.returnToMapEditing();
}

void HistoryMoves::goTo(const Place& where) {
  c_.ui.setValue(c_.window, id::kPanel, where.page);
  // Within the document as it was when the change was made; the document keeps the state to
  // its size as it announces the change.
  c_.state.selectedChar = where.selectedChar;
  c_.state.selectedTile = where.selectedTile;
  c_.state.scrollX = where.scrollX;
  c_.state.scrollY = where.scrollY;
}

}  // namespace editor
