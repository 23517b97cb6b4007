/*
 * Asks the user for values on the message line of the screen. The prompts share askLine, which
 * drops waiting keys before it shows the text, so that an earlier key press can't answer a new
 * question. Number prompts go through askNumber, which reports an empty reply as no value and
 * leaves its meaning to the caller.
 */
#include "programmer/screenstuff/prompts.h"

#include "programmer/screenstuff/attributes.h"
#include "programmer/screenstuff/typed_reply.h"

namespace winkelvor {
namespace {

std::string askLine(Screen& screen, std::string_view prompt) {
  screen.console().discardInput();
  screen.ShowPrompt(prompt, ATTR_TEXT);
  return screen.console().readLine(kReplyLimit);
}

// Asks until the reply is empty (nothing) or a whole number: a typing error such as 2OOOO must
// not pass as the number before it.
std::optional<int> askNumber(Screen& screen, std::string_view prompt) {
  for (;;) {
    screen.MessageLine = askLine(screen, prompt);
    if (screen.MessageLine.empty()) return std::nullopt;
    // This tests whether there is a value, not whether it is nonzero, so a typed 0 is accepted.
    if (const std::optional<int> value = readAddressReply(screen.MessageLine)) return value;
    screen.ShowMessage("Not a number: hexadecimal digits, or D and decimal digits. Again please.", ATTR_WARNING);
  }
}

}  // namespace

int AskAddress(Screen& screen) { return askNumber(screen, "Address Hex (D)[00000000H] : ").value_or(0); }

int AskSize(Screen& screen, int defaultSize) {
  char prompt[64];
  std::snprintf(prompt, sizeof prompt, "Size Hex (D)[%08xH] : ", static_cast<unsigned>(defaultSize));
  return askNumber(screen, prompt).value_or(defaultSize);
}

void AskFileName(Screen& screen, std::string& fileName) { fileName = askLine(screen, "Filename : "); }

bool AskYesNo(Screen& screen, std::string_view question) {
  screen.MessageLine = askLine(screen, question);
  // The first character is taken as it is: a reply with a leading space counts as no.
  return !screen.MessageLine.empty() && (screen.MessageLine[0] == 'y' || screen.MessageLine[0] == 'Y');
}

int AskStatusValue(Screen& screen) {
  const std::optional<int> value = askNumber(screen, "Value for the status register (D)[] or just ENTER to READ : ");
  // The mask keeps a typed value within 0 to 255, so a typed -1 becomes 255 and can't be confused
  // with STATUS_READ.
  return value ? (*value & 0xFF) : STATUS_READ;
}

}  // namespace winkelvor
