// Redrawing only what shows the changed part of the document, so that painting keeps up with
// the pointer.
#include <algorithm>

#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"

namespace editor {

// Works from the changed spans of the buffers outwards: changed characters mark the tiles that use
// them, and changed tiles mark the strip slots and map cells that show them.
void Editor::showChanges(const Changes& changes) {
  // Counts, sizes and shared colours can change how everything looks.
  if (changes.fields) return refreshAll();
  const ProjectData& p = doc();
  constexpr int charBytes = ProjectData::kCharBytes, tileBytes = ProjectData::kTileCells;
  const Changes::Span& charset = changes[Buffer::Charset];
  const Changes::Span& colours = changes[Buffer::Colours];
  const Changes::Span& tiles = changes[Buffer::Tiles];
  const bool charsChanged = !charset.empty() || !colours.empty();
  // Span ends are inclusive, hence the - 1: at 8 bytes a character, character 2 owns bytes 16 to
  // 23. Colours hold one entry per character.
  const auto charChanged = [&](int n) {
    return charset.overlaps(n * charBytes, n * charBytes + charBytes - 1) || colours.contains(n);
  };
  // Reads tileData at t, so t must be a valid tile number.
  const auto tileChanged = [&](int t) {
    if (tiles.overlaps(t * tileBytes, t * tileBytes + tileBytes - 1)) return true;
    if (!charsChanged) return false;
    for (int k = 0; k < tileBytes; ++k)
      if (charChanged(p.tileData[t * tileBytes + k])) return true;
    return false;
  };

  if (charsChanged) {
    for (int n = 0; n < ProjectData::kMaxChars; ++n)
      if (charChanged(n)) drawCharsetCell(n);
    finishCharsetView();
  }
  const int selectedChar = state_.selectedChar;
  // A new colour can alter every row of the character, so its editor is redrawn whole; changed
  // bytes alone need just their rows.
  if (colours.contains(selectedChar)) {
    enableMulticolourSources();
    redrawColourStrip();
    redrawCharEditor();
  } else if (charset.overlaps(selectedChar * charBytes, selectedChar * charBytes + charBytes - 1)) {
    // Clips the span to this character's rows: for character 2 (bytes 16 to 23), a span of 18 to
    // 30 gives rows 2 to 7.
    drawCharEditorRows(std::max(charset.first - selectedChar * charBytes, 0),
                       std::min(charset.last - selectedChar * charBytes, charBytes - 1));
  }
  if (tileChanged(state_.selectedTile)) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        const int index = state_.selectedTile * tileBytes + r * 4 + c;
        if (tiles.contains(index) || charChanged(p.tileData[index])) drawTileEditorCell(c, r);
      }
    finishTileEditor();
  }

  bool stripChanged = false;
  for (int slot = 0; slot < id::kSlotCount; ++slot) {
    const int t = stripSlotTile(slot);
    // The test for a defined tile comes first, as tileChanged() would read past the tiles for an
    // empty slot.
    if (!p.isDefinedTile(t) || !tileChanged(t)) continue;
    drawStripSlot(slot);
    stripChanged = true;
  }
  if (stripChanged) showStrip();

  bool mapChanged = false;
  for (int r = 0; r < kMapViewRows; ++r)
    for (int c = 0; c < kMapViewColumns; ++c) {
      const int x = state_.scrollX + c, y = state_.scrollY + r;
      // Past the right edge the index would land in the next row: on a map 10 wide, (10, 0) gives
      // 10, which is cell (0, 1).
      if (!p.containsCell(x, y)) continue;
      const int index = y * p.mapWidth + x;
      const int tile = p.mapData[index];
      // A cell's own change counts even when its number is no defined tile; only the look into the
      // tile needs one.
      if (changes[Buffer::Map].contains(index) || changes[Buffer::Trigs].contains(index) ||
          (p.isDefinedTile(tile) && tileChanged(tile))) {
        drawMapCell(c, r);
        mapChanged = true;
      }
    }
  if (mapChanged) finishMapView();
}

}  // namespace editor
