// Commands on the whole document: the clears, the map size, the tile size, the trigger-map
// switch, the shared colours and hi-res only.
#include "editor/ui/document_commands.h"

#include <algorithm>

#include "editor/operations/answers.h"
#include "editor/operations/labels.h"
#include "editor/operations/tile_size.h"
#include "editor/operations/whole_document.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

// Changes the document as a whole and brings the editor's state back in line with it. Each change
// is made inside an edit step that closes at the end of its scope, and the step takes the user's
// place when it opens, so it must be opened before the selection is reset for undo to return to
// the old one. Numbers are asked for before the step opens, and the state is adjusted only after
// the operation has succeeded.
void DocumentCommands::resetCharset() {
  const Edit step = c_.edit(label::kClearCharset);
  clearCharset(c_.document);
  c_.state.selectedChar = 0;
  c_.state.copyCharTarget = 1;
}

void DocumentCommands::resetColourData() {
  const Edit step = c_.edit(label::kClearColours);
  clearColours(c_.document);
}

void DocumentCommands::resetTileData() {
  const Edit step = c_.edit(label::kClearTiles);
  clearTiles(c_.document);
  c_.state.selectedTile = 0;
  c_.state.copyTileTarget = 1;
}

void DocumentCommands::resetMapData() {
  const Edit step = c_.edit(label::kClearMap);
  clearMap(c_.document);
}

void DocumentCommands::resetTrigData() {
  const Edit step = c_.edit(label::kClearTrigs);
  clearTrigs(c_.document);
}

// The reset opens its own step, so a refused question leaves no step behind.
void DocumentCommands::clearAfterConfirmation(const char* question, void (DocumentCommands::*reset)()) {
  if (c_.dialogs.confirm("Confirm", question)) (this->*reset)();
}

void DocumentCommands::setMapSize() {
  const int width = c_.dialogs.askNumber(kProgramName, kMapWidthPrompt, c_.doc().mapWidth, parseMapSide);
  const int height = c_.dialogs.askNumber(kProgramName, kMapHeightPrompt, c_.doc().mapHeight, parseMapSide);
  const Edit step = c_.edit(label::kSetMapSize);
  // The qualifier is needed: without it the name would find this member function, which takes no
  // arguments. A failure returns before the view is restarted, so the scroll position stays.
  if (const auto failure = editor::setMapSize(c_.document, width, height)) return c_.dialogs.showFailure(*failure);
  c_.state.restartMapView();
}

void DocumentCommands::setTileSize() {
  const int width = c_.dialogs.askNumber(kProgramName, kTileWidthPrompt, c_.doc().tileWidth, parseTileSide);
  const int height = c_.dialogs.askNumber(kProgramName, kTileHeightPrompt, c_.doc().tileHeight, parseTileSide);
  const Edit step = c_.edit(label::kSetTileSize);
  if (const auto failure = editor::setTileSize(c_.document, width, height)) return c_.dialogs.showFailure(*failure);
  // With 10 tiles left, a selection of 14 becomes 9. The inner maximum keeps the upper bound from
  // falling below 0, which std::clamp does not allow.
  c_.state.selectedTile = std::clamp(c_.state.selectedTile, 0, std::max(0, c_.doc().tileCount - 1));
  // The map is cut anew: the tile count and the map's size change, the scroll position and the
  // selected area have nothing left to point at.
  c_.state.copyCharTarget = c_.doc().charCount;
  c_.state.copyTileTarget = c_.doc().tileCount;
  c_.state.restartMapView();
}

void DocumentCommands::setTrigMap(bool on) {
  const Edit step = c_.edit(on ? label::kUseTrigMap : label::kStopTrigMap);
  editor::setTrigMap(c_.document, on);
  // Without a trigger map there is nothing for trigger editing to work on, so the editor leaves
  // that mode.
  if (!on) c_.state.returnToMapEditing();
}

void DocumentCommands::setHiResOnly() {
  const Edit step = c_.edit(label::kHiResOnly);
  editor::setHiResOnly(c_.document, c_.ui.value(c_.window, id::kHiResOnly) != 0);
  // Tests the document after the change. Sources 1 and 2 move to 3, while 0 and 3 stay; switching
  // hi-res only off again does not bring the earlier source back.
  if (c_.doc().hiResOnly && (c_.state.colourSource == 1 || c_.state.colourSource == 2)) c_.state.colourSource = 3;
}

void DocumentCommands::setSharedColours() {
  {
    // All three spins are written in one step, so a single undo takes them back together.
    const Edit step = c_.edit(label::kSetSharedColours);
    editor::setSharedColours(c_.document, c_.ui.value(c_.window, id::kBackgroundSpin),
                             c_.ui.value(c_.window, id::kMulticolour0Spin),
                             c_.ui.value(c_.window, id::kMulticolour1Spin));
  }
}

}  // namespace editor
