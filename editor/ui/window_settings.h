#pragma once

#include <optional>

#include "platform/gui/gui.h"

namespace editor {

// What the main window keeps between runs in the user's settings: its client size and the map
// view's zoom; nothing about documents.
struct WindowSettings {
  std::optional<gui::Point> clientSize;  // nothing before the first run
  int mapZoom;
};

// The settings as last kept; a value missing or out of its range gives the default.
WindowSettings loadWindowSettings(const gui::Toolkit& toolkit);
void saveWindowSettings(gui::Toolkit& toolkit, const WindowSettings& settings);

}  // namespace editor
