// mosaiker: the tile map editor on the Qt toolkit, or its batch mode without any display.
// `mosaiker FILE.msk` opens that project.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "editor/batch/batch_run.h"
#include "editor/ui/editor.h"
#include "platform/gui/qt_toolkit.h"
#include "platform/version/version.h"

namespace {

bool isOption(const std::string& arg) { return arg.rfind("--", 0) == 0; }

}  // namespace

int main(int argc, char** argv) {
  if (platform::printVersionIfAsked("mosaiker", argc, argv)) return 0;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--batch" || args[0] == "--help")) return editor::batchMain(args, std::cout, std::cerr);
  // The window takes only a project file: options meant for batch mode must not be silently dropped.
  if (const auto option = std::find_if(args.begin(), args.end(), isOption); option != args.end()) {
    std::cerr << "mosaiker: " << *option << " is an option of batch mode; use --batch (see 'mosaiker --help')\n";
    return 2;
  }
  gui::QtToolkit toolkit(argc, argv);  // takes Qt's own options out of argv
  editor::Editor editor(toolkit);
  if (!editor.start()) return 1;  // its message has been shown
  if (argc > 1) editor.openProjectFile(argv[1]);
  editor.run();
  return 0;
}
