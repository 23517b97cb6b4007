/*
 * Gathers the page shown, the scroll position and the selections into one Place.
 */
#include "editor/ui/window_context.h"

#include "editor/ui/ids.h"

namespace editor {

Place WindowContext::place() const {
  return {ui.value(window, id::kPanel), state.scrollX, state.scrollY, state.selectedChar, state.selectedTile};
}

}  // namespace editor
