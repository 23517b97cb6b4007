#pragma once

#include <string>
#include <string_view>

#include "programmer/screenstuff/screen.h"

namespace winkelvor {

// Typed replies keep at most this many characters; the rest of a longer line is discarded.
inline constexpr std::size_t kReplyLimit = Screen::kMessageLineSize - 1;
// What AskStatusValue returns for an empty reply: read the register.
inline constexpr int STATUS_READ = -1;

// Each prompt discards keys typed ahead, shows its text and reads one line. The number prompts
// refuse a reply that is not a whole number and ask again.
int AskAddress(Screen& screen);
// An empty reply gives the default.
int AskSize(Screen& screen, int defaultSize);
void AskFileName(Screen& screen, std::string& fileName);
bool AskYesNo(Screen& screen, std::string_view question);
int AskStatusValue(Screen& screen);

}  // namespace winkelvor
