#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace winkelvor {

// A typed number: leading blanks, an optional sign, then digits and nothing but blanks after
// them; hexadecimal may carry a 0x prefix. Empty when there are no digits, anything else follows
// them, or the value does not fit a signed 32-bit integer.
std::optional<int> readHex(std::string_view text);
std::optional<int> readDecimal(std::string_view text);
// The same hexadecimal form with any number of digits, for callers that keep only the low bits:
// the value modulo 2^64 (a negative one as its two's complement). Empty as above.
std::optional<std::uint64_t> readHexBits(std::string_view text);
// The address rule: a leading capital D means decimal for the rest, anything else hexadecimal.
std::optional<int> readAddressReply(std::string_view text);
// Whether the text is a number by the address rule however large it is, so that a number too
// large for readAddressReply can be told from a typing error.
bool isAddressReplyNumber(std::string_view text);

}  // namespace winkelvor
