/*
 * Builds a C64 program file in memory by putting a two-byte load address before the data.
 */
#include "editor/convert/prg_file.h"

namespace editor {

std::optional<std::vector<std::uint8_t>> prgFile(std::span<const std::uint8_t> bytes, int loadAddress) {
  // Testing for a negative address first matters, since adding the unsigned size would wrap it.
  if (loadAddress < 0 || loadAddress > 0xFFFF || loadAddress + bytes.size() > 0x10000) return std::nullopt;
  std::vector<std::uint8_t> file{static_cast<std::uint8_t>(loadAddress & 0xFF),
                                 static_cast<std::uint8_t>(loadAddress >> 8)};
  file.insert(file.end(), bytes.begin(), bytes.end());
  return file;
}

}  // namespace editor
