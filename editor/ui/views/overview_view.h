#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "editor/ui/views/changed_parts.h"
#include "editor/ui/views/overview_scale.h"
#include "editor/ui/views/view_context.h"

namespace editor {

// The picture of the "Map Overview" window: the whole map at one pixel per character, in the
// average colour of the character's pixels (enlarged or reduced by a whole factor to fit, a
// reduced pixel averaging the characters it covers), and the map view's rectangle over it.
// While the window is closed it draws nothing.
class OverviewView {
 public:
  static constexpr int kSide = 512;  // the picture is kSide x kSide pixels
  static constexpr int kMostZoom = 8;  // a character's own size: larger shows nothing more

  explicit OverviewView(const ViewContext& context);

  // Shows in `window` from now on, redrawn; 0 when the window closes.
  void showIn(gui::WindowId window);
  void redraw();
  void show(const ChangedParts& changed);
  // Moves the rectangle when the scroll position differs from the one drawn.
  void followState();

  // The map cell (in tiles) shown at a pixel of the picture, or none off the map.
  std::optional<gui::Point> mapCellAt(gui::Point pixel) const;
  const OverviewScale& scale() const { return scale_; }
  const gfx::Image& image() const { return image_; }

 private:
  // The average colour of character n shown with the attribute, worked out once after a change.
  gfx::Rgb charColour(int n, int attribute);
  gfx::Rgb charCellColour(int column, int row);
  void drawBlock(int across, int down);
  // Adds the blocks of the picture that map cell (x, y) shows in, each once.
  void markMapCell(std::vector<int>& blocks, int x, int y);
  // Puts the map's own pixels back into the shown picture over a rectangle.
  void uncover(int x, int y, int width, int height);
  void finish();

  const ViewContext& ctx_;
  gui::WindowId window_ = 0;
  // Per character and attribute (its low four bits, all that shows).
  std::array<gfx::Rgb, 256 * 16> charColour_{};
  std::bitset<256 * 16> averaged_;
  OverviewScale scale_;
  // Blocks already taken for the change being shown; all false between changes.
  std::vector<bool> marked_;
  gfx::Image map_;    // the map's pixels
  gfx::Image image_;  // what is shown: the map's pixels and the rectangle
  std::optional<gui::Rect> frame_;  // the rectangle as drawn
  gui::Point drawnScroll_{-1, -1};
};

}  // namespace editor
