#pragma once

#include <optional>

#include "editor/ui/views/changed_parts.h"
#include "editor/ui/views/view_context.h"

namespace editor {

// The colour strip on page "Tile Editor": the eight colours over the row a character's colour
// can take, with the colour the character editor shows (the selected character's own, or the one
// being placed where colours belong to tile or screen cells) marked while it is the paint source.
class ColourStrip {
 public:
  explicit ColourStrip(const ViewContext& context);

  void redraw();
  void show(const ChangedParts& changed);
  // Redraws when the marked colour or the paint source differ from the last drawing.
  void followState();

  const gfx::Image& image() const { return image_; }

 private:
  struct Drawn {
    int attribute, colourSource;
    bool operator==(const Drawn&) const = default;
  };
  Drawn current() const {
    return {ctx_.doc().charAttribute(ctx_.state.selectedChar, ctx_.state.paintAttribute), ctx_.state.colourSource};
  }

  const ViewContext& ctx_;
  gfx::Image image_;
  std::optional<Drawn> drawn_;
};

}  // namespace editor
