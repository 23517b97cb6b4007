#include "platform/text/typed_number.h"

#include <climits>
#include <cstdint>

#include "platform/text/digit_value.h"

namespace textutil {
namespace {

struct Scan {
  std::int64_t magnitude = 0;
  bool negative = false;
  bool digits = false;      // at least one digit was read
  bool saturated = false;   // the number went past the int range
  std::size_t end = 0;      // where reading stopped
};

// Reads the grammar from `i`: the base's prefix, then its digits up to the first non-digit.
Scan scanNumber(std::string_view text, std::size_t i, bool negative) {
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  } else if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
             digitValue(text[i + 2]) < 16) {
    base = 16;
    i += 2;
  }
  Scan scan;
  scan.negative = negative;
  // Accumulate in 64 bits and stop growing once past the int range.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
  for (; i < text.size(); ++i) {
    const int d = digitValue(text[i]);
    if (d >= base) break;
    scan.digits = true;
    scan.magnitude = scan.magnitude * base + d;
    if (scan.magnitude > limit) {
      scan.magnitude = limit;
      scan.saturated = true;
    }
  }
  scan.end = i;
  return scan;
}

int valueOf(const Scan& scan) { return static_cast<int>(scan.negative ? -scan.magnitude : scan.magnitude); }

}  // namespace

int readTypedNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  return valueOf(scanNumber(text, i, negative));
}

std::optional<int> readWholeNumber(std::string_view text) {
  const Scan scan = scanNumber(text, 0, false);
  if (!scan.digits || scan.saturated || scan.end != text.size()) return std::nullopt;
  return valueOf(scan);
}

}  // namespace textutil
