#pragma once

#include <string>
#include <string_view>

#include "programmer/screenstuff/screen.h"

namespace winkelvor {

// Typed replies keep at most this many characters; the rest of a longer line is discarded.
inline constexpr std::size_t kReplyLimit = Screen::kMessageLineSize - 1;
// What AskAddress returns for a reply that holds no readable number: the address check refuses it.
inline constexpr int UNREADABLE_ADDRESS = -1;
// What AskStatusValue returns for an empty reply (and for one without a readable number): read.
inline constexpr int STATUS_READ = -1;

// Each prompt discards keys typed ahead, shows its text and reads one line.
int AskAddress(Screen& screen);
// An empty reply gives the default; an unreadable one gives 0, which the size check adjusts.
int AskSize(Screen& screen, int defaultSize);
void AskFileName(Screen& screen, std::string& fileName);
bool AskYesNo(Screen& screen, std::string_view question);
int AskStatusValue(Screen& screen);

}  // namespace winkelvor
