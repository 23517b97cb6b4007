// The map edits of menu "Map": replacing a tile, rows and columns where the user points, shifting.
#include "editor/ui/map_edit_commands.h"

#include "editor/operations/answers.h"
#include "editor/operations/labels.h"
#include "editor/operations/map_edits.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr const char* kPointAtMapCell =
    "Point at a map cell and press the item's key: rows and columns go in and out at the cell under the pointer.";
constexpr const char* kChooseMapCell =
    "Point at a map cell or select some, then choose the item: rows and columns go in and out there.";

}  // namespace

std::optional<gui::Point> MapEditCommands::hoveredCell() const {
  // The page is asked first, so that the pointer counts as aiming at a cell only while the map
  // page is up.
  if (c_.ui.value(c_.window, id::kPanel) != kMapPage) return std::nullopt;
  return map_.hoveredMapCell();
}

void MapEditCommands::replaceTile() {
  const auto cell = hoveredCell();
  const ProjectData& p = c_.doc();
  // The cell is read only if the map contains it; otherwise the selected tile is the number
  // suggested.
  const int under = cell && p.containsCell(cell->x, cell->y) ? p.mapCell(cell->x, cell->y) : c_.state.selectedTile;
  // Both questions come before the step is opened, so cancelling either one changes nothing in the
  // document.
  const auto from = c_.dialogs.askNumberOrNothing(kProgramName, kReplaceTilePrompt, std::to_string(under), parseTileNumber);
  if (!from) return;
  const auto to =
      c_.dialogs.askNumberOrNothing(kProgramName, kReplacementTilePrompt, std::to_string(c_.state.selectedTile), parseTileNumber);
  if (!to) return;
  const Edit step = c_.edit(label::kReplaceTile);
  if (const auto failure = editor::replaceTile(c_.document, *from, *to)) c_.dialogs.showFailure(*failure);
}

// A key aims with the pointer. Choosing from the menu takes the pointer off the map, so there the
// selection's top left cell goes first and the resting cell is the fallback.
std::optional<gui::Point> MapEditCommands::aimedCell(bool byKey) const {
  if (byKey) return hoveredCell();
  if (c_.ui.value(c_.window, id::kPanel) != kMapPage) return std::nullopt;
  if (const auto& area = c_.state.selectedArea) return gui::Point{area->left, area->top};
  return map_.restingMapCell();
}

// `extra` widens the range accepted: on a map 20 rows high, inserting takes 0 to 20 and deleting 0
// to 19.
void MapEditCommands::atAimedLine(bool byKey, const char* label, bool row, int extra,
                                  MaybeFailure (*edit)(Document&, int)) {
  const auto cell = aimedCell(byKey);
  // No cell becomes -1, which fails the same range test as a line outside the map and so gets the
  // same message.
  const int at = cell ? (row ? cell->y : cell->x) : -1;
  const int lines = row ? c_.doc().mapHeight : c_.doc().mapWidth;
  if (at < 0 || at >= lines + extra) return c_.dialogs.tell(byKey ? kPointAtMapCell : kChooseMapCell);
  // Held by name so that it lives until the edit below has run.
  const Edit step = c_.edit(label);
  if (const auto failure = edit(c_.document, at)) c_.dialogs.showFailure(*failure);
}

// A row or column goes in before the one aimed at, or after the last when that is the first cell
// past the map.
void MapEditCommands::insertRow(bool byKey) { atAimedLine(byKey, label::kInsertMapRow, true, 1, insertMapRow); }
void MapEditCommands::deleteRow(bool byKey) { atAimedLine(byKey, label::kDeleteMapRow, true, 0, deleteMapRow); }
void MapEditCommands::insertColumn(bool byKey) {
  atAimedLine(byKey, label::kInsertMapColumn, false, 1, insertMapColumn);
}
void MapEditCommands::deleteColumn(bool byKey) {
  atAimedLine(byKey, label::kDeleteMapColumn, false, 0, deleteMapColumn);
}

void MapEditCommands::shift(int dx, int dy) {
  // dx decides the label whenever it is not 0, while shiftMap gets both values; a call should
  // therefore shift along one axis only.
  const char* label = dx < 0 ? label::kShiftMapLeft : dx > 0 ? label::kShiftMapRight
                      : dy < 0 ? label::kShiftMapUp : label::kShiftMapDown;
  const Edit step = c_.edit(label);
  shiftMap(c_.document, dx, dy);
}

}  // namespace editor
