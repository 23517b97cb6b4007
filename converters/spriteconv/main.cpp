/*
 * Starts the sprite converter: a version request is answered first and ends the program with
 * status 0, and anything else goes to the shared converterMain.
 */
#include "converters/common/converter_main.h"
#include "converters/spriteconv/spriteconv_program.h"
#include "platform/gui/qt_toolkit.h"
#include "platform/version/version.h"

namespace {

// The web page the "About" link opens.
constexpr const char* kAboutUrl = "https://vintrix.example/converters/spriteconv";

}  // namespace

int main(int argc, char** argv) {
  if (platform::printVersionIfAsked("spriteconv", argc, argv)) return 0;
  // The arguments leave out the program name, and the toolkit is handed over as a factory, so none
  // is built at this point.
  return converters::converterMain(converters::spriteconvProgram(), kAboutUrl, {argv + 1, argv + argc},
                                   [&] { return std::make_unique<gui::QtToolkit>(argc, argv); });
}
