#pragma once

#include "editor/data/project_data.h"
#include "editor/ui/editor_state.h"

namespace editor {

// The scroll positions and the selections keep to the map's size and the counts, and the paint
// source to what hi-res only allows.
void keepStateInRange(EditorState& state, const ProjectData& project);

}  // namespace editor
