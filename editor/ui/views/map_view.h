#pragma once

#include <vector>
#include <optional>

#include "editor/operations/painting.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/views/changed_parts.h"
#include "editor/ui/views/hover.h"
#include "editor/ui/views/pixel_box.h"
#include "editor/ui/views/view_context.h"

namespace editor {

// The map view on page "Map Editor": the characters its picture holds at the zoom (40 x 24 at
// double size by default) from the scroll position, as many map cells as cover them at the tile
// size (10 x 6 of 4 x 4 tiles by default), the grid, the
// selected area's frame, the hover frame or the brush's marks, and the readouts of scroll and
// pointer.
class MapView {
 public:
  MapView(const ViewContext& context, const Brush& brush);

  void redraw();
  void show(const ChangedParts& changed);
  // Redraws when the scroll position, grid, trigger display or brush differ from the last drawing.
  void followState();
  // Follows the pointer; redraws when the hovered cell changes or the pointer leaves.
  void trackPointer();
  // "Mouse position: " of the pointer as last measured over the view, at the scroll position.
  void showPointerReadout() const;

  // The map cell under the hover frame, when the hover is on one of the view's cells.
  std::optional<gui::Point> hoveredMapCell() const;
  // The map cell under the pointer, also beyond the map's edge.
  std::optional<gui::Point> mapCellUnderPointer() const;
  // The column and row inside its map cell of the character under the pointer.
  std::optional<gui::Point> charUnderPointer() const;
  // The map cell of the view the pointer last stood still on (at one spot for two passes) while
  // no menu was open: the cell the user pointed at, not one crossed on the way to a menu or
  // lying under it.
  std::optional<gui::Point> restingMapCell() const { return restingCell_; }
  const HoverTracker& hover() const { return hover_; }
  const gfx::Image& image() const { return image_; }

 private:
  // What of the editor's state the picture shows.
  struct Drawn {
    int scrollX, scrollY;
    int tileWidth, tileHeight;
    int viewWidth, viewHeight, zoom;
    bool showGrid, charGrid, hideTrigs, editTrigs;
    BrushState brushState;
    int brushWidth, brushHeight;
    std::optional<MapArea> selectedArea;
    bool operator==(const Drawn&) const = default;
  };
  Drawn current() const;
  MapViewCells cells() const;
  // What a view cell was drawn from: its tile and trigger byte (-1 beyond the map's edge).
  struct DrawnCell {
    int tile = -1, trig = -1;
    bool operator==(const DrawnCell&) const = default;
  };
  DrawnCell cellNow(int column, int row) const;
  void drawCell(int column, int row);
  // Only the characters that changed in a cell whose tile and trigger byte stayed, then what
  // lies over them: a paint in the character editor redraws one character of the cells using it.
  void drawChangedChars(int column, int row, const ChangedParts& changed);
  // Keeps the map cell the pointer rests on, once the hover follows the pointer.
  void followRest(std::optional<gui::Point> pointer);
  void drawTrig(int column, int row);
  void drawGrid(int column, int row);
  // The brush's marks or the hover frame, then the selected area's frame, over the cells redrawn
  // within `redrawn`.
  void drawMarks(PixelBox redrawn);
  // The marks over the cells redrawn within `redrawn`, then the picture and readout shown.
  void finish(PixelBox redrawn);

  const ViewContext& ctx_;
  const Brush& brush_;
  gfx::Image image_;
  HoverTracker hover_;
  gui::Point hoverCellSize_;  // the cell size the hover was found with
  gui::Point lastPointer_{-1, -1};  // pointer over the image, as last measured
  std::optional<gui::Point> previousPointer_;  // as measured the pass before, while no menu was open
  std::optional<gui::Point> restingCell_;
  std::optional<Drawn> drawn_;
  std::optional<gui::Point> coordsShown_;  // the scroll position the "Map coords:" readout shows
  // A change tells only the span of bytes it touched; the cells drawn from other bytes keep.
  // Row by row, as many cells a row as the view shows at the tile size.
  std::vector<DrawnCell> drawnCells_;
};

}  // namespace editor
