#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The base addresses of the parallel ports listed in the kernel's I/O port table (the text of
// /proc/ioports): every range named parportN. Ranges shown as 0000 (the table as an ordinary
// user sees it) count as none.
std::vector<std::uint16_t> parallelPortBases(std::string_view ioports);

// The parallel ports of this machine from /proc/ioports; where it cannot be read or names none,
// the three classic bases 0x378, 0x278 and 0x3BC.
std::vector<std::uint16_t> machineParallelPorts();

}  // namespace platform
