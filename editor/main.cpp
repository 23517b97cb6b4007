// mosaiker: the tile map editor on the Qt toolkit, or its batch mode without any display.
#include <iostream>
#include <string>
#include <vector>

#include "editor/batch/batch_run.h"
#include "editor/ui/editor.h"
#include "platform/gui/qt_toolkit.h"
#include "platform/version/version.h"

int main(int argc, char** argv) {
  if (platform::printVersionIfAsked("mosaiker", argc, argv)) return 0;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--batch" || args[0] == "--help")) return editor::batchMain(args, std::cout, std::cerr);
  gui::QtToolkit toolkit(argc, argv);
  editor::Editor editor(toolkit);
  if (editor.start()) editor.run();
  return 0;
}
