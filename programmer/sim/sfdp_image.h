#pragma once

#include <cstdint>
#include <vector>

#include "programmer/chips/chip_table.h"

namespace winkelvor {

// The SFDP area a chip of this table entry answers: the header and a basic flash parameter table
// of 16 double words with its size, page size and erase types, as the makers fill them.
std::vector<std::uint8_t> SfdpImageOf(const ChipInfo& chip);

}  // namespace winkelvor
