/*
 * Sets the port lines for the input test, then shows the inputs about three times a second until
 * Escape or the end of input.
 */
#include "programmer/app/programmer.h"
#include "programmer/port/lines.h"
#include "programmer/screenstuff/attributes.h"

namespace winkelvor {
namespace {

constexpr int kSampleMs = 333;

}  // namespace

void Programmer::TestInputs() {
  session_.link().WriteLines(LINES_TEST);
  screen_.ShowMessage("Hit ESC to exit.", ATTR_TEXT);
  int key = 0;
  do {
    screen_.ShowMessage(FormatLine("INP : %02x", session_.link().ReadInputs()), ATTR_GOOD);
    session_.link().clock().pauseMs(kSampleMs);  // for the eye: real time on simulated hardware too
    // Reads a key only when one waits, so sampling goes on without typing.
    if (screen_.console().keyWaiting()) key = screen_.console().readKey();
  } while (key != platform::keys::Escape && key != platform::keys::EndOfInput);
  screen_.ShowMessage("Test input END.", ATTR_TEXT);
}

}  // namespace winkelvor
