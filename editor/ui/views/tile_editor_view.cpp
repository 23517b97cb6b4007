#include "editor/ui/views/tile_editor_view.h"

#include "editor/data/renderers.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/views/view_colours.h"

namespace editor {
namespace {

constexpr int kCellSize = 32;
constexpr gui::Point kHoverGone{4, 4};

}  // namespace

TileEditorView::TileEditorView(const ViewContext& context)
    : ctx_(context), image_(kTileEditorImageSize.width, kTileEditorImageSize.height) {}

void TileEditorView::drawCell(int column, int row) {
  const int x = kCellSize * column, y = kCellSize * row;
  // The character covers its whole square, so nothing of the black underneath ever shows.
  const ProjectData& p = ctx_.doc();
  const int tile = ctx_.state.selectedTile;
  drawChar(image_, p, x, y, p.tileCell(tile, row, column), 4, p.tileAttribute(tile, row, column, ctx_.state.paintAttribute));
  image_.line(x, y, x + kCellSize - 1, y, kEditorGrid);
  image_.line(x, y, x, y + kCellSize - 1, kEditorGrid);
}

void TileEditorView::finish() {
  if (hover_.shown) {
    const int x = kCellSize * hover_.cell.x, y = kCellSize * hover_.cell.y;
    drawCellFrame(image_, x, y, kCellSize, kCellSize, kCellFrame);
  }
  ctx_.showImage(id::kTileEditorImage, image_);
}

void TileEditorView::redraw() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) drawCell(c, r);
  finish();
  drawn_ = current();
}

void TileEditorView::show(const ChangedParts& changed) {
  const int tile = ctx_.state.selectedTile;
  if (drawn_ != current()) return redraw();
  if (!changed.tileChanged(tile)) return;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (changed.tileCellChanged(ctx_.doc().tileIndex(tile, r, c))) drawCell(c, r);
  finish();
}

void TileEditorView::followState() {
  if (drawn_ != current()) redraw();
}

void TileEditorView::trackPointer() {
  if (trackHover(hover_, ctx_.pointerIn(id::kTileEditorImage), {127, 127}, kCellSize, {4, 4}, kHoverGone)) redraw();
}

std::optional<gui::Point> TileEditorView::cellUnderPointer() const {
  return editor::cellUnderPointer(ctx_.pointerIn(id::kTileEditorImage), kTileEditorImageSize.width, kCellSize);
}

}  // namespace editor
