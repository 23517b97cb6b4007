/*
 * Chooses between batch mode and the window and turns the way either ends into an exit status. The
 * toolkit is made only once the arguments are dealt with, so batch mode, its help and refused
 * options get by without one.
 */
#include "converters/common/converter_main.h"

#include <cstdlib>
#include <iostream>

#include "converters/common/batch.h"
#include "converters/common/converter_window.h"

namespace converters {

int converterMain(const ConverterProgram& program, const std::string& aboutUrl, const std::vector<std::string>& args,
                  const std::function<std::unique_ptr<gui::Toolkit>()>& makeToolkit) {
  if (wantsBatch(args)) return runBatch(program, args, std::cout, std::cerr);
  // The window takes no options: ones meant for batch mode must not be silently dropped.
  if (!args.empty()) {
    std::cerr << program.name << ": " << args.front() << " is an option of batch mode; use --batch SOURCE.bmp (see '"
              << program.name << " --help')\n";
    return kBatchBadOption;
  }
  // Declared before the window, which keeps a reference to it, so that the window is destroyed
  // first.
  std::unique_ptr<gui::Toolkit> toolkit = makeToolkit();
  ConverterWindow window(*toolkit, program, aboutUrl);
  switch (window.run()) {
    case ConverterWindow::Ending::Closed:
      return EXIT_SUCCESS;
    case ConverterWindow::Ending::Quit:
      return EXIT_FAILURE;
    case ConverterWindow::Ending::NoWindow:
      std::cerr << program.name << ": cannot open the window\n";
      return EXIT_FAILURE;
  }
  return EXIT_FAILURE;
}

}  // namespace converters
