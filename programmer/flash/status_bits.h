#pragma once

#include <cstdint>

#include "programmer/port/spi_opcodes.h"

namespace winkelvor {

// The bits a status write sets: SRWD and the three block-protect bits.
inline constexpr std::uint8_t STATUS_WRITABLE = spi::STATUS_SRWD | spi::STATUS_BLOCK_PROTECT;
// Bits 6 and 5 are not used by the chips served, so they always read 0.
inline constexpr std::uint8_t STATUS_UNUSED = 0x60;

// A status with an unused bit set comes from a data line that nobody drives: an empty socket, a
// chip without power or one that has stopped answering. Read as a status it would look busy.
inline bool ChipNotAnswering(std::uint8_t status) { return (status & STATUS_UNUSED) != 0; }

}  // namespace winkelvor
