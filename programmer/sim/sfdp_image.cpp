#include "programmer/sim/sfdp_image.h"

#include <bit>

#include "platform/bytes/little_endian.h"

namespace winkelvor {
namespace {

constexpr std::uint32_t kTableAt = 0x30;
constexpr int kTableDwords = 16;
constexpr std::uint32_t kFourByteTableAt = kTableAt + kTableDwords * 4;

void putDword(std::vector<std::uint8_t>& image, std::size_t at, std::uint32_t value) {
  platform::storeLittleEndian(&image[at], value, 4);
}

// One erase type: the size as a power of two, then the opcode.
std::uint32_t eraseType(const EraseCommand& erase, std::uint32_t bytes) {
  if (!erase.available()) return 0;
  return static_cast<std::uint32_t>(std::countr_zero(bytes)) | std::uint32_t{erase.opcode} << 8;
}

}  // namespace

std::vector<std::uint8_t> SfdpImageOf(const ChipInfo& chip) {
  const ChipFamily& family = chip.family;
  const bool fourByteTable = NeedsFourByteAddresses(chip) && family.fourByte.available;
  std::vector<std::uint8_t> image(kFourByteTableAt + (fourByteTable ? 8 : 0), 0xFF);
  // "SFDP", revision 1.6, one or two parameter headers, legacy access; the 4-byte address
  // instruction table comes second.
  const std::uint8_t header[] = {'S', 'F', 'D', 'P', 0x06, 0x01, fourByteTable ? std::uint8_t{1} : std::uint8_t{0},
                                 0xFF, 0x00, 0x06, 0x01, kTableDwords, kTableAt, 0x00, 0x00, 0xFF,
                                 0x84, 0x00, 0x01, 0x02, kFourByteTableAt, 0x00, 0x00, 0xFF};
  std::copy(std::begin(header), std::end(header) - (fourByteTable ? 0 : 8), image.begin());
  const bool uniform4k = family.sector4k.available();
  const bool fourByte = NeedsFourByteAddresses(chip);
  // Double word 1: 4 KB erase throughout (01) or not (11) and its opcode, write granularity of 64
  // bytes and more, 3-byte addresses only (00) or 3 and 4 (01).
  const std::uint32_t first = 0xFF0000E4u | (uniform4k ? 0x1u : 0x3u) |
                              std::uint32_t{uniform4k ? family.sector4k.opcode : std::uint8_t{0xFF}} << 8 |
                              (fourByte ? 0x1u << 17 : 0u);
  putDword(image, kTableAt, first);
  putDword(image, kTableAt + 4, static_cast<std::uint32_t>(chip.sizeBytes * 8 - 1));
  putDword(image, kTableAt + 28, eraseType(family.sector4k, 4096) | eraseType(family.block32k, 32768) << 16);
  putDword(image, kTableAt + 32, eraseType(family.block64k, 65536) | eraseType(family.block256k, 262144) << 16);
  // Page size as a power of two in bits 7 to 4 of double word 11; the times beside it are left typical.
  putDword(image, kTableAt + 40, 0x00000081u | static_cast<std::uint32_t>(std::countr_zero(
                                                       static_cast<unsigned>(family.pageBytes))) << 4);
  if (fourByteTable) {
    // Read 0x13 and page program 0x12 (bits 0 and 6), then the erase types that have an opcode.
    const FourByteCommands& commands = family.fourByte;
    const std::pair<const EraseCommand*, std::uint8_t> types[] = {{&family.sector4k, commands.sector4k},
                                                                  {&family.block32k, commands.block32k},
                                                                  {&family.block64k, commands.block64k},
                                                                  {&family.block256k, commands.block256k}};
    std::uint32_t supported = 0x41, opcodes = 0;
    for (int type = 0; type < 4; ++type) {
      const auto& [erase, opcode] = types[type];
      if (!erase->available() || opcode == 0) continue;
      supported |= 1u << (9 + type);
      opcodes |= std::uint32_t{opcode} << (8 * type);
    }
    putDword(image, kFourByteTableAt, supported);
    putDword(image, kFourByteTableAt + 4, opcodes);
  }
  return image;
}

}  // namespace winkelvor
