#include "editor/ui/tools.h"


namespace editor {

void chooseTool(CommandContext& c, Tool tool) {
  c.state.tool = tool;
  // A fill click leaves the brush alone; selecting ends it.
  if (tool != Tool::Select) return;
  c.state.brushState = BrushState::Painting;
  c.state.useBrush = false;
}

}  // namespace editor
