#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace files {

// Writes a file whole or not at all: the bytes go to a temporary file beside the target, every
// write and the close are checked, and only then is it renamed over the target. On failure the
// target is left as it was and false is returned. A symbolic link is followed (its target is
// replaced), a device or pipe is written into, and a read-only file is refused. An existing
// writable file in a folder where no temporary file can be made is written in place.
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace files
