/*
 * Turns a left click into a fill of the map, a tile or a character. Each fill first asks its view
 * what is under the pointer and returns if there is nothing. Only then does it open an edit, which
 * stays open while the operation changes the document.
 */
#include "editor/ui/flood_filler.h"

#include "editor/operations/flood_fill.h"
#include "editor/operations/labels.h"
#include "editor/ui/tools.h"

namespace editor {

void FloodFiller::toggle() { chooseTool(c_, c_.state.tool == Tool::Fill ? Tool::Paint : Tool::Fill); }

void FloodFiller::fillMap() {
  // The brush, when one is being set or stamped, stays as it was: the fill is a click of its own.
  const auto cell = views_.map().hoveredMapCell();
  if (!cell) return;
  if (c_.state.editTrigs) {
    const Edit step = c_.edit(label::kFillTrigs);
    fillTrigs(c_.document, cell->x, cell->y, c_.state.currentTrig);
  } else {
    const Edit step = c_.edit(label::kFillMap);
    // The qualifier picks the operation; the plain name would find this member function.
    editor::fillMap(c_.document, cell->x, cell->y, c_.state.selectedTile, c_.state.paintAttribute);
  }
}

void FloodFiller::fillTile() {
  const auto cell = views_.tileEditor().cellUnderPointer();
  if (!cell) return;
  const Edit step = c_.edit(label::kFillTile);
  editor::fillTile(c_.document, c_.state.selectedTile, cell->x, cell->y, c_.state.selectedChar, c_.state.paintAttribute);
}

void FloodFiller::fillChar() {
  const auto pixel = views_.charEditor().pixelUnderPointer();
  if (!pixel) return;
  const Edit step = c_.edit(label::kFillChar);
  const int c = c_.state.selectedChar;
  fillCharPixels(c_.document, c, pixel->x, pixel->y, c_.state.colourSource,
                 c_.doc().charAttribute(c, c_.state.paintAttribute));
}

}  // namespace editor
