// mosaiker: the tile map editor on the Qt toolkit.
#include "editor/ui/editor.h"
#include "platform/gui/qt_toolkit.h"

int main(int argc, char** argv) {
  gui::QtToolkit toolkit(argc, argv);
  editor::Editor editor(toolkit);
  if (editor.start()) editor.run();
  return 0;
}
