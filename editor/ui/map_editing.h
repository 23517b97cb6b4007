#pragma once

#include "editor/ui/editor_state.h"
#include "editor/operations/painting.h"
#include "editor/ui/window_context.h"
#include "editor/ui/selection.h"
#include "editor/ui/stroke_painter.h"
#include "editor/ui/views/views.h"

namespace editor {

// Editing on page "Map Editor": painting and picking tiles or trigger bytes, choosing between map
// and trigger editing, capturing and stamping the brush, and the map view's scroll position.
class MapEditing {
 public:
  MapEditing(WindowContext& context, Views& views, Brush& brush, StrokePainter& painter, Selection& selection)
      : c_(context), views_(views), brush_(brush), painter_(painter), selection_(selection) {}

  // Scrolled to the top left, nothing selected, painting with tiles, the map's size shown.
  void resetMapView();
  void leftClick();
  void rightClick();
  // Alt and a left click or drag: where colours belong to the screen, the cells passed take the
  // colour being placed and keep their tiles.
  void recolourClick();
  // One paint step of a click or a drag: a map cell, trigger byte or brush stamp at map
  // coordinates.
  void paintCell(int x, int y);
  void selectEditMap();
  void selectEditTrigs();
  void scroll(int dx, int dy);
  // Scrolls the map view to show map cell (x, y) at its top left, kept to the scroll range.
  void scrollTo(int x, int y);
  // Scrolls so that map cell (x, y) is in the middle of the view, kept to the scroll range.
  void centreOn(int x, int y);
  // Zooms the map view in or out by `steps` within 1x to 4x, keeping the map cell in the
  // view's middle there, or the one at `pixel` of the view.
  void zoomBy(int steps);
  void zoomAround(int steps, gui::Point pixel);
  // The mouse wheel over the map view: scrolls a cell a notch, sideways with Shift; with Ctrl
  // zooms around the pointer.
  void turnWheel(int steps, bool shift, bool ctrl);

  // The brush: two corner clicks capture it, single clicks stamp it while "Use Brush" is on.
  void makeBrush();
  void brushClick(int x, int y);
  // Pasted cells become the brush, stamped as a captured one is.
  void useAsBrush(const Brush& cells);
  // "Use Brush" ticked or cleared.
  void setUseBrush(bool on);
  // A brush being made or stamped stops, "Use Brush" cleared; the captured brush stays.
  void cancelBrush();
  void toggleIncludeTrigsInBrush();
  // Painting again with no brush: the map's tiles were cut anew (another tile size or colour
  // source), and a brush holds the tile numbers of the old cut.
  void endBrushWithoutBrush();

 private:
  void startStamping();

  WindowContext& c_;
  Views& views_;
  Brush& brush_;
  StrokePainter& painter_;
  Selection& selection_;
  // The scroll position when the brush's first corner was set, where the view goes back to.
  int cornerScrollX_ = 0, cornerScrollY_ = 0;
};

}  // namespace editor
