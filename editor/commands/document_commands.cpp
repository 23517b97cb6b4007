// Commands on the whole document: the clears, the tile size, the trigger map, hi-res only,
// the shared colours and where the colours live.
#include "editor/commands/document_commands.h"

#include <algorithm>
#include <string>

#include "editor/operations/answers.h"
#include "editor/operations/labels.h"
#include "editor/operations/tile_size.h"
#include "editor/operations/whole_document.h"

namespace editor {
namespace {

// The map was cut into tiles anew: the counts changed, and the scroll position and the selected
// area have nothing left to point at.
void restartAfterNewCut(CommandScope& s) {
  // Reads the counts from the document, so it must run after the change. With 64 characters the
  // target becomes 64, one past the last number in use.
  s.workspace.setCharCopyTarget(s.doc().charCount);
  s.workspace.setTileCopyTarget(s.doc().tileCount);
  s.workspace.restartMapView();
}

}  // namespace

// `what` indexes `clears` without a check, so the rows must keep the order of Clearing:
// Clearing::Tiles is 2 and picks clearTiles.
void clearCommand(CommandScope& s, int what) {
  struct Clear {
    const char* question;
    const char* label;
    void (*clear)(Document&);
  };
  static const Clear clears[] = {
      {"Clear character set - sure?", label::kClearCharset, clearCharset},
      {"Clear colour list - sure?", label::kClearColours, clearColours},
      {"Clear tile set - sure?", label::kClearTiles, clearTiles},
      {"Clear map data - sure?", label::kClearMap, clearMap},
      {"Clear Trigger Map Data - sure?", label::kClearTrigs, clearTrigs},
  };
  const Clear& c = clears[what];
  // Asked before s.edit(), so a "no" leaves without beginning an edit.
  if (!s.ask.yesNo({"sure", "Confirm", c.question})) return;
  const Edit step = s.edit(c.label);
  c.clear(s.document);
  if (what == static_cast<int>(Clearing::Charset)) s.workspace.restartCharSelection();
  if (what == static_cast<int>(Clearing::Tiles)) s.workspace.restartTileSelection();
}

// Cuts the map into tiles of the size asked for.
void setTileSizeCommand(CommandScope& s, int) {
  const auto width =
      s.ask.number({"width", kProgramName, kTileWidthPrompt, parseTileSide}, std::to_string(s.doc().tileWidth));
  if (!width) return;
  const auto height =
      s.ask.number({"height", kProgramName, kTileHeightPrompt, parseTileSide}, std::to_string(s.doc().tileHeight));
  if (!height) return;
  const Edit step = s.edit(label::kSetTileSize);
  // When the new size is refused, the selection, the copy targets and the map view stay as they
  // were.
  if (!succeeded(s, setTileSize(s.document, *width, *height))) return;
  // The new cut may leave fewer tiles: with tile 40 selected and 30 left, tile 29 becomes the
  // selected one. The inner max keeps the upper bound at 0 for an empty tile set, because
  // std::clamp needs a low bound not above the high one.
  s.workspace.selectTile(std::clamp(s.workspace.selectedTile(), 0, std::max(0, s.doc().tileCount - 1)));
  restartAfterNewCut(s);
}

void toggleTrigMapCommand(CommandScope& s, int) { setTrigMapCommand(s, !s.document.trigMapOn()); }

void setTrigMapCommand(CommandScope& s, int on) {
  // Asking for the state already in force makes no edit. `on` counts as a flag, so any value but 0
  // means on.
  if (s.document.trigMapOn() == (on != 0)) return;
  const Edit step = s.edit(on ? label::kUseTrigMap : label::kStopTrigMap);
  setTrigMap(s.document, on != 0);
}

// The answer is the new state, not a confirmation: "no" switches hi-res only off, and an edit is
// begun either way.
void setHiResOnlyCommand(CommandScope& s, int) {
  const bool on = s.ask.yesNo({"value", kProgramName, "Hi-Res Only?"});
  const Edit step = s.edit(label::kHiResOnly);
  setHiResOnly(s.document, on);
}

// setSharedColours() takes all three colours at once, so the current ones are copied and only the
// chosen one is replaced. With colours 0, 11, 12, `which` 1 and the answer 7, it gets 0, 7, 12.
// `which` must be 0 to 2.
void setSharedColourCommand(CommandScope& s, int which) {
  const ProjectData& p = s.doc();
  int colours[3] = {p.background, p.multicolour0, p.multicolour1};
  const auto colour = s.ask.number({"value", kProgramName, "Colour (0-15)?", parseColour}, std::to_string(colours[which]));
  if (!colour) return;
  colours[which] = *colour;
  const Edit step = s.edit(label::kSetSharedColours);
  setSharedColours(s.document, colours[0], colours[1], colours[2]);
}

void setAttributeSourceCommand(CommandScope& s, int source) {
  const Edit step = s.edit(label::kSetAttributeSource);
  if (!succeeded(s, setAttributeSource(s.document, static_cast<AttributeSource>(source)))) return;
  // The counts are read after the change, since it may have lowered them: character 200 with 128
  // left becomes 127.
  s.workspace.selectChar(std::min(s.workspace.selectedChar(), s.doc().charCount - 1));
  s.workspace.selectTile(std::min(s.workspace.selectedTile(), s.doc().tileCount - 1));
  restartAfterNewCut(s);
}

}  // namespace editor
