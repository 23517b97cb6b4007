#pragma once

#include "editor/ui/window_context.h"

namespace editor {

// The tools in the "Tools" menu: at most one is ticked, and none means painting. Choosing the
// selection tool ends brush mode; the brush's own commands choose painting.
void chooseTool(WindowContext& c, Tool tool);

}  // namespace editor
