// mosaiker: the tile map editor on the Qt toolkit. `mosaiker FILE.msk` opens that project.
#include "editor/ui/editor.h"
#include "platform/gui/qt_toolkit.h"

int main(int argc, char** argv) {
  gui::QtToolkit toolkit(argc, argv);  // takes Qt's own options out of argv
  editor::Editor editor(toolkit);
  if (!editor.start()) return 0;
  if (argc > 1) editor.openProjectFile(argv[1]);
  editor.run();
  return 0;
}
