/*
 * Draws the visible part of the map into one image, cell by cell, lays the pointer's and the
 * selection's marks over it, and works out which map cell or character the pointer is on. redraw()
 * paints everything, while show() repaints only cells a document change touched; show() and
 * followState() both turn to redraw() when the Drawn snapshot no longer matches the state. Each
 * drawing ends in finish(), which adds the marks and hands the image to the gadget. trackPointer()
 * keeps the hover that the marks and hoveredMapCell() rely on.
 */
#include "editor/ui/views/map_view.h"

#include <string>

#include "editor/data/renderers.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/views/area_frame.h"
#include "editor/ui/views/brush_marks.h"

namespace editor {
namespace {

constexpr gfx::Rgb kOutsideMap = gfx::rgb(240, 240, 240);
constexpr gfx::Rgb kGridLine = gfx::rgb(80, 80, 80);
// Light and dark dots by turns, so that the lines between characters show on any picture and
// differ from the tile lines.
constexpr gfx::Rgb kCharGridDots[] = {gfx::rgb(200, 200, 200), gfx::rgb(48, 48, 48)};
constexpr gfx::Rgb kEditMapFrame = gfx::rgb(240, 192, 240);
constexpr gfx::Rgb kEditTrigsFrame = gfx::rgb(192, 240, 240);
// In the default view of 10 x 6 cells this lies past the last column and row, so hoveredMapCell()
// finds nothing once the pointer has left.
constexpr gui::Point kHoverGone{50, 50};

PixelBox cellBox(int column, int row, const MapViewCells& view) {
  return PixelBox::sized(view.width * column, view.height * row, view.width, view.height);
}

}  // namespace

// The context and brush are held by reference and must outlive the view. drawn_ starts empty, so
// the first show() or followState() draws the whole picture.
MapView::MapView(const ViewContext& context, const Brush& brush)
    : ctx_(context), brush_(brush), image_(context.state.mapViewWidth, context.state.mapViewHeight) {}

// The values go into Drawn by position. State that alters the picture but is left out here would
// not make followState() redraw.
MapView::Drawn MapView::current() const {
  const EditorState& s = ctx_.state;
  const ProjectData& p = ctx_.doc();
  return {s.scrollX,   s.scrollY,    p.tileWidth,    p.tileHeight,    s.mapViewWidth, s.mapViewHeight,
          s.mapZoom,   s.showGrid,   s.charGrid,     s.hideTrigs,     s.editTrigs,    s.brushState,
          brush_.width, brush_.height, s.selectedArea};
}

MapViewCells MapView::cells() const { return mapViewCells(ctx_.state, ctx_.doc().tileWidth, ctx_.doc().tileHeight); }

MapView::DrawnCell MapView::cellNow(int column, int row) const {
  const ProjectData& p = ctx_.doc();
  const int x = ctx_.state.scrollX + column, y = ctx_.state.scrollY + row;
  if (!p.containsCell(x, y)) return {};
  return {p.mapCell(x, y), p.trigCell(x, y)};
}

// Also records what the cell was drawn from, which show() later compares with the map. The grid
// comes last because each of the three fills covers the whole cell.
void MapView::drawCell(int column, int row) {
  const ProjectData& p = ctx_.doc();
  const EditorState& s = ctx_.state;
  const MapViewCells view = cells();
  // Cells are stored row by row: with 10 columns, column 3 of row 2 is entry 23.
  drawnCells_[row * view.columns + column] = cellNow(column, row);
  const int x = s.scrollX + column, y = s.scrollY + row;
  const int px = view.width * column, py = view.height * row;
  if (!p.containsCell(x, y)) {
    image_.fillRect(px, py, view.width, view.height, kOutsideMap);
  } else if (const int tile = p.mapCell(x, y); p.isDefinedTile(tile)) {
    drawMapCell(image_, p, px, py, x, y, s.mapZoom);
    drawTrig(column, row);
  } else {
    drawUndefinedMark(image_, px, py, view.width, view.height);
    image_.drawText(px + 4, py + 4, std::to_string(tile));
  }
  drawGrid(column, row);
}

// Needs a cell inside the map with a defined tile, which show() has checked. drawnCells_ stays as
// it is, since the tile and trigger byte did not change.
void MapView::drawChangedChars(int column, int row, const ChangedParts& changed) {
  const ProjectData& p = ctx_.doc();
  const int x = ctx_.state.scrollX + column, y = ctx_.state.scrollY + row;
  const int tile = p.mapCell(x, y);
  const MapViewCells view = cells();
  // At zoom 2 a character is 16 pixels wide, so the tile's column 3 begins 48 pixels into the
  // cell.
  const int charSize = 8 * ctx_.state.mapZoom;
  for (int r = 0; r < p.tileHeight; ++r)
    for (int c = 0; c < p.tileWidth; ++c)
      if (const int n = p.tileCell(tile, r, c); changed.charChanged(n))
        drawChar(image_, p, view.width * column + charSize * c, view.height * row + charSize * r, n, ctx_.state.mapZoom,
                 p.mapAttribute(x, y, r, c));
  // The repainted characters may have covered part of the trigger number and the grid, so both go
  // on again, in drawCell()'s order.
  drawTrig(column, row);
  drawGrid(column, row);
}

// A trigger byte of 0 means there is nothing to show. The cell has to lie inside the map, as it
// does for both callers.
void MapView::drawTrig(int column, int row) {
  const EditorState& s = ctx_.state;
  const int trig = ctx_.doc().trigCell(s.scrollX + column, s.scrollY + row);
  if (trig == 0 || !ctx_.document.trigMapOn() || s.hideTrigs) return;
  const MapViewCells view = cells();
  image_.drawText(view.width * column, view.height * row, std::to_string(trig));
}

void MapView::drawGrid(int column, int row) {
  const MapViewCells view = cells();
  const int px = view.width * column, py = view.height * row;
  if (ctx_.state.charGrid) {
    const int charSize = view.width / ctx_.doc().tileWidth;  // at the view's zoom
    // Starts one character in, leaving the cell's own edge to the tile lines. A 64-pixel cell of 4
    // characters gets dotted lines at 16, 32 and 48.
    for (int x = charSize; x < view.width; x += charSize)
      for (int y = 0; y < view.height; ++y) image_.setPixel(px + x, py + y, kCharGridDots[y & 1]);
    for (int y = charSize; y < view.height; y += charSize)
      for (int x = 0; x < view.width; ++x) image_.setPixel(px + x, py + y, kCharGridDots[x & 1]);
  }
  // The grid lines along the cell's top and left edges; together they make the whole grid.
  if (!ctx_.state.showGrid) return;
  image_.line(px, py, px + view.width - 1, py, kGridLine);
  image_.line(px, py, px, py + view.height - 1, kGridLine);
}

void MapView::drawMarks(PixelBox redrawn) {
  // A mark is drawn again where it crosses the redrawn cells or a mark drawn again before it, which
  // covered what it lies over; the other marks still lie unchanged on unchanged pixels.
  const auto markOver = [&redrawn](PixelBox box, const auto& draw) {
    // Skipping is sound only because `redrawn` grows with each mark: if the hover frame is drawn
    // again, an area frame crossing it is too, even where it misses the changed cells.
    if (!box.crosses(redrawn)) return;
    draw();
    redrawn = redrawn.joined(box);
  };
  const EditorState& s = ctx_.state;
  const MapViewCells view = cells();
  const gui::Point cellSize{view.width, view.height};
  if (hover_.shown && s.brushState != BrushState::Painting)
    markOver(brushMarksBox(hover_.cell, cellSize, s.brushState, brush_),
             [&] { drawBrushMarks(image_, hover_.cell, cellSize, s.brushState, brush_); });
  if (hover_.shown && s.brushState == BrushState::Painting) {
    // The outer outline lies one pixel into the cells to the right and below.
    const int x = view.width * hover_.cell.x, y = view.height * hover_.cell.y;
    // For a 64-pixel cell the box is 65 pixels each way. Without the extra pixel, a redrawn
    // neighbour could wipe the frame's edge without the frame being drawn again.
    markOver(PixelBox::sized(x, y, view.width + 1, view.height + 1), [&] {
      const gfx::Rgb frame = s.editTrigs ? kEditTrigsFrame : kEditMapFrame;
      image_.outlineRect(x, y, view.width + 1, view.height + 1, frame);
      // Lies directly inside the first outline, on the right at pixel 63 beside 64, which makes
      // the frame two pixels thick.
      image_.outlineRect(x + 1, y + 1, view.width - 1, view.height - 1, frame);
    });
  }
  // Over the hover frame, so that the corner being dragged shows.
  if (s.selectedArea)
    markOver(areaFrameBox(*s.selectedArea, {s.scrollX, s.scrollY}, cellSize),
             [&] { drawAreaFrame(image_, *s.selectedArea, {s.scrollX, s.scrollY}, cellSize); });
}

// Marks go on before the image is shown, so the gadget never gets a picture without them.
void MapView::finish(PixelBox redrawn) {
  const EditorState& s = ctx_.state;
  drawMarks(redrawn);
  ctx_.showImage(id::kMapImage, image_);
  // The readout changes only with the scroll position; a paint leaves it alone.
  if (const gui::Point scroll{s.scrollX, s.scrollY}; scroll != coordsShown_) {
    ctx_.setText(id::kMapCoords, "Map coords:" + std::to_string(scroll.x) + "," + std::to_string(scroll.y));
    coordsShown_ = scroll;
  }
}

void MapView::redraw() {
  const EditorState& s = ctx_.state;
  if (image_.width() != s.mapViewWidth || image_.height() != s.mapViewHeight)
    image_ = gfx::Image(s.mapViewWidth, s.mapViewHeight);
  const MapViewCells view = cells();
  // The number of cells varies with zoom and tile size, so the record is sized anew before
  // drawCell() writes to it.
  drawnCells_.assign(static_cast<size_t>(view.columns) * view.rows, DrawnCell{});
  for (int r = 0; r < view.rows; ++r)
    for (int c = 0; c < view.columns; ++c) drawCell(c, r);
  // The box is the whole picture, so every mark that crosses the picture is drawn.
  finish(PixelBox::sized(0, 0, image_.width(), image_.height()));
  drawn_ = current();
}

void MapView::show(const ChangedParts& changed) {
  // Has to come first: drawnCells_ is laid out for the columns of the last drawing, and another
  // scroll position or zoom would compare the wrong cells.
  if (drawn_ != current()) return redraw();
  const ProjectData& p = ctx_.doc();
  const MapViewCells view = cells();
  PixelBox redrawn;
  for (int r = 0; r < view.rows; ++r)
    for (int c = 0; c < view.columns; ++c) {
      const int x = ctx_.state.scrollX + c, y = ctx_.state.scrollY + r;
      if (!p.containsCell(x, y)) continue;
      const int index = y * p.mapWidth + x;
      const int tile = p.mapCell(x, y);
      // Goes from the widest change to the narrowest: another tile, trigger byte or screen cell
      // repaints the cell, a changed tile matters only if it is defined, and changed characters
      // alone repaint just themselves.
      if (drawnCells_[r * view.columns + c] != cellNow(c, r) || changed.screenCellChanged(index)) drawCell(c, r);
      else if (!p.isDefinedTile(tile) || !changed.tileChanged(tile)) continue;
      else if (changed.onlyCharsChanged(index)) drawChangedChars(c, r, changed);
      else drawCell(c, r);
      redrawn = redrawn.joined(cellBox(c, r, view));
    }
  // If no cell was drawn, the image is not shown again.
  if (!redrawn.empty()) finish(redrawn);
}

void MapView::followState() {
  if (drawn_ != current()) redraw();
}

void MapView::trackPointer() {
  const auto pointer = ctx_.pointerIn(id::kMapImage);
  lastPointer_ = pointer.value_or(gui::Point{-1, -1});
  // The bottom bound reaches two pixels past the image, into its border; where the last row ends
  // at the image's edge, such a cell is the row below it, which frames nothing and which map
  // clicks ignore.
  const MapViewCells view = cells();
  // After a zoom the same view cell may lie under the pointer, but another map cell does.
  const gui::Point cellSize{view.width, view.height};
  const bool rezoomed = cellSize != hoverCellSize_;
  hoverCellSize_ = cellSize;
  // trackHover() stands before the `||` so that it runs, and updates the hover, even when the zoom
  // alone forces a redraw.
  const bool moved = trackHover(hover_, pointer, {image_.width() - 1, image_.height() + 1}, cellSize,
                                {view.columns, view.rows}, kHoverGone) ||
                     rezoomed;
  // Comes before the early return, because a resting pointer is just the one that has not moved to
  // another cell.
  followRest(pointer);
  if (!moved) return;
  redraw();
  if (hover_.shown) showPointerReadout();
}

void MapView::followRest(std::optional<gui::Point> pointer) {
  // Over an open menu the pointer points at the menu; the pass after it, at where the menu was.
  if (ctx_.ui.menuOpen()) return previousPointer_.reset();
  // Takes two passes in a row at the same pixel. The resting cell is kept when the pointer moves
  // on or leaves, until it rests on another.
  if (pointer && pointer == previousPointer_)
    if (const auto cell = hoveredMapCell()) restingCell_ = cell;
  previousPointer_ = pointer;
}

void MapView::showPointerReadout() const {
  const MapViewCells view = cells();
  ctx_.setText(id::kMousePosition, "Mouse position: " +
                                       std::to_string(lastPointer_.x / view.width + ctx_.state.scrollX) + "," +
                                       std::to_string(lastPointer_.y / view.height + ctx_.state.scrollY));
}

// Checks only the view's bounds, so the cell may lie beyond the map's edge.
std::optional<gui::Point> MapView::hoveredMapCell() const {
  const gui::Point cell = hover_.cell;
  const MapViewCells view = cells();
  if (cell.x < 0 || cell.x >= view.columns || cell.y < 0 || cell.y >= view.rows) return std::nullopt;
  return gui::Point{ctx_.state.scrollX + cell.x, ctx_.state.scrollY + cell.y};
}

// The scroll position plays no part, as it moves by whole map cells. With 64-pixel cells of 4
// characters, x = 100 is 36 pixels into its cell, so character column 2.
std::optional<gui::Point> MapView::charUnderPointer() const {
  const auto pointer = ctx_.pointerIn(id::kMapImage);
  if (!pointer || pointer->x < 0 || pointer->y < 0) return std::nullopt;
  const MapViewCells view = cells();
  const int charWidth = view.width / ctx_.doc().tileWidth, charHeight = view.height / ctx_.doc().tileHeight;
  return gui::Point{pointer->x % view.width / charWidth, pointer->y % view.height / charHeight};
}

// Measures the pointer afresh instead of using the hover, and leaves out the border pixels below
// the image that trackPointer() accepts.
std::optional<gui::Point> MapView::mapCellUnderPointer() const {
  const auto pointer = ctx_.pointerIn(id::kMapImage);
  if (!pointer || pointer->x < 0 || pointer->y < 0 || pointer->x >= image_.width() ||
      pointer->y >= image_.height())
    return std::nullopt;
  const MapViewCells view = cells();
  return gui::Point{ctx_.state.scrollX + pointer->x / view.width, ctx_.state.scrollY + pointer->y / view.height};
}

}  // namespace editor
