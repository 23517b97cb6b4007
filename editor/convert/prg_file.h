#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace editor {

// A C64 program file: the load address (low byte first), then the bytes. Nothing when the
// bytes would run past $FFFF from that address, where the C64 could not load them.
std::optional<std::vector<std::uint8_t>> prgFile(std::span<const std::uint8_t> bytes, int loadAddress);

}  // namespace editor
