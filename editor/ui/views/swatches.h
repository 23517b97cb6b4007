#pragma once

#include "editor/ui/views/view_context.h"

namespace editor {

// The three swatches on page "Tile Editor" that show the shared colours: background,
// multicolour 0 and multicolour 1. They change only with the document's fields.
class Swatches {
 public:
  explicit Swatches(const ViewContext& context);

  void redraw();

  const gfx::Image& image(int n) const { return images_[n]; }

 private:
  const ViewContext& ctx_;
  gfx::Image images_[3];
};

}  // namespace editor
