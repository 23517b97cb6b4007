#pragma once

#include <functional>

#include "editor/ui/editor.h"
#include "editor/ui/map_editing.h"
#include "editor/ui/stroke_painter.h"
#include "platform/gui/qt_toolkit.h"
#include "platform/gui/testing/qt_waiting.h"

namespace editor::testing {

// The editor on the real Qt toolkit; the tests run it headless (QT_QPA_PLATFORM=offscreen).
struct QtEditor {
  // Runs loop passes until the window has done what the user asked.
  bool settleUntil(const std::function<bool()>& done) {
    return gui::testing::passUntil(done, [this] { editor.loopPass(); });
  }

  int argc = 1;
  char name[9] = "mosaiker";
  char* argv[2] = {name, nullptr};
  gui::QtToolkit qt{argc, argv};
  Editor editor{qt};
};

}  // namespace editor::testing
