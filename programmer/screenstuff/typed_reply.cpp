#include "programmer/screenstuff/typed_reply.h"

#include <cstdint>
#include <limits>

#include "platform/text/digit_value.h"

namespace winkelvor {
namespace {

std::optional<int> readNumber(std::string_view text, int base) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::string_view prefix = text.substr(i, 2);
  if (base == 16 && (prefix == "0x" || prefix == "0X") && i + 2 < text.size() && textutil::digitValue(text[i + 2]) < 16) i += 2;
  std::int64_t value = 0;
  bool digits = false;
  for (; i < text.size() && textutil::digitValue(text[i]) < base; ++i) {
    value = value * base + textutil::digitValue(text[i]);
    digits = true;
    if (value > std::int64_t{std::numeric_limits<std::uint32_t>::max()}) return std::nullopt;
  }
  if (!digits) return std::nullopt;
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::optional<int> readHex(std::string_view text) { return readNumber(text, 16); }
std::optional<int> readDecimal(std::string_view text) { return readNumber(text, 10); }

std::optional<int> readAddressReply(std::string_view text) {
  if (!text.empty() && text[0] == 'D') return readDecimal(text.substr(1));
  return readHex(text);
}

}  // namespace winkelvor
