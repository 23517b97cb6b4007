#pragma once

#include <string_view>

namespace gui {

// Reads a number the user typed: leading blanks and tabs are skipped, then an optional sign,
// then decimal digits, "$" and hexadecimal digits, or "%" and binary digits, up to the first
// character that is not such a digit. A text without digits is 0. Values beyond the range of
// an int saturate at INT_MIN or INT_MAX, so a huge number still fails every range check.
int parseTypedNumber(std::string_view text);

}  // namespace gui
