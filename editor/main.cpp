// mosaiker: the tile map editor on the Qt toolkit.
#include "editor/ui/editor.h"
#include "platform/gui/qt_toolkit.h"
#include "platform/version/version.h"

int main(int argc, char** argv) {
  if (platform::printVersionIfAsked("mosaiker", argc, argv)) return 0;
  gui::QtToolkit toolkit(argc, argv);
  editor::Editor editor(toolkit);
  if (editor.start()) editor.run();
  return 0;
}
