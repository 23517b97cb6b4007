#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "programmer/chips/sfdp_parameters.h"

namespace winkelvor {

// Reads SFDP bytes from an address into a buffer; what a chip without SFDP shifts out is fine.
using SfdpReader = std::function<void(std::uint32_t address, std::span<std::uint8_t> into)>;

// The parameters from the chip's header and basic flash parameter table. Every read is bounded;
// a missing or malformed table (wrong signature or revision, a size or erase that cannot be)
// gives nothing, and the chip is then served as one without SFDP.
std::optional<SfdpParameters> ReadSfdp(const SfdpReader& read);

}  // namespace winkelvor
