#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "editor/ui/views/changed_parts.h"
#include "editor/ui/views/overview_scale.h"
#include "editor/ui/views/view_context.h"

namespace editor {

// Colours added up to give their average, rounded. The channels of a colour sit 21 bits apart in
// one word (`spread`), so that adding a colour is one addition; up to kMostInAWord colours fit a
// word before they are gathered into whole numbers (a row of a block holds at most 1024
// characters: a map 65535 cells wide).
struct ColourSum {
  static constexpr int kChannelBits = 21;
  static constexpr std::uint64_t kChannel = (std::uint64_t{1} << kChannelBits) - 1;
  static constexpr std::uint64_t kMostInAWord = kChannel / 255;  // colours one word can add up
  static constexpr std::uint64_t spread(gfx::Rgb c) {
    return static_cast<std::uint64_t>(gfx::red(c)) | static_cast<std::uint64_t>(gfx::green(c)) << kChannelBits |
           static_cast<std::uint64_t>(gfx::blue(c)) << 2 * kChannelBits;
  }

  long long red = 0, green = 0, blue = 0;
  void gather(std::uint64_t& row) {
    red += static_cast<long long>(row & kChannel);
    green += static_cast<long long>(row >> kChannelBits & kChannel);
    blue += static_cast<long long>(row >> 2 * kChannelBits & kChannel);
    row = 0;
  }
  gfx::Rgb average(long long count) const {
    auto part = [count](long long sum) { return static_cast<int>((2 * sum + count) / (2 * count)); };
    return gfx::rgb(part(red), part(green), part(blue));
  }
};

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
  // Works the whole picture out again.
  void redraw();
  // Shows the picture again, worked out anew only when the document no longer looks as drawn.
  void refresh();
  // Follows a change: only the blocks it touches, unless it changes how every block looks.
  void show(const ChangedParts& changed);
  // Moves the rectangle when the scroll position differs from the one drawn.
  void followState();

  // The map cell (in tiles) shown at a pixel of the picture, or none off the map.
  std::optional<gui::Point> mapCellAt(gui::Point pixel) const;
  const OverviewScale& scale() const { return scale_; }
  const gfx::Image& image() const { return image_; }

 private:
  // Everything besides the bytes that decides the picture: when it differs from the one drawn,
  // every block is drawn again.
  struct Look {
    int mapWidth, mapHeight, tileWidth, tileHeight, charCount, tileCount, background, multicolour0, multicolour1;
    bool hiResOnly;
    AttributeSource source;
    bool operator==(const Look&) const = default;
  };
  Look look() const;
  // The average colour of character n shown with the attribute, worked out once after a change.
  // Spread out as ColourSum adds it.
  std::uint64_t charColour(int n, int attribute) {
    const int key = (n & 255) * 16 + (attribute & 15);
    return averaged_[key] ? charColour_[key] : average(key);
  }
  std::uint64_t average(int key);
  // Adds the colours of row `row` of the map's characters, from column `from` up to `to`, to the
  // sums of their blocks, sums[0] holding the block of `from`.
  void addRow(int row, int from, int to, std::uint64_t* sums);
  // The block's colour in the map's pixels (and in the shown picture too, unless the caller
  // copies them over as a whole).
  void fillBlock(int across, int down, gfx::Rgb colour, bool shown);
  // The average of the characters of block (across, down) and of each block right of it up to
  // `last`, all in one row of blocks.
  void drawBlocks(int across, int last, int down, bool shown);
  // Adds the blocks of the picture that map cell (x, y) shows in, each once.
  void markMapCell(std::vector<int>& blocks, int x, int y);
  // Puts the map's own pixels back into the shown picture over a rectangle.
  void uncover(int x, int y, int width, int height);
  void finish();

  const ViewContext& ctx_;
  gui::WindowId window_ = 0;
  // Per character and attribute (its low four bits, all that shows).
  std::array<std::uint64_t, 256 * 16> charColour_{};
  std::array<bool, 256 * 16> averaged_{};
  OverviewScale scale_;
  // Blocks already taken for the change being shown; all false between changes.
  std::vector<bool> marked_;
  gfx::Image map_;    // the map's pixels
  gfx::Image image_;  // what is shown: the map's pixels and the rectangle
  std::optional<Look> drawnLook_;
  std::optional<gui::Rect> frame_;  // the rectangle as drawn
  gui::Point drawnScroll_{-1, -1};
};

}  // namespace editor
