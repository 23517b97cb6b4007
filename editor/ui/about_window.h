#pragma once

#include "platform/gui/gui.h"

namespace editor {

// The About window: a second window with its own loop until it is closed; the main window's
// events wait.
void showAboutWindow(gui::Toolkit& ui);

}  // namespace editor
