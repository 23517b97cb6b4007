/*
 * Packs the open panel page, the scroll position and the selection into one Place.
 */
#include "editor/ui/command_context.h"

#include "editor/ui/ids.h"

namespace editor {

Place CommandContext::place() const {
  return {ui.value(window, id::kPanel), state.scrollX, state.scrollY, state.selectedChar, state.selectedTile};
}

}  // namespace editor
