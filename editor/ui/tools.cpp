#include "editor/ui/tools.h"

#include "editor/ui/ids.h"

namespace editor {

void chooseTool(CommandContext& c, Tool tool) {
  c.state.tool = tool;
  c.ui.setMenuChecked(c.window, id::kFloodFill, tool == Tool::Fill);
  c.ui.setMenuChecked(c.window, id::kSelectArea, tool == Tool::Select);
  // A fill click leaves the brush alone; selecting ends it.
  if (tool != Tool::Select) return;
  c.state.brushState = BrushState::Painting;
  c.ui.setValue(c.window, id::kUseBrush, 0);
}

}  // namespace editor
