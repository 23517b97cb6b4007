#pragma once

#include <cstdint>

#include "programmer/app/chip_session.h"

namespace winkelvor {

// How long the FPGA may take to answer each step of a load.
inline constexpr std::int64_t FPGA_ANSWER_LIMIT_US = 1'000'000;
// Shown when the lines are left driving an idle FPGA.
inline constexpr const char* FPGA_IDLE_MESSAGE = "FPGA prg='1' clk='0'";

// Loading an FPGA in slave-serial mode over the lines that otherwise drive the chip. Each tells
// the session's reporter how it goes and returns whether it succeeded.

// Leaves the chip unpowered and forgotten, and the lines driving an idle FPGA.
void EnterFpgaMode(ChipSession& session);
// The configuration in the file named by state().fileName.
bool LoadConfigurationFile(ChipSession& session);
bool LoadConfiguration(ChipSession& session, const std::uint8_t* data, int length);

}  // namespace winkelvor
