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

}  // namespace

int AskAddress(Screen& screen) {
  screen.MessageLine = askLine(screen, "Address Hex (D)[00000000H] : ");
  if (screen.MessageLine.empty()) return 0;
  return readAddressReply(screen.MessageLine).value_or(UNREADABLE_ADDRESS);
}

int AskSize(Screen& screen, int defaultSize) {
  char prompt[64];
  std::snprintf(prompt, sizeof prompt, "Size Hex (D)[%08xH] : ", static_cast<unsigned>(defaultSize));
  screen.MessageLine = askLine(screen, prompt);
  if (screen.MessageLine.empty()) return defaultSize;
  return readAddressReply(screen.MessageLine).value_or(0);
}

void AskFileName(Screen& screen, std::string& fileName) { fileName = askLine(screen, "Filename : "); }

bool AskYesNo(Screen& screen, std::string_view question) {
  screen.MessageLine = askLine(screen, question);
  return !screen.MessageLine.empty() && (screen.MessageLine[0] == 'y' || screen.MessageLine[0] == 'Y');
}

int AskStatusValue(Screen& screen) {
  screen.MessageLine = askLine(screen, "Value for the status register (D)[] or just ENTER to READ : ");
  if (screen.MessageLine.empty()) return STATUS_READ;
  const std::optional<int> value = readAddressReply(screen.MessageLine);
  return value ? (*value & 0xFF) : STATUS_READ;
}

}  // namespace winkelvor
