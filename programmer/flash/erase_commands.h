#pragma once

#include <cstdint>
#include <vector>

#include "programmer/chips/chip_table.h"

namespace winkelvor {

// The erase that clears one sector of the operations: the chip's 64 KB block erase, or its
// largest below that, or its 256 KB sector erase where it has nothing smaller.
struct SectorEraseCommand {
  EraseCommand command;
  std::uint32_t bytes = 0;
};
// The chip's erase commands, largest first (a chip that lists none gets the 64 KB block erase).
std::vector<SectorEraseCommand> EraseCommandsOf(const ChipInfo& chip);
// The first of them up to 64 KB, or the first where the chip's sectors are all larger.
SectorEraseCommand SectorEraseOf(const ChipInfo& chip);
// The last: the chip's smallest erase (4 KB where it has one), which clears the least beside a range.
SectorEraseCommand SmallestEraseOf(const ChipInfo& chip);

}  // namespace winkelvor
