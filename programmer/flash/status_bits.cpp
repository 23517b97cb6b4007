#include "programmer/flash/status_bits.h"

namespace winkelvor {
namespace {

constexpr std::uint8_t kBits5And6 = 0x60;
constexpr int kLowestProtectionBit = 2;
constexpr int kHighestProtectionBit = 6;

// The name of one status bit on the chip; empty where the chip does not use it.
std::string bitName(int bit, const ProtectionBits& bits) {
  const auto mask = static_cast<std::uint8_t>(1u << bit);
  if ((bits.topBottom & mask) != 0) return "TB";
  if ((bits.sector & mask) != 0) return "SEC";
  if ((bits.quadEnable & mask) != 0) return "QE";
  if ((bits.blockProtect & mask) == 0) return "";
  // Block-protect bits are numbered from the lowest one up, wherever they sit.
  int number = 0;
  for (int lower = 0; lower < bit; ++lower) number += (bits.blockProtect >> lower) & 1;
  return "BP" + std::to_string(number);
}

}  // namespace

std::uint8_t WritableStatusBits(const ProtectionBits& bits) {
  return bits.blockProtect | bits.topBottom | bits.sector | bits.writeDisable;
}

std::uint8_t UnusedStatusBits(const ProtectionBits& bits) {
  return static_cast<std::uint8_t>(kBits5And6 & ~(WritableStatusBits(bits) | bits.quadEnable));
}

std::string ProtectionBitsText(std::uint8_t status, const ProtectionBits& bits, bool unusedShown) {
  std::string text;
  for (int bit = kHighestProtectionBit; bit >= kLowestProtectionBit; --bit) {
    const std::string name = bitName(bit, bits);
    if (!name.empty())
      text += name + '[' + static_cast<char>('0' + ((status >> bit) & 1)) + ']';
    else if (unusedShown)
      text += "X,";
  }
  return text;
}

std::string ComplementText(std::uint8_t status2, const ProtectionBits& bits) {
  if (bits.complement == 0) return {};
  return std::string(",CMP[") + ((status2 & bits.complement) != 0 ? '1' : '0') + ']';
}

}  // namespace winkelvor
