/*
 * Builds the text for whatever lies under the pointer and sends it to the window only when it
 * differs from the text last sent. The page flags choose the source: the map on the map page,
 * otherwise the character editor and, when that gives an empty text, the character set. The text
 * is worked out from the live document at every call, so an edit shows even while the pointer
 * rests.
 */
#include "editor/ui/views/status_view.h"

#include "editor/operations/painting.h"
#include "editor/ui/ids.h"

namespace editor {
namespace {

// Indexed by the low two bits of what pixelSource returns, so the order here has to match its
// numbering.
constexpr const char* kSourceNames[] = {"background", "multicolour 0", "multicolour 1", "character colour"};

std::string pair(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

}  // namespace

void StatusView::trackPointer(bool onMapPage, bool onTilePage) {
  std::string now = line(onMapPage, onTilePage);
  // shown_ holds no value at first, which differs even from an empty line, so the first call sends
  // its text whatever it is.
  if (shown_ == now) return;
  ctx_.ui.setStatusText(ctx_.window, now);
  shown_ = std::move(now);
}

std::string StatusView::line(bool onMapPage, bool onTilePage) const {
  if (onMapPage) return mapLine();
  if (!onTilePage) return {};
  if (std::string text = charEditorLine(); !text.empty()) return text;
  return charsetLine();
}

std::string StatusView::mapLine() const {
  const auto cell = map_.mapCellUnderPointer();
  const auto at = map_.charUnderPointer();
  if (!cell || !at) return {};
  const ProjectData& p = ctx_.doc();
  const int x = cell->x, y = cell->y;
  if (!p.containsCell(x, y)) return "Map " + pair(x, y) + "  outside the map";
  const int tile = p.mapCell(x, y);
  std::string text = "Map " + pair(x, y) + "  tile " + std::to_string(tile);
  if (!p.isDefinedTile(tile)) return text + " (not defined)";
  const int col = at->x, row = at->y;
  // tileCell takes the row before the column, while the text gives the column first: column 1, row
  // 2 is read as (tile, 2, 1) and printed as "(1,2)".
  const int n = p.tileCell(tile, row, col);
  text += "  char " + std::to_string(n) + " (" + pair(col, row) + ")  colour " + std::to_string(p.colourData[n]);
  if (p.attributeSource == AttributeSource::TileCell)
    text += "  tile cell colour " + std::to_string(p.mapAttribute(x, y, row, col));
  else if (p.attributeSource == AttributeSource::ScreenCell)
    text += "  screen colour " + std::to_string(p.mapAttribute(x, y, row, col));
  if (ctx_.document.trigMapOn()) text += "  trig " + std::to_string(p.trigCell(x, y));
  return text;
}

std::string StatusView::charEditorLine() const {
  const auto pixel = charEditor_.pixelUnderPointer();
  if (!pixel) return {};
  const ProjectData& p = ctx_.doc();
  const int c = ctx_.state.selectedChar;
  const int source = pixelSource(p, c, pixel->x, pixel->y, p.charAttribute(c, ctx_.state.paintAttribute));
  return "Char " + std::to_string(c) + "  pixel " + pair(pixel->x, pixel->y) + "  " + kSourceNames[source & 3];
}

std::string StatusView::charsetLine() const {
  if (!charset_.hover().valid) return {};
  const int n = charset_.hoveredChar();
  std::string text = "Char " + std::to_string(n);
  if (!ctx_.doc().isDefinedChar(n)) return text + " (not defined)";
  return text + "  used in tiles: " + std::to_string(usage_.charUses(n));
}

}  // namespace editor
