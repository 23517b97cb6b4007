#pragma once

#include <optional>

#include "programmer/chips/chip_table.h"
#include "programmer/chips/sfdp_parameters.h"

namespace winkelvor {

// A listed chip with the erase types its own SFDP table gives in place of the table's, each with
// the table's time for it; nothing when the SFDP table gives none of 4, 32, 64 or 256 KB.
std::optional<ChipInfo> WithSfdpErases(const ChipInfo& listed, const SfdpParameters& sfdp);
// An unlisted chip sized and erased from its SFDP table, with the limits of its size class, named
// by what it told ("unknown chip, SFDP: 8 MB, 4 KB erase 20h, 64 KB erase D8h"); nothing when it
// gives none of 4, 32, 64 or 256 KB.
std::optional<ChipInfo> DescribedChip(JedecId id, const SfdpParameters& sfdp);
// The chip as driven with its 4-byte commands: its erases carry their 4-byte opcodes, and an erase
// without one is taken away.
ChipInfo WithFourByteErases(ChipInfo chip);
// The chip with its erases below 64 KB taken away.
ChipInfo WithBlockErasesOnly(ChipInfo chip);

}  // namespace winkelvor
