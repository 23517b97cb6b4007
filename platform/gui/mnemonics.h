#pragma once

#include <string>
#include <vector>

namespace gui {

// Menu mnemonics for keyboard users (Alt+letter on a menu title, the letter in an open menu). The
// programs' menu texts stay as they are; the Qt backend marks the letters.

// The letter (lower case) each text of one menu bar or one menu takes: its first letter that no
// earlier text of the list took; 0 where none is free.
std::vector<char> chooseMnemonics(const std::vector<std::string>& texts);

// The text as Qt shows it: "&" before the first `letter` of it in either case (none when `letter`
// is 0 or missing), and an "&" of the text's own doubled so that it shows.
std::string withMnemonic(const std::string& text, char letter);

}  // namespace gui
