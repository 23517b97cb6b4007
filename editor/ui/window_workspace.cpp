/*
 * Restarts selections and editing in the shared state, and works out which tile or map cell a
 * command is aimed at from the page shown, the pointer and the selected area.
 */
#include "editor/ui/window_workspace.h"

#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

void WindowWorkspace::restartCharSelection() {
  c_.state.selectedChar = 0;
  // Read from the document now, so the document must already have its new count: with 40
  // characters the target becomes 40.
  setCharCopyTarget(c_.doc().charCount);
}

void WindowWorkspace::restartTileSelection() {
  c_.state.selectedTile = 0;
  setTileCopyTarget(c_.doc().tileCount);
}

void WindowWorkspace::restartEditing(bool releaseBrush) {
  if (releaseBrush) c_.state.brushCaptured = false;
  c_.state.returnToMapEditing();
  c_.state.hideTrigs = false;
}

bool WindowWorkspace::onMapPage() const { return c_.ui.value(c_.window, id::kPanel) == kMapPage; }

std::optional<int> WindowWorkspace::tileUnderPointer() const {
  if (!onMapPage()) return std::nullopt;
  const auto cell = map_.hoveredMapCell();
  const ProjectData& p = c_.doc();
  // The bounds are checked before `mapCell` reads the map.
  if (!cell || !p.containsCell(cell->x, cell->y)) return std::nullopt;
  return p.mapCell(cell->x, cell->y);
}

std::optional<MapCell> WindowWorkspace::aimedCell(bool byKey) const {
  if (!onMapPage()) return std::nullopt;
  std::optional<gui::Point> cell;
  // A key aims at the hovered cell even when an area is selected; otherwise the area's top left
  // corner goes before the resting cell.
  if (byKey) cell = map_.hoveredMapCell();
  else if (const auto& area = c_.state.selectedArea) cell = gui::Point{area->left, area->top};
  else cell = map_.restingMapCell();
  if (!cell) return std::nullopt;
  return MapCell{cell->x, cell->y};
}

}  // namespace editor
