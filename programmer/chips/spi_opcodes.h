#pragma once

#include <cstdint>

namespace winkelvor::spi {

// The command set of 25-series serial flash, spoken by the flash layer and answered by the
// simulated chip.
inline constexpr std::uint8_t READ_SIGNATURE = 0xAB;
inline constexpr std::uint8_t JEDEC_ID = 0x9F;
inline constexpr std::uint8_t READ = 0x03;
inline constexpr std::uint8_t READ_STATUS = 0x05;
inline constexpr std::uint8_t READ_STATUS_2 = 0x35;  // on chips with a second status register
inline constexpr std::uint8_t WRITE_ENABLE = 0x06;
inline constexpr std::uint8_t WRITE_DISABLE = 0x04;
inline constexpr std::uint8_t WRITE_STATUS = 0x01;
inline constexpr std::uint8_t PAGE_PROGRAM = 0x02;
// With 4 address bytes, on chips over 16 MB.
inline constexpr std::uint8_t READ_4B = 0x13;
inline constexpr std::uint8_t PAGE_PROGRAM_4B = 0x12;
inline constexpr std::uint8_t READ_SFDP = 0x5A;  // 3 address bytes and a dummy byte, then the table
inline constexpr std::uint8_t BULK_ERASE = 0xC7;  // the sector erases are each chip's own

// Status register bits every chip has; its protection bits are its own.
inline constexpr std::uint8_t STATUS_WIP = 0x01;
inline constexpr std::uint8_t STATUS_WEL = 0x02;

}  // namespace winkelvor::spi
