#pragma once

#include <cstdint>

namespace winkelvor {

// Data-register patterns. Bit 0 clock, bit 1 data, bit 2 chip select (PROGRAM in FPGA mode,
// both active low), bits 3 and 4 power, bit 5 FPGA mode.
inline constexpr std::uint8_t LINES_OFF = 0x00;
inline constexpr std::uint8_t LINES_POWER_ON = 0x1F;
inline constexpr std::uint8_t LINES_SELECT = 0x18;
inline constexpr std::uint8_t LINES_IDLE = 0x1C;
inline constexpr std::uint8_t LINES_FPGA_IDLE = 0x3C;
inline constexpr std::uint8_t LINES_FPGA_PROGRAM = 0x38;
inline constexpr std::uint8_t LINES_FPGA_END = 0x3D;
inline constexpr std::uint8_t LINES_TEST = 0x3F;

inline constexpr std::uint8_t LINE_CLOCK = 0x01;
inline constexpr std::uint8_t LINE_DATA = 0x02;
inline constexpr std::uint8_t LINE_DESELECT = 0x04;  // chip select high; PROGRAM high in FPGA mode
inline constexpr std::uint8_t LINE_POWER = 0x18;
inline constexpr std::uint8_t LINE_FPGA_MODE = 0x20;

// Status-register inputs, both inverted by the adapter.
inline constexpr std::uint8_t INPUT_DATA_LOW = 0x40;  // MISO, or INIT in FPGA mode
inline constexpr std::uint8_t INPUT_DONE_LOW = 0x20;

}  // namespace winkelvor
