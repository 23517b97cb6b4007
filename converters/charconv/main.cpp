/*
 * Deals with a version request first, then hands the charconv description, the arguments without
 * the program name and a toolkit factory to the shared main, which calls the factory only for the
 * window.
 */
#include "converters/charconv/charconv_program.h"
#include "converters/common/converter_main.h"
#include "platform/gui/qt_toolkit.h"
#include "platform/version/version.h"

namespace {

// The web page the "About" link opens.
constexpr const char* kAboutUrl = "https://vintrix.example/converters/charconv";

}  // namespace

int main(int argc, char** argv) {
  if (platform::printVersionIfAsked("charconv", argc, argv)) return 0;
  return converters::converterMain(converters::charconvProgram(), kAboutUrl, {argv + 1, argv + argc},
                                   [&] { return std::make_unique<gui::QtToolkit>(argc, argv); });
}
