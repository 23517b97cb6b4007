#pragma once

#include <optional>

#include "editor/ui/views/changed_parts.h"
#include "editor/ui/views/hover.h"
#include "editor/ui/views/view_context.h"

namespace editor {

// The tile editor on page "Tile Editor": the selected tile's characters at the largest whole
// zoom that fits the view (four times their size for 4 x 4 tiles), centred, the grid and the
// hover frame.
class TileEditorView {
 public:
  explicit TileEditorView(const ViewContext& context);

  void redraw();
  void show(const ChangedParts& changed);
  // Redraws when the selected tile or the colour being placed (as the tile shows it) differ from
  // the last drawing.
  void followState();
  // Follows the pointer; redraws when the hovered cell changes or the pointer leaves.
  void trackPointer();

  // The tile cell under the pointer, or none off the tile.
  std::optional<gui::Point> cellUnderPointer() const;
  // The zoom the tile is shown at.
  int zoom() const;
  const HoverTracker& hover() const { return hover_; }
  const gfx::Image& image() const { return image_; }

 private:
  struct Drawn {
    int tile, screenPaint, width, height;
    bool operator==(const Drawn&) const = default;
  };
  Drawn current() const {
    return {ctx_.state.selectedTile, ctx_.screenPaint(), ctx_.doc().tileWidth, ctx_.doc().tileHeight};
  }
  // The pixel of the view where the tile's top-left corner is.
  gui::Point origin() const;
  // The pointer relative to the tile's top-left corner.
  std::optional<gui::Point> pointerOnTile() const;
  void drawCell(int column, int row);
  void finish();

  const ViewContext& ctx_;
  gfx::Image image_;
  HoverTracker hover_;
  std::optional<Drawn> drawn_;
};

}  // namespace editor
