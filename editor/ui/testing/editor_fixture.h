#pragma once

#include <gtest/gtest.h>

#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/map_editing.h"
#include "editor/ui/stroke_painter.h"
#include "platform/gui/fake_toolkit.h"

namespace editor::testing {

// A started editor on the fake toolkit, with helpers to act as the user.
class EditorFixture : public ::testing::Test {
 protected:
  gui::FakeToolkit ui;
  Editor editor{ui};
  gui::WindowId window = 0;

  void SetUp() override {
    ASSERT_TRUE(editor.start());
    window = editor.window();
  }

  const gui::FakeToolkit::Gadget& gadget(int id) const { return ui.gadget(window, id); }
  // Runs one loop pass after queuing an event (if any); returns what the pass returned.
  bool pass() { return editor.loopPass(); }
  bool click(int id, gui::Click click = gui::Click::Change) {
    ui.queueEvent({gui::EventKind::Gadget, window, id, click});
    return pass();
  }
  bool menu(int id) {
    ui.queueEvent({gui::EventKind::Menu, window, id});
    return pass();
  }
  // Places the pointer on pixel (x, y) of the map image and lets the loop notice it.
  void pointAtMap(int x, int y) {
    ui.movePointerTo(window, id::kMapImage, {x, y});
    pass();
  }
  int mapShows() const { return gadget(id::kMapImage).showCount; }
};

}  // namespace editor::testing
