/*
 * Turns typed text into numbers, strictly: a reply with anything left over is rejected rather than
 * cut short. One scanner does the parsing for both bases and reports magnitude, sign and overflow
 * separately, and the public functions differ only in which of these they accept.
 */
#include "programmer/screenstuff/typed_reply.h"

#include <cstdint>
#include <limits>

#include "platform/text/digit_value.h"

namespace winkelvor {
namespace {

struct Scanned {
  std::uint64_t bits = 0;  // the magnitude modulo 2^64
  bool huge = false;       // the magnitude is above 0xFFFFFFFF
  bool negative = false;
};

bool blank(char c) { return c == ' ' || c == '\t'; }

// Empty when there is no digit or something other than blanks follows the digits. Overflow is no
// failure here; it is left to the caller through huge.
std::optional<Scanned> scanNumber(std::string_view text, int base) {
  std::size_t i = 0;
  while (i < text.size() && blank(text[i])) ++i;
  Scanned number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
  const std::string_view prefix = text.substr(i, 2);
  // The prefix is skipped only when a hex digit follows. A bare "0x" is therefore read as the
  // digit 0 with an x left over, and rejected.
  if (base == 16 && (prefix == "0x" || prefix == "0X") && i + 2 < text.size() && textutil::digitValue(text[i + 2]) < 16) i += 2;
  bool digits = false;
  for (; i < text.size() && textutil::digitValue(text[i]) < base; ++i) {
    number.bits = number.bits * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(textutil::digitValue(text[i]));
    // Must stay set once set, since bits may wrap back to a small value with further digits.
    number.huge = number.huge || number.bits > std::numeric_limits<std::uint32_t>::max();
    digits = true;
  }
  // Anything but blanks after the digits is a typing error, not the end of the number.
  while (i < text.size() && blank(text[i])) ++i;
  if (!digits || i != text.size()) return std::nullopt;
  return number;
}

std::optional<int> readNumber(std::string_view text, int base) {
  const std::optional<Scanned> number = scanNumber(text, base);
  // With huge ruled out the magnitude is at most 0xFFFFFFFF, so the cast and the negation below
  // are exact. "-80000000" in hex just fits, "80000000" does not.
  if (!number || number->huge) return std::nullopt;
  const auto magnitude = static_cast<std::int64_t>(number->bits);
  const std::int64_t value = number->negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::optional<int> readHex(std::string_view text) { return readNumber(text, 16); }
std::optional<int> readDecimal(std::string_view text) { return readNumber(text, 10); }

std::optional<std::uint64_t> readHexBits(std::string_view text) {
  const std::optional<Scanned> number = scanNumber(text, 16);
  if (!number) return std::nullopt;
  // Two's complement in unsigned arithmetic: "-1" gives 0xFFFFFFFFFFFFFFFF.
  return number->negative ? ~number->bits + 1 : number->bits;
}

std::optional<int> readAddressReply(std::string_view text) {
  // "D10" is 10 and "10" is 16. The D must be the very first character, and a sign goes after it,
  // as in "D-5".
  if (!text.empty() && text[0] == 'D') return readDecimal(text.substr(1));
  return readHex(text);
}

bool isAddressReplyNumber(std::string_view text) {
  if (!text.empty() && text[0] == 'D') return scanNumber(text.substr(1), 10).has_value();
  return scanNumber(text, 16).has_value();
}

}  // namespace winkelvor
