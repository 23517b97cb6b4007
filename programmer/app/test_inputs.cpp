#include "programmer/app/programmer.h"
#include "programmer/port/lines.h"
#include "programmer/screenstuff/attributes.h"

namespace winkelvor {
namespace {

constexpr int kSampleMs = 333;

}  // namespace

void Programmer::TestInputs() {
  link_.WriteLines(LINES_TEST);
  screen_.ShowMessage("Hit ESC to exit.", ATTR_TEXT);
  int key = 0;
  do {
    screen_.ShowMessage(screen_.Format("INP : %02x", link_.ReadInputs()), ATTR_GOOD);
    link_.clock().waitMs(kSampleMs);
    if (screen_.console().keyWaiting()) key = screen_.console().readKey();
  } while (key != platform::keys::Escape && key != platform::keys::EndOfInput);
  screen_.ShowMessage("Test input END.", ATTR_TEXT);
}

}  // namespace winkelvor
