/*
 * Looks up both counts for the current selection and writes the texts only when a number differs
 * from the last ones written, so the counts have to be up to date first.
 */
#include "editor/ui/views/usage_readout.h"

#include <string>

#include "editor/ui/ids.h"

namespace editor {

void UsageReadout::showChanges() {
  const Shown now{usage_.charUses(ctx_.state.selectedChar), usage_.tileUses(ctx_.state.selectedTile)};
  if (shown_ == now) return;
  shown_ = now;
  ctx_.setText(id::kCharUses, "Used in tiles: " + std::to_string(now.charUses));
  const std::string onMap = "Used on map: " + std::to_string(now.tileUses);
  ctx_.setText(id::kTileUses, onMap);
  ctx_.setText(id::kMapTileUses, onMap);
}

}  // namespace editor
