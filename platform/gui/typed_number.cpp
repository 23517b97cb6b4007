/*
 * Reads the text in one pass: blanks, sign, base prefix, then digits summed in 64 bits and held to
 * the int range.
 */
#include "platform/gui/typed_number.h"

#include <climits>
#include <cstdint>

#include "platform/text/digit_value.h"

namespace gui {

int parseTypedNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  }
  // Accumulate in 64 bits and stop growing once past the int range.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    int d = textutil::digitValue(text[i]);
    // In "%102" the 2 ends the number, leaving 2.
    if (d >= base) break;
    magnitude = magnitude * base + d;
    // Clamping at every digit keeps the next multiplication far inside 64 bits.
    if (magnitude > limit) magnitude = limit;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace gui
