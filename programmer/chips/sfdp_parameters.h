#pragma once

#include <cstdint>
#include <vector>

namespace winkelvor {

// One erase a chip describes as working everywhere on it.
struct SfdpErase {
  std::uint8_t opcode = 0;
  std::uint32_t bytes = 0;
  int type = 0;  // erase type 1 to 4 of the basic table; 0 for the 4 KB erase of double word 1
  std::uint8_t fourByteOpcode = 0;  // from the 4-byte address instruction table; 0 where it gives none
};

// What a chip's own parameter table (JEDEC SFDP, read with 0x5A) tells of it.
struct SfdpParameters {
  std::int64_t sizeBytes = 0;
  int pageBytes = 256;             // at most 256: smaller writes never cross a larger page
  std::vector<SfdpErase> erases;   // smallest first
  bool fourByteAddresses = false;  // the chip takes 4-byte addresses (it may need a mode for them)
  bool fourByteReadAndProgram = false;  // its 4-byte address table offers 0x13 and 0x12
};

}  // namespace winkelvor
