#pragma once

#include <optional>

#include "editor/ui/views/changed_parts.h"
#include "editor/ui/views/hover.h"
#include "editor/ui/views/view_context.h"

namespace editor {

// The character editor on page "Tile Editor": the selected character's 8 x 8 pixels at sixteen
// times their size (multicolour pixels twice as wide) in the attribute it is shown in, the grid
// and the hover frame.
class CharEditorView {
 public:
  explicit CharEditorView(const ViewContext& context);

  void redraw();
  void show(const ChangedParts& changed);
  // Redraws when the selected character or the attribute it is shown in differ from the last
  // drawing.
  void followState();
  // Follows the pointer; redraws when the hovered cell changes or the pointer leaves.
  void trackPointer();

  // The character's pixel under the pointer, or none off the view.
  std::optional<gui::Point> pixelUnderPointer() const;
  const HoverTracker& hover() const { return hover_; }
  const gfx::Image& image() const { return image_; }

 private:
  struct Drawn {
    int selectedChar, attribute;
    bool operator==(const Drawn&) const = default;
  };
  Drawn current() const;
  void drawRows(int first, int last);

  const ViewContext& ctx_;
  gfx::Image work_;  // the character 1:1
  gfx::Image image_;
  HoverTracker hover_;
  std::optional<Drawn> drawn_;
};

}  // namespace editor
