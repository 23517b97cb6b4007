#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "programmer/chips/chip_table.h"
#include "programmer/chips/sfdp_parameters.h"
#include "programmer/report/reporter.h"

namespace winkelvor {

// The chip that the table and a forced size (a multiple of 64 KB) make of what a chip answered,
// after the lines that say how it was told ("Device: Winbond W25Q64JV, 8 Mbyte"). Empty when
// nothing tells it, or after the red line of a chip it knows but refuses, which refusal then
// holds: one over 128 MB, over 16 MB without 4-byte commands, or that cannot page-program.
std::optional<ChipInfo> IdentifiedChip(JedecId id, std::uint8_t signature, const std::optional<SfdpParameters>& sfdp,
                                       std::optional<std::int64_t> forcedSize, Reporter& reporter,
                                       std::string& refusal);

}  // namespace winkelvor
