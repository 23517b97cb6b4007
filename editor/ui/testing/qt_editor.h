#pragma once

#include "editor/ui/editor.h"
#include "platform/gui/qt_toolkit.h"

namespace editor::testing {

// The editor on the real Qt toolkit; the tests run it headless (QT_QPA_PLATFORM=offscreen).
struct QtEditor {
  int argc = 1;
  char name[9] = "mosaiker";
  char* argv[2] = {name, nullptr};
  gui::QtToolkit qt{argc, argv};
  Editor editor{qt};
};

}  // namespace editor::testing
