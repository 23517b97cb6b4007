#include "editor/ui/views/area_frame.h"

#include <algorithm>

#include "editor/ui/main_layout.h"

namespace editor {
namespace {

constexpr int kDash = 4;
constexpr gfx::Rgb kDashColours[2] = {gfx::rgb(0, 0, 0), gfx::rgb(255, 255, 255)};

// The dashes lie at fixed pixels of the view, so a cell's frame looks the same wherever it is.
gfx::Rgb dashAt(int along) { return kDashColours[(along / kDash) % 2]; }

// Only the part inside the view is walked: a rectangle can be far larger than the view.
void across(gfx::Image& view, int x0, int x1, int y) {
  for (int x = std::max(x0, 0); x <= std::min(x1, view.width() - 1); ++x) view.setPixel(x, y, dashAt(x));
}

void down(gfx::Image& view, int x, int y0, int y1) {
  for (int y = std::max(y0, 0); y <= std::min(y1, view.height() - 1); ++y) view.setPixel(x, y, dashAt(y));
}

}  // namespace

void drawAreaFrame(gfx::Image& view, const MapArea& area, gui::Point scroll) {
  const int x0 = kMapCellSize * (area.left - scroll.x), y0 = kMapCellSize * (area.top - scroll.y);
  const int x1 = x0 + kMapCellSize * area.width - 1, y1 = y0 + kMapCellSize * area.height - 1;
  for (int i = 0; i < 2; ++i) {
    across(view, x0, x1, y0 + i);
    across(view, x0, x1, y1 - i);
    down(view, x0 + i, y0, y1);
    down(view, x1 - i, y0, y1);
  }
}

}  // namespace editor
