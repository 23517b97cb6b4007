#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace editor {

// Multi-byte numbers as the project file and the undo records keep them: least significant
// byte first.
inline void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline std::uint32_t readLittleEndian(const std::uint8_t* in, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | in[i];
  return value;
}

}  // namespace editor
