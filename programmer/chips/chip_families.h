#pragma once

// The command lists and timing tables of the datasheets, one family for the sizes one datasheet
// covers; the chip table lists the parts. Only the chip table includes this.
#include <chrono>

#include "programmer/chips/chip_table.h"

namespace winkelvor::families {

using namespace std::chrono_literals;

// Status bits by position: BP0 is bit 2, SRWD (or its namesake) bit 7.
constexpr std::uint8_t BP0_1 = 0x0C, BP0_2 = 0x1C, BP0_3 = 0x3C, BIT5 = 0x20, BIT6 = 0x40, BIT7 = 0x80;
constexpr std::uint8_t CMP = 0x40;  // bit 6 of status register 2

constexpr EraseCommand kNone{};

// Sizes of one datasheet that guard their array with other bits.
constexpr ChipFamily withProtection(ChipFamily family, ProtectionBits protection) {
  family.protection = protection;
  return family;
}
constexpr ChipFamily withFourByte(ChipFamily family, FourByteCommands commands) {
  family.fourByte = commands;
  return family;
}

// Times are worst cases over voltage and temperature: with a margin they bound every wait, and
// they give the "about N s" of long erases. A limit on the long side only makes a dead chip take
// longer to be reported; one on the short side cuts off a slow chip, so where a figure could not
// be checked it is an estimate on the long side. Checked against a datasheet: the W25Q64JV 4 KB
// erase and chip erase. Estimates: the W25X, EN25Q and EN25QH, S25FL1-K and S25FL-S, XM25QH and
// AT25SF families, and the GD25Q and MX25L sizes below 1 MB.
constexpr ChipFamily kM25P10A{.maker = "Micron",
                              .pageProgram = 5ms,
                              .sector4k = kNone,
                              .block32k = {0xD8, 3s},  // its "sector" is 32 KB
                              .block64k = kNone,
                              .protection = {.blockProtect = BP0_1, .writeDisable = BIT7}};
constexpr ChipFamily kM25P{.maker = "Micron",
                           .pageProgram = 5ms,
                           .sector4k = kNone,
                           .block32k = kNone,
                           .block64k = {0xD8, 3s},
                           .protection = {.blockProtect = BP0_2, .writeDisable = BIT7}};
constexpr ChipFamily kM25P20 = withProtection(kM25P, {.blockProtect = BP0_1, .writeDisable = BIT7});
// BP3 sits at bit 6, between TB and SRWD.
constexpr ChipFamily kMT25Q{.maker = "Micron",
                            .pageProgram = 1800us,
                            .sector4k = {0x20, 400ms},
                            .block32k = {0x52, 1s},
                            .block64k = {0xD8, 1s},
                            .protection = {.blockProtect = BP0_2 | BIT6, .topBottom = BIT5, .writeDisable = BIT7},
                            .sfdp = true,
                            .fourByte = {.available = true}};
constexpr ChipFamily kW25QDV{.maker = "Winbond",
                             .pageProgram = 3ms,
                             .sector4k = {0x20, 400ms},
                             .block32k = {0x52, 800ms},
                             .block64k = {0xD8, 1000ms},
                             .protection = {.blockProtect = BP0_2,
                                            .topBottom = BIT5,
                                            .sector = BIT6,
                                            .writeDisable = BIT7,
                                            .complement = CMP},
                             .sfdp = true};
constexpr ChipFamily kW25QJV{.maker = "Winbond",
                             .pageProgram = 3ms,
                             .sector4k = {0x20, 400ms},
                             .block32k = {0x52, 1600ms},
                             .block64k = {0xD8, 2000ms},
                             .protection = {.blockProtect = BP0_2,
                                            .topBottom = BIT5,
                                            .sector = BIT6,
                                            .writeDisable = BIT7,
                                            .complement = CMP},
                             .sfdp = true};
constexpr ChipFamily kW25Q256JV =
    withFourByte(withProtection(kW25QJV, {.blockProtect = BP0_3, .topBottom = BIT6, .writeDisable = BIT7,
                                          .complement = CMP}),
                 {.available = true, .block32k = 0});  // no 4-byte 32 KB erase
constexpr ChipFamily kMX25L8006E{.maker = "Macronix",
                                 .pageProgram = 5ms,
                                 .sector4k = {0x20, 300ms},
                                 .block32k = kNone,
                                 .block64k = {0xD8, 2s},
                                 .protection = {.blockProtect = BP0_2, .writeDisable = BIT7},
                                 .sfdp = true};
// Macronix keeps TB in the configuration register, out of reach of a status write.
constexpr ChipFamily kMX25L1606E{.maker = "Macronix",
                                 .pageProgram = 5ms,
                                 .sector4k = {0x20, 300ms},
                                 .block32k = kNone,  // its 0x52 erases 64 KB, as 0xD8 does
                                 .block64k = {0xD8, 2s},
                                 .protection = {.blockProtect = BP0_3, .writeDisable = BIT7},
                                 .sfdp = true};
constexpr ChipFamily kMX25LF{.maker = "Macronix",
                             .pageProgram = 3ms,
                             .sector4k = {0x20, 400ms},
                             .block32k = {0x52, 2s},
                             .block64k = {0xD8, 2s},
                             .protection = {.blockProtect = BP0_3, .writeDisable = BIT7, .quadEnable = BIT6},
                             .sfdp = true,
                             .fourByte = {.available = true}};
// GigaDevice names bits 5 and 6 BP3 and BP4, but its protection table reads them as TB and SEC.
constexpr ChipFamily kGD25QC{.maker = "GigaDevice",
                             .pageProgram = 2400us,
                             .sector4k = {0x20, 400ms},
                             .block32k = {0x52, 1600ms},
                             .block64k = {0xD8, 2s},
                             .protection = {.blockProtect = BP0_2,
                                            .topBottom = BIT5,
                                            .sector = BIT6,
                                            .writeDisable = BIT7,
                                            .complement = CMP},
                             .sfdp = true};
// ISSI keeps TB in its function register; bit 6 is the quad enable.
constexpr ChipFamily kIS25LP{.maker = "ISSI",
                             .pageProgram = 800us,
                             .sector4k = {0x20, 300ms},
                             .block32k = {0x52, 500ms},
                             .block64k = {0xD8, 1000ms},
                             .protection = {.blockProtect = BP0_3, .writeDisable = BIT7, .quadEnable = BIT6},
                             .sfdp = true};
// Page program (0x02) writes a single byte; whole ranges need the AAI sequence (0xAD).
constexpr ChipFamily kSST25VF{.maker = "Microchip",
                              .pageBytes = 1,
                              .pageProgram = 10us,
                              .sector4k = {0x20, 25ms},
                              .block32k = {0x52, 25ms},
                              .block64k = {0xD8, 25ms},
                              .protection = {.blockProtect = BP0_3, .writeDisable = BIT7},
                              .programming = Programming::AutoAddressIncrementOnly};

// No 32 KB erase; TB at bit 5. No SFDP.
constexpr ChipFamily kW25X{.maker = "Winbond",
                           .pageProgram = 3ms,
                           .sector4k = {0x20, 400ms},
                           .block32k = kNone,
                           .block64k = {0xD8, 2s},
                           .protection = {.blockProtect = BP0_2, .topBottom = BIT5, .writeDisable = BIT7}};
// Bits 2 to 5 are BP0 to BP3; bit 6 disables the write-protect pin and reads 0 as delivered.
constexpr ChipFamily kEN25Q{.maker = "EON",
                            .pageProgram = 5ms,
                            .sector4k = {0x20, 300ms},
                            .block32k = kNone,
                            .block64k = {0xD8, 2s},
                            .protection = {.blockProtect = BP0_3, .writeDisable = BIT7}};
// The EN25QH16 to EN25QH128 have no 0x52; the EN25QH32B and EN25QH64A of the same IDs have, and
// their SFDP tables say so. Bit 5, named BP3, acts as TB; bit 6 is the quad enable.
constexpr ChipFamily kEN25QH{.maker = "EON",
                             .pageProgram = 5ms,
                             .sector4k = {0x20, 300ms},
                             .block32k = kNone,
                             .block64k = {0xD8, 2s},
                             .protection = {.blockProtect = BP0_2, .topBottom = BIT5, .writeDisable = BIT7, .quadEnable = BIT6},
                             .sfdp = true};
// The S25FL1-K series shares the W25Q status registers, CMP included.
constexpr ChipFamily kS25FL1K{.maker = "Spansion",
                              .pageProgram = 3ms,
                              .sector4k = {0x20, 450ms},
                              .block32k = kNone,
                              .block64k = {0xD8, 3s},
                              .protection = {.blockProtect = BP0_2,
                                             .topBottom = BIT5,
                                             .sector = BIT6,
                                             .writeDisable = BIT7,
                                             .complement = CMP},
                              .sfdp = true};
// The S25FL127S and S25FL128S answer one ID whether their 0xD8 clears 64 KB or 256 KB, and 0x20
// works only in their 4 KB parameter sectors: without SFDP to tell, every erase is taken as
// 256 KB. Bits 5 and 6 are the erase and program error flags, 0 unless an operation failed.
constexpr ChipFamily kS25FLS{.maker = "Spansion",
                             .pageProgram = 2ms,
                             .sector4k = kNone,
                             .block32k = kNone,
                             .block64k = kNone,
                             .block256k = {0xD8, 3s},
                             .protection = {.blockProtect = BP0_2, .writeDisable = BIT7},
                             .sfdp = true};
// XMC names its bits as GigaDevice does; they act as TB and SEC. The 128 Mbit parts have CMP in
// status register 2; for the smaller C parts the public tables give no register layout, and CMP is
// not assumed.
constexpr ChipFamily kXM25QH{.maker = "XMC",
                             .pageProgram = 3ms,
                             .sector4k = {0x20, 400ms},
                             .block32k = {0x52, 1600ms},
                             .block64k = {0xD8, 2s},
                             .protection = {.blockProtect = BP0_2,
                                            .topBottom = BIT5,
                                            .sector = BIT6,
                                            .writeDisable = BIT7},
                             .sfdp = true};
constexpr ChipFamily kXM25QH128 = withProtection(
    kXM25QH, {.blockProtect = BP0_2, .topBottom = BIT5, .sector = BIT6, .writeDisable = BIT7, .complement = CMP});
// The XM25QH64A has BP0 to BP3 in bits 2 to 5 and its quad enable in bit 6.
constexpr ChipFamily kXM25QH64A =
    withProtection(kXM25QH, {.blockProtect = BP0_3, .writeDisable = BIT7, .quadEnable = BIT6});
constexpr ChipFamily kAT25SF{.maker = "Adesto",
                             .pageProgram = 3ms,
                             .sector4k = {0x20, 400ms},
                             .block32k = {0x52, 1600ms},
                             .block64k = {0xD8, 3s},
                             .protection = {.blockProtect = BP0_2,
                                            .topBottom = BIT5,
                                            .sector = BIT6,
                                            .writeDisable = BIT7,
                                            .complement = CMP},
                             .sfdp = true};

}  // namespace winkelvor::families
