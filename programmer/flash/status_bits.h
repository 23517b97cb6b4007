#pragma once

#include <cstdint>
#include <string>

#include "programmer/chips/chip_table.h"

namespace winkelvor {

// The bits a status write sets: the chip's protection bits.
std::uint8_t WritableStatusBits(const ProtectionBits& bits);
// Of bits 6 and 5, those the chip does not use, so that they always read 0. Many chips use them
// for protection (TB, SEC, BP3, BP4) or for the quad enable.
std::uint8_t UnusedStatusBits(const ProtectionBits& bits);

// A status with an unused bit set comes from a data line that nobody drives: an empty socket, a
// chip without power or one that has stopped answering. Read as a status it would look busy.
inline bool ChipNotAnswering(std::uint8_t status, const ProtectionBits& bits) {
  return (status & UnusedStatusBits(bits)) != 0;
}

// Bits 6 to 2 by the chip's names with their values ("TB[0]BP2[1]BP1[0]BP0[0]"); a bit the chip
// does not use is "X," when unusedShown, left out otherwise.
std::string ProtectionBitsText(std::uint8_t status, const ProtectionBits& bits, bool unusedShown);
// ",CMP[1]" by status register 2 on a chip with CMP; empty on others.
std::string ComplementText(std::uint8_t status2, const ProtectionBits& bits);

}  // namespace winkelvor
