#include "editor/ui/tools.h"

#include "editor/ui/ids.h"

namespace editor {

void chooseTool(CommandContext& c, Tool tool) {
  c.state.tool = tool;
  c.ui.setMenuChecked(c.window, id::kSelectArea, tool == Tool::Select);
  if (tool == Tool::Paint) return;
  c.state.brushState = BrushState::Painting;
  c.ui.setValue(c.window, id::kUseBrush, 0);
}

}  // namespace editor
