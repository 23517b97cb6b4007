#pragma once

#include <optional>
#include <string_view>

namespace textutil {

// Numbers as the user types them, in one grammar: decimal digits, "$" and hexadecimal digits,
// "%" and binary digits, or "0x" and hexadecimal digits.

// The lenient reading that input boxes and spin boxes use: leading blanks and tabs are skipped,
// then an optional sign, then the number up to the first character that is not one of its
// digits. A text without digits is 0. Values beyond the range of an int saturate at INT_MIN or
// INT_MAX, so a huge number still fails every range check.
int readTypedNumber(std::string_view text);

// The strict reading of arguments: the whole text is one number of the grammar, without sign
// or blanks, and fits an int; nothing otherwise.
std::optional<int> readWholeNumber(std::string_view text);

}  // namespace textutil
