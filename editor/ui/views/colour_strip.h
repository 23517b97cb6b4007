#pragma once

#include <optional>

#include "editor/ui/views/changed_parts.h"
#include "editor/ui/views/view_context.h"

namespace editor {

// A colour strip: the eight colours over the row a character's colour can take, with the colour
// the character editor shows (the selected character's own, or the one being placed where
// colours belong to tile or screen cells) marked while it is the paint source. The one on page
// "Tile Editor" is always there; the map page's shows only while colours belong to tile or screen
// cells, and marks the colour being placed.
class ColourStrip {
 public:
  // `cell`: one colour's pixels across and down.
  ColourStrip(const ViewContext& context, int gadget, gui::Point cell, bool forCellColours);

  void redraw();
  void show(const ChangedParts& changed);
  // Redraws when the marked colour or the paint source differ from the last drawing.
  void followState();
  // The attribute under a pointer on the strip, or none off its colours.
  std::optional<int> attributeAt(std::optional<gui::Point> pointer) const;

  const gfx::Image& image() const { return image_; }

 private:
  struct Drawn {
    int attribute, colourSource;
    AttributeSource source;
    bool operator==(const Drawn&) const = default;
  };
  Drawn current() const {
    return {ctx_.doc().charAttribute(ctx_.state.selectedChar, ctx_.state.paintAttribute), ctx_.state.colourSource,
            ctx_.doc().attributeSource};
  }

  const ViewContext& ctx_;
  int gadget_;
  gui::Point cell_;
  bool forCellColours_;
  gfx::Image image_;
  std::optional<Drawn> drawn_;
};

}  // namespace editor
