#include "programmer/flash/sfdp.h"

#include <algorithm>
#include <array>

namespace winkelvor {
namespace {

constexpr std::uint32_t kSignature = 0x50444653;  // "SFDP", least significant byte first
constexpr std::uint8_t kMajorRevision = 1;
constexpr std::uint32_t kHeaderBytes = 8;
constexpr std::uint32_t kParameterHeaderBytes = 8;
constexpr std::uint16_t kBasicTableId = 0xFF00;
// The basic table of the first revision has 9 double words; the page size came with the 11th.
constexpr std::uint8_t kBasicTableLeastDwords = 9;
constexpr std::uint8_t kPageSizeDword = 11;
constexpr std::int64_t kLeastSize = 64 * 1024;
constexpr std::int64_t kLargestSize = std::int64_t{1} << 31;
constexpr int kLargestPage = 256;

std::uint32_t dwordAt(std::span<const std::uint8_t> bytes, std::size_t index) {
  const std::size_t at = index * 4;
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Density: bit 31 clear gives the number of bits minus one, set gives the bits as a power of two.
std::optional<std::int64_t> sizeOf(std::uint32_t density) {
  std::int64_t bits = 0;
  if ((density & 0x80000000u) != 0) {
    const std::uint32_t exponent = density & 0x7FFFFFFFu;
    if (exponent > 34) return std::nullopt;
    bits = std::int64_t{1} << exponent;
  } else {
    bits = std::int64_t{density} + 1;
  }
  const std::int64_t bytes = bits / 8;
  if (bits % 8 != 0 || bytes < kLeastSize || bytes > kLargestSize || bytes % kLeastSize != 0) return std::nullopt;
  return bytes;
}

bool validOpcode(std::uint8_t opcode) { return opcode != 0x00 && opcode != 0xFF; }

// Erase types 1 to 4 (double words 8 and 9: size exponent, then opcode). A 4 KB erase counts only
// where double word 1 says it works throughout the chip: elsewhere it may exist in a few parameter
// sectors only.
bool readErases(std::span<const std::uint8_t> table, SfdpParameters& parameters) {
  const std::uint32_t first = dwordAt(table, 0);
  const bool uniform4k = (first & 0x3) == 0x1;
  const auto opcode4k = static_cast<std::uint8_t>(first >> 8);
  if (uniform4k && !validOpcode(opcode4k)) return false;
  const std::array<std::uint32_t, 2> types = {dwordAt(table, 7), dwordAt(table, 8)};
  for (const std::uint32_t pair : types) {
    for (int half = 0; half < 2; ++half) {
      const auto exponent = static_cast<std::uint8_t>(pair >> (16 * half));
      const auto opcode = static_cast<std::uint8_t>(pair >> (16 * half + 8));
      if (exponent == 0) continue;
      if (!validOpcode(opcode) || exponent > 31 || (std::int64_t{1} << exponent) > parameters.sizeBytes) return false;
      const auto bytes = std::uint32_t{1} << exponent;
      if (bytes == 4096 && (!uniform4k || opcode != opcode4k)) {
        if (uniform4k) return false;  // two opcodes for the same erase: not to be trusted
        continue;
      }
      parameters.erases.push_back({opcode, bytes});
    }
  }
  if (uniform4k && std::none_of(parameters.erases.begin(), parameters.erases.end(),
                                [](const SfdpErase& e) { return e.bytes == 4096; }))
    parameters.erases.push_back({opcode4k, 4096});
  std::stable_sort(parameters.erases.begin(), parameters.erases.end(),
                   [](const SfdpErase& a, const SfdpErase& b) { return a.bytes < b.bytes; });
  return !parameters.erases.empty();
}

}  // namespace

std::optional<SfdpParameters> ReadSfdp(const SfdpReader& read) {
  std::array<std::uint8_t, kHeaderBytes + kParameterHeaderBytes> header{};
  read(0, header);
  // The basic table's header always comes first.
  if (dwordAt(header, 0) != kSignature || header[5] != kMajorRevision) return std::nullopt;
  const std::uint8_t* basic = header.data() + kHeaderBytes;
  const auto id = static_cast<std::uint16_t>(basic[7] << 8 | basic[0]);
  const std::uint8_t dwords = basic[3];
  const std::uint32_t pointer = basic[4] | basic[5] << 8 | basic[6] << 16;
  const std::uint32_t headersEnd = kHeaderBytes + kParameterHeaderBytes * (header[6] + 1u);
  if (id != kBasicTableId || basic[2] != kMajorRevision || dwords < kBasicTableLeastDwords || pointer % 4 != 0 ||
      pointer < headersEnd)
    return std::nullopt;

  // Only the first 16 double words are of use; a longer table is not read further.
  std::array<std::uint8_t, 16 * 4> table{};
  const std::size_t used = std::min<std::size_t>(dwords, 16);
  read(pointer, std::span(table).first(used * 4));
  SfdpParameters parameters;
  const std::optional<std::int64_t> size = sizeOf(dwordAt(table, 1));
  if (!size) return std::nullopt;
  parameters.sizeBytes = *size;
  // Address bytes: 0 three only, 1 three or four, 2 four only; 3 is no value.
  const std::uint32_t addressBytes = (dwordAt(table, 0) >> 17) & 0x3;
  if (addressBytes == 3) return std::nullopt;
  parameters.fourByteAddresses = addressBytes != 0;
  if (!readErases(table, parameters)) return std::nullopt;
  if (used >= kPageSizeDword)
    parameters.pageBytes = std::min(kLargestPage, 1 << ((dwordAt(table, kPageSizeDword - 1) >> 4) & 0xF));
  return parameters;
}

}  // namespace winkelvor
