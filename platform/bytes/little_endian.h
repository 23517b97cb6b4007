#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Numbers of one to four bytes kept least significant byte first, as BMP headers, PRG load
// addresses, the editor's files and undo records, and SFDP tables keep them.

// The number in the count bytes from in on.
constexpr std::uint32_t readLittleEndian(const std::uint8_t* in, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | in[i];
  return value;
}

// The low count bytes of value, from out on.
constexpr void storeLittleEndian(std::uint8_t* out, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The same appended to out.
inline void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace platform
