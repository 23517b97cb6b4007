#pragma once

#include <optional>
#include <string>

#include "editor/data/document.h"
#include "editor/ui/editor_state.h"
#include "platform/gfx/image.h"
#include "platform/gui/gui.h"

namespace editor {

// What every view reads and where it shows: the document, the editor's state and the window.
struct ViewContext {
  gui::Toolkit& ui;
  const gui::WindowId& window;  // the window opens after the views are made
  const Document& document;
  const EditorState& state;

  const ProjectData& doc() const { return document.data(); }
  void showImage(int gadget, const gfx::Image& image) const { ui.showImage(window, gadget, image); }
  void setText(int gadget, const std::string& text) const { ui.setText(window, gadget, text); }
  std::optional<gui::Point> pointerIn(int gadget) const { return ui.pointerIn(window, gadget); }
  // The colour being placed, as tiles without a map position show it: where colours belong to
  // the screen; -1 elsewhere, where it does not show there.
  int screenPaint() const {
    return doc().attributeSource == AttributeSource::ScreenCell ? state.paintAttribute : -1;
  }
};

}  // namespace editor
