#pragma once

#include "editor/commands/command_table.h"

namespace editor::rows {

// The Project menu's rows for CharPad's project files, with their batch steps.
CommandRow importCtmRow();
CommandRow exportCtmRow();

}  // namespace editor::rows
