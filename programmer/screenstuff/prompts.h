#pragma once

#include <string>
#include <string_view>

#include "programmer/screenstuff/screen.h"

namespace winkelvor {

// Typed replies hold at most this many characters; a longer one is refused and asked again.
inline constexpr std::size_t kReplyLimit = Screen::kMessageLineSize - 1;
// What AskStatusValue returns for an empty reply: read the register.
inline constexpr int STATUS_READ = -1;

// Each prompt discards keys typed ahead, shows its text and reads one line. The number prompts
// refuse a reply that is not a whole number, or one out of their range, and ask again.
int AskAddress(Screen& screen);
// An empty reply gives the default.
int AskSize(Screen& screen, int defaultSize);
void AskFileName(Screen& screen, std::string& fileName);
bool AskYesNo(Screen& screen, std::string_view question);
// A byte, 0 to 255, or STATUS_READ for an empty reply.
int AskStatusValue(Screen& screen);

}  // namespace winkelvor
