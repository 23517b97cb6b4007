// The controls of the trigger map, the brush's trigger switch and scrolling the map view with
// the arrow keys.
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

void Editor::showTrigMapControls(bool on) {
  ui_.setMenuChecked(window_, id::kUseTrigMap, on);
  ui_.setEnabled(window_, id::kHideTrigs, on);
  ui_.setEnabled(window_, id::kEditTrigs, on);
  for (int item : {id::kIncludeTrigsInBrush, id::kLoadTrigmapData, id::kSaveTrigmapData, id::kClearTrigmapData,
                   id::kSaveTrigmapDataPrg})
    ui_.setMenuEnabled(window_, item, on);
  // Without this the editor could stay in trigger editing while the controls for it are disabled.
  if (!on) returnToMapEditing();
}

void Editor::toggleIncludeTrigsInBrush() {
  state_.includeTrigsInBrush = !state_.includeTrigsInBrush;
  ui_.setMenuChecked(window_, id::kIncludeTrigsInBrush, state_.includeTrigsInBrush);
  // Gives up a brush capture or stamping in progress, whichever way the switch went.
  state_.brushState = BrushState::Painting;
}

void Editor::scrollMap(int dx, int dy) {
  const int x = ui_.value(window_, id::kMapScrollX) + dx;
  const int y = ui_.value(window_, id::kMapScrollY) + dy;
  // The view shows 10 columns, so the last start column is mapWidth - 10: with 11 columns, 1
  // passes and 2 is refused.
  if (dx > 0 && x >= doc().mapWidth - 9) return;
  if (dy > 0 && y >= doc().mapHeight - 5) return;
  if (x < 0 || y < 0) return;
  ui_.setValue(window_, id::kMapScrollX, x);
  ui_.setValue(window_, id::kMapScrollY, y);
  state_.scrollX = x;
  state_.scrollY = y;
  // The pointer is now over another map cell without having moved; the readout needs the new
  // offsets stored first.
  views_->map().showPointerReadout();
}

}  // namespace editor
