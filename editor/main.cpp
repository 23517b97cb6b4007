// mosaiker: the tile map editor on the Qt toolkit.
#include <cstdio>
#include <new>

#include "editor/ui/editor.h"
#include "platform/gui/qt_toolkit.h"

int main(int argc, char** argv) {
  try {
    gui::QtToolkit toolkit(argc, argv);
    editor::Editor editor(toolkit);
    if (editor.start()) editor.run();
  } catch (const std::bad_alloc&) {
    // The document's buffers are allocated once at start-up; without them there is no editor.
    std::fputs("mosaiker: not enough memory to start\n", stderr);
    return 1;
  }
  return 0;
}
