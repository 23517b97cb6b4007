#pragma once

#include <optional>

#include "editor/ui/views/changed_parts.h"
#include "editor/ui/views/usage_counts.h"
#include "editor/ui/views/view_context.h"

namespace editor {

// The character set view's hover: the cell under the pointer, whether the pointer is over the
// view in this pass, whether the view was last drawn with the frame, and for which cell.
struct CharsetHover {
  gui::Point cell{0, 0};
  bool valid = false;
  bool shown = false;
  std::optional<gui::Point> lastDrawn;
};

// The character set on page "Tile Editor": all 256 characters at double size in a 16 x 16 grid,
// the selected one framed, the hovered one outlined; and the readouts of the selected character
// and of the character count. A defined character that no tile in use uses is marked. Where
// colours do not belong to characters, they show in the colour being placed.
class CharsetView {
 public:
  CharsetView(const ViewContext& context, const UsageCounts& usage);

  void redraw();
  void show(const ChangedParts& changed);
  // Redraws when the selected character or the colour being placed differ from the last drawing.
  void followState();
  // Follows the pointer while `onPage` (the view's page is shown); redraws when the hovered cell
  // changes or the frame has to go.
  void trackPointer(bool onPage);
  void showCharCount();

  // The character under the hover, defined or not.
  int hoveredChar() const { return hover_.cell.y * 16 + hover_.cell.x; }
  const CharsetHover& hover() const { return hover_; }
  const gfx::Image& image() const { return image_; }

 private:
  void drawCell(int n);
  void finish();
  // The colour being placed where the characters show in it, else -1.
  int paintShown() const;
  bool drawnAsNow() const;

  const ViewContext& ctx_;
  const UsageCounts& usage_;
  gfx::Image image_;
  CharsetHover hover_;
  std::optional<int> drawnChar_;
  int drawnPaint_ = -1;
};

}  // namespace editor
