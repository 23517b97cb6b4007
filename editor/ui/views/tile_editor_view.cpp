/*
 * Draws the selected tile cell by cell into one image, lays the hover frame on top and sends the
 * image to its gadget. The record in drawn_ decides how much is painted: while it matches the
 * current state, show() repaints just the changed cells, and otherwise the whole view is redrawn.
 * All positions come from zoom() and origin(), which are worked out anew from the document's tile
 * size.
 */
#include "editor/ui/views/tile_editor_view.h"

#include <algorithm>

#include "editor/data/renderers.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/views/view_colours.h"

namespace editor {
namespace {

constexpr gfx::Rgb kAroundTile = gfx::rgb(240, 240, 240);

}  // namespace

TileEditorView::TileEditorView(const ViewContext& context)
    : ctx_(context), image_(kTileEditorImageSize.width, kTileEditorImageSize.height) {}

// Division rounds down and the smaller quotient wins, so the tile fits both ways. Width and height
// are divisors and must be at least 1.
int TileEditorView::zoom() const {
  const ProjectData& p = ctx_.doc();
  return std::min(kTileEditorImageSize.width / (8 * p.tileWidth), kTileEditorImageSize.height / (8 * p.tileHeight));
}

// Half of what the tile leaves free goes before it; an odd pixel ends up at the right or bottom.
gui::Point TileEditorView::origin() const {
  const ProjectData& p = ctx_.doc();
  const int cell = 8 * zoom();
  return {(kTileEditorImageSize.width - cell * p.tileWidth) / 2,
          (kTileEditorImageSize.height - cell * p.tileHeight) / 2};
}

// In the margin the result is negative or past the tile, so users of it pass the tile's size along
// as the limit.
std::optional<gui::Point> TileEditorView::pointerOnTile() const {
  const auto pointer = ctx_.pointerIn(id::kTileEditorImage);
  if (!pointer) return std::nullopt;
  const gui::Point at = origin();
  return gui::Point{pointer->x - at.x, pointer->y - at.y};
}

void TileEditorView::drawCell(int column, int row) {
  const int cell = 8 * zoom();
  const gui::Point at = origin();
  const int x = at.x + cell * column, y = at.y + cell * row;
  // The character covers its whole square, so nothing of the black underneath ever shows.
  const ProjectData& p = ctx_.doc();
  const int tile = ctx_.state.selectedTile;
  drawChar(image_, p, x, y, p.tileCell(tile, row, column), zoom(),
           p.tileAttribute(tile, row, column, ctx_.state.paintAttribute));
  // The grid takes the cell's own top row and left column, so a cell can be repainted without
  // touching its neighbours.
  image_.line(x, y, x + cell - 1, y, kEditorGrid);
  image_.line(x, y, x, y + cell - 1, kEditorGrid);
}

void TileEditorView::finish() {
  if (hover_.shown) {
    const int cell = 8 * zoom();
    const gui::Point at = origin();
    drawCellFrame(image_, at.x + cell * hover_.cell.x, at.y + cell * hover_.cell.y, cell, cell, kCellFrame);
  }
  ctx_.showImage(id::kTileEditorImage, image_);
}

void TileEditorView::redraw() {
  const ProjectData& p = ctx_.doc();
  // Only a tile that does not fill the view leaves room around it.
  const int cell = 8 * zoom();
  // The fill also wipes what a tile of another size left there.
  if (cell * p.tileWidth != kTileEditorImageSize.width || cell * p.tileHeight != kTileEditorImageSize.height)
    image_.fillRect(0, 0, kTileEditorImageSize.width, kTileEditorImageSize.height, kAroundTile);
  for (int r = 0; r < p.tileHeight; ++r)
    for (int c = 0; c < p.tileWidth; ++c) drawCell(c, r);
  finish();
  // Until this is first set, drawn_ equals no state, so the first show() or followState() draws
  // everything.
  drawn_ = current();
}

void TileEditorView::show(const ChangedParts& changed) {
  const int tile = ctx_.state.selectedTile;
  if (drawn_ != current()) return redraw();
  const ProjectData& p = ctx_.doc();
  if (!changed.tileChanged(tile)) return;
  for (int r = 0; r < p.tileHeight; ++r)
    for (int c = 0; c < p.tileWidth; ++c)
      if (changed.tileCellChanged(p.tileIndex(tile, r, c))) drawCell(c, r);
  // Repainting the hovered cell wiped its frame, so the frame is laid on again.
  finish();
}

void TileEditorView::followState() {
  if (drawn_ != current()) redraw();
}

void TileEditorView::trackPointer() {
  // The cell just past the tile's bottom-right corner is stored when the pointer leaves.
  const ProjectData& p = ctx_.doc();
  const int cell = 8 * zoom();
  const gui::Point size{p.tileWidth, p.tileHeight};
  // The old frame is part of the image, so the cells are painted again to remove it.
  if (trackHover(hover_, pointerOnTile(), {cell * size.x - 1, cell * size.y - 1}, {cell, cell}, size, size)) redraw();
}

std::optional<gui::Point> TileEditorView::cellUnderPointer() const {
  const ProjectData& p = ctx_.doc();
  const int cell = 8 * zoom();
  // The namespace is needed: the plain name would find this member, which takes no arguments.
  return editor::cellUnderPointer(pointerOnTile(), {cell * p.tileWidth, cell * p.tileHeight}, {cell, cell});
}

}  // namespace editor
