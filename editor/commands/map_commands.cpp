// The commands of menu "Map" on the map's cells.
#include "editor/commands/map_commands.h"

#include <string>

#include "editor/operations/answers.h"
#include "editor/operations/labels.h"
#include "editor/operations/map_edits.h"
#include "editor/operations/whole_document.h"

namespace editor {
namespace {

constexpr const char* kPointAtMapCell =
    "Point at a map cell and press the item's key: rows and columns go in and out at the cell under the pointer.";
constexpr const char* kChooseMapCell =
    "Point at a map cell or select some, then choose the item: rows and columns go in and out there.";

}  // namespace

// Proposes the tile under the pointer, else the selected one, and the selected one to put there.
void replaceTileCommand(CommandScope& s, int) {
  const int under = s.workspace.tileUnderPointer().value_or(s.workspace.selectedTile());
  const auto from = s.ask.number({"tile", kProgramName, kReplaceTilePrompt, parseTileNumber, true}, std::to_string(under));
  if (!from) return;
  const auto to = s.ask.number({"replacement", kProgramName, kReplacementTilePrompt, parseTileNumber, true},
                               std::to_string(s.workspace.selectedTile()));
  if (!to) return;
  const Edit step = s.edit(label::kReplaceTile);
  succeeded(s, replaceTile(s.document, *from, *to));
}

void setMapSizeCommand(CommandScope& s, int) {
  const auto width = s.ask.number({"width", kProgramName, kMapWidthPrompt, parseMapSide}, std::to_string(s.doc().mapWidth));
  if (!width) return;
  const auto height =
      s.ask.number({"height", kProgramName, kMapHeightPrompt, parseMapSide}, std::to_string(s.doc().mapHeight));
  if (!height) return;
  const Edit step = s.edit(label::kSetMapSize);
  if (succeeded(s, setMapSize(s.document, *width, *height))) s.workspace.restartMapView();
}

// A row or column goes in before the one aimed at, or after the last when that is the first line
// past the map.
void mapLineCommand(CommandScope& s, int line) {
  struct Line {
    const char* label;
    bool row;
    int extra;  // how far past the map's last line it may be aimed
    MaybeFailure (*edit)(Document&, int);
  };
  static const Line lines[] = {{label::kInsertMapRow, true, 1, insertMapRow},
                               {label::kDeleteMapRow, true, 0, deleteMapRow},
                               {label::kInsertMapColumn, false, 1, insertMapColumn},
                               {label::kDeleteMapColumn, false, 0, deleteMapColumn}};
  const Line& l = lines[line];
  const auto cell = s.workspace.aimedCell(s.byKey);
  const int at = cell ? (l.row ? cell->y : cell->x) : -1;
  const int count = l.row ? s.doc().mapHeight : s.doc().mapWidth;
  if (at < 0 || at >= count + l.extra) return s.ask.tell(s.byKey ? kPointAtMapCell : kChooseMapCell);
  const Edit step = s.edit(l.label);
  succeeded(s, l.edit(s.document, at));
}

void shiftMapCommand(CommandScope& s, int direction) {
  struct Shift {
    const char* label;
    int dx, dy;
  };
  static const Shift shifts[] = {{label::kShiftMapLeft, -1, 0},
                                 {label::kShiftMapRight, 1, 0},
                                 {label::kShiftMapUp, 0, -1},
                                 {label::kShiftMapDown, 0, 1}};
  const Shift& shift = shifts[direction];
  const Edit step = s.edit(shift.label);
  shiftMap(s.document, shift.dx, shift.dy);
}

}  // namespace editor
