#include "editor/ui/views/area_frame.h"

#include <algorithm>

#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr int kDash = 4;
constexpr gfx::Rgb kDashColours[2] = {gfx::rgb(0, 0, 0), gfx::rgb(255, 255, 255)};

// The dashes lie at fixed pixels of the view, so a cell's frame looks the same wherever it is.
gfx::Rgb dashAt(int along) { return kDashColours[(along / kDash) % 2]; }

// The frame's lines are 2 pixels thick, drawn a dash at a time; only the part inside the view is
// walked, since a rectangle can be far larger than the view.
void across(gfx::Image& view, int x0, int x1, int y) {
  for (int x = std::max(x0, 0), end = std::min(x1, view.width() - 1); x <= end;) {
    const int stop = std::min(end, (x / kDash + 1) * kDash - 1);
    view.fillRect(x, y, stop - x + 1, 2, dashAt(x));
    x = stop + 1;
  }
}

void down(gfx::Image& view, int x, int y0, int y1) {
  for (int y = std::max(y0, 0), end = std::min(y1, view.height() - 1); y <= end;) {
    const int stop = std::min(end, (y / kDash + 1) * kDash - 1);
    view.fillRect(x, y, 2, stop - y + 1, dashAt(y));
    y = stop + 1;
  }
}

}  // namespace

void drawAreaFrame(gfx::Image& view, const MapArea& area, gui::Point scroll) {
  const int x0 = kMapCellSize * (area.left - scroll.x), y0 = kMapCellSize * (area.top - scroll.y);
  const int x1 = x0 + kMapCellSize * area.width - 1, y1 = y0 + kMapCellSize * area.height - 1;
  across(view, x0, x1, y0);
  across(view, x0, x1, y1 - 1);
  down(view, x0, y0, y1);
  down(view, x1 - 1, y0, y1);
}

}  // namespace editor
