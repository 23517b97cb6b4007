#pragma once

#include <optional>

#include "editor/ui/command_context.h"
#include "editor/ui/views/map_view.h"
#include "platform/gui/gui.h"

namespace editor {

// The map edits of menu "Map": replacing a tile everywhere, inserting and deleting a row or
// column of the map, and shifting the whole map.
class MapEditCommands {
 public:
  MapEditCommands(CommandContext& context, const MapView& map) : c_(context), map_(map) {}

  // Asks which tile to replace (proposing the one under the pointer, else the selected one)
  // and with which (proposing the selected one).
  void replaceTile();
  // By their keys at the row or column of the cell under the pointer; chosen from the menu, where
  // the pointer lies on the menu, at the selection's top row or left column, else at the cell the
  // pointer rested on last before the menu opened.
  void insertRow(bool byKey);
  void deleteRow(bool byKey);
  void insertColumn(bool byKey);
  void deleteColumn(bool byKey);
  void shift(int dx, int dy);

 private:
  // The map cell under the hover frame on page "Map Editor".
  std::optional<gui::Point> hoveredCell() const;
  // The map cell a row or column command acts at, as above.
  std::optional<gui::Point> aimedCell(bool byKey) const;
  // Runs `edit` as one step at the aimed cell's row (or column) when that lies within `extra`
  // lines past the map's last; else asks the user to point at one.
  void atAimedLine(bool byKey, const char* label, bool row, int extra, MaybeFailure (*edit)(Document&, int));

  CommandContext& c_;
  const MapView& map_;
};

}  // namespace editor
