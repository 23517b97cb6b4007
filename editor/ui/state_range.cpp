/*
 * Clamps the editor's state in place against the project, which is only read, so that positions
 * and selections left over from a larger map or set become valid again.
 */
#include "editor/ui/state_range.h"

#include <algorithm>

#include "editor/ui/main_layout.h"

namespace editor {

void keepStateInRange(EditorState& state, const ProjectData& p) {
  const MapViewCells view = mapViewCells(state, p.tileWidth, p.tileHeight);
  state.scrollX = std::clamp(state.scrollX, 0, mapScrollReach(p.mapWidth, view.columns));
  state.scrollY = std::clamp(state.scrollY, 0, mapScrollReach(p.mapHeight, view.rows));
  state.mapZoom = std::clamp(state.mapZoom, 1, kMostMapZoom);
  state.stripScroll = std::clamp(state.stripScroll, 0, stripScrollReach(p.tileCount));
  // With no characters the inner max keeps the upper bound at 0 instead of -1, since std::clamp
  // needs ordered bounds.
  state.selectedChar = std::clamp(state.selectedChar, 0, std::max(0, p.charCount - 1));
  state.selectedTile = std::clamp(state.selectedTile, 0, std::max(0, p.tileCount - 1));
  // In hi-res only the character editor paints with no multicolour.
  if (p.hiResOnly && (state.colourSource == 1 || state.colourSource == 2)) state.colourSource = 3;
}

}  // namespace editor
