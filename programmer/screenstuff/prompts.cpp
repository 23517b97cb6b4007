#include "programmer/screenstuff/prompts.h"

#include <algorithm>
#include <limits>

#include "programmer/screenstuff/attributes.h"
#include "programmer/screenstuff/typed_reply.h"

namespace winkelvor {
namespace {

// The values a number prompt takes, and what it says of a number outside them.
struct NumberRange {
  int least;
  int most;
  const char* refusal;
};

constexpr NumberRange kAnyInteger{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                  "Out of range: at most 7FFFFFFF (D2147483647). Again please."};
constexpr NumberRange kByte{0, 0xFF, "Out of range: the register takes a byte, 0 to FF (D0 to D255). Again please."};

std::size_t characterCount(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A reply longer than the limit is refused whole rather than cut: the part that was kept (a
// shorter file name, a number without its last digits) is not what was typed.
std::string askLine(Screen& screen, std::string_view prompt) {
  for (;;) {
    screen.console().discardInput();
    screen.ShowPrompt(prompt, ATTR_TEXT);
    std::string reply = screen.ReadReply(kReplyLimit + 1);
    if (characterCount(reply) <= kReplyLimit) return reply;
    screen.ShowMessage("Too long: at most 255 characters. Again please.", ATTR_WARNING);
  }
}

// Asks until the reply is empty (nothing) or a whole number in the range: a typing error such as
// 2OOOO must not pass as the number before it, nor -1 at the status prompt as FF.
std::optional<int> askNumber(Screen& screen, std::string_view prompt, const NumberRange& range) {
  for (;;) {
    screen.MessageLine = askLine(screen, prompt);
    if (screen.MessageLine.empty()) return std::nullopt;
    const std::optional<int> value = readAddressReply(screen.MessageLine);
    if (value && *value >= range.least && *value <= range.most) return value;
    if (value || isAddressReplyNumber(screen.MessageLine))
      screen.ShowMessage(range.refusal, ATTR_WARNING);
    else
      screen.ShowMessage("Not a number: hexadecimal digits, or D and decimal digits. Again please.", ATTR_WARNING);
  }
}

}  // namespace

int AskAddress(Screen& screen) { return askNumber(screen, "Address Hex (D)[00000000H] : ", kAnyInteger).value_or(0); }

int AskSize(Screen& screen, int defaultSize) {
  char prompt[64];
  std::snprintf(prompt, sizeof prompt, "Size Hex (D)[%08xH] : ", static_cast<unsigned>(defaultSize));
  return askNumber(screen, prompt, kAnyInteger).value_or(defaultSize);
}

void AskFileName(Screen& screen, std::string& fileName) { fileName = askLine(screen, "Filename : "); }

bool AskYesNo(Screen& screen, std::string_view question) {
  screen.MessageLine = askLine(screen, question);
  // The first character is taken as it is: a reply with a leading space counts as no.
  return !screen.MessageLine.empty() && (screen.MessageLine[0] == 'y' || screen.MessageLine[0] == 'Y');
}

int AskStatusValue(Screen& screen) {
  return askNumber(screen, "Value for the status register (D)[] or just ENTER to READ : ", kByte).value_or(STATUS_READ);
}

}  // namespace winkelvor
