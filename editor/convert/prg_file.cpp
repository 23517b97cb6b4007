/*
 * Builds a C64 program file in memory, the address ahead of the data, once the range is known to
 * fit.
 */
#include "editor/convert/prg_file.h"

#include "platform/bytes/little_endian.h"

namespace editor {

std::optional<std::vector<std::uint8_t>> prgFile(std::span<const std::uint8_t> bytes, int loadAddress) {
  // The sign is tested first because the sum is unsigned.
  if (loadAddress < 0 || loadAddress > 0xFFFF || loadAddress + bytes.size() > 0x10000) return std::nullopt;
  std::vector<std::uint8_t> file;
  platform::putLittleEndian(file, static_cast<std::uint32_t>(loadAddress), 2);
  file.insert(file.end(), bytes.begin(), bytes.end());
  return file;
}

}  // namespace editor
