#pragma once

#include <optional>

#include "editor/ui/command_context.h"
#include "editor/ui/views/map_view.h"
#include "platform/gui/gui.h"

namespace editor {

// The map edits of menu "Map": replacing a tile everywhere, inserting and deleting the row or
// column of the cell under the pointer, and shifting the whole map.
class MapEditCommands {
 public:
  MapEditCommands(CommandContext& context, const MapView& map) : c_(context), map_(map) {}

  // Asks which tile to replace (proposing the one under the pointer, else the selected one)
  // and with which (proposing the selected one).
  void replaceTile();
  void insertRow();
  void deleteRow();
  void insertColumn();
  void deleteColumn();
  void shift(int dx, int dy);

 private:
  // The map cell under the hover frame on page "Map Editor".
  std::optional<gui::Point> hoveredCell() const;
  // Runs `edit` as one step at the hovered cell's row (or column) when that lies within `extra`
  // lines past the map's last; else asks the user to point at one.
  void atHoveredLine(const char* label, bool row, int extra, MaybeFailure (*edit)(Document&, int));

  CommandContext& c_;
  const MapView& map_;
};

}  // namespace editor
