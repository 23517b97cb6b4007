#include "editor/ui/views/area_frame.h"

#include <algorithm>
#include <vector>


namespace editor {
namespace {

constexpr int kDash = 4;
constexpr gfx::Rgb kDashColours[2] = {gfx::rgb(0, 0, 0), gfx::rgb(255, 255, 255)};

// The dashes lie at fixed pixels of the view, so a cell's frame looks the same wherever it is.
gfx::Rgb dashAt(int along) { return kDashColours[(along / kDash) % 2]; }

// The frame's lines are 2 pixels thick; only the part inside the view is drawn, since a
// rectangle can be far larger than the view.
void across(gfx::Image& view, int x0, int x1, int y) {
  // The view's whole width of dashes, made once: a line across is two rows copied from it.
  // It grows with the widest view seen.
  static std::vector<gfx::Rgb> dashes;
  for (int x = static_cast<int>(dashes.size()); x < view.width(); ++x) dashes.push_back(dashAt(x));
  const int first = std::max(x0, 0), last = std::min(x1, view.width() - 1);
  if (first > last) return;
  for (int row = y; row < y + 2; ++row) view.putRow(first, row, dashes.data() + first, last - first + 1);
}

void down(gfx::Image& view, int x, int y0, int y1) {
  for (int y = std::max(y0, 0), end = std::min(y1, view.height() - 1); y <= end;) {
    const int stop = std::min(end, (y / kDash + 1) * kDash - 1);
    view.fillRect(x, y, 2, stop - y + 1, dashAt(y));
    y = stop + 1;
  }
}

}  // namespace

void drawAreaFrame(gfx::Image& view, const MapArea& area, gui::Point scroll, gui::Point cellSize) {
  const PixelBox box = areaFrameBox(area, scroll, cellSize);
  const int x0 = box.left, y0 = box.top, x1 = box.right - 1, y1 = box.bottom - 1;
  across(view, x0, x1, y0);
  across(view, x0, x1, y1 - 1);
  down(view, x0, y0, y1);
  down(view, x1 - 1, y0, y1);
}

PixelBox areaFrameBox(const MapArea& area, gui::Point scroll, gui::Point cellSize) {
  return PixelBox::sized(cellSize.x * (area.left - scroll.x), cellSize.y * (area.top - scroll.y),
                         cellSize.x * area.width, cellSize.y * area.height);
}

}  // namespace editor
