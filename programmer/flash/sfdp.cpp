#include "programmer/flash/sfdp.h"

#include <algorithm>
#include <array>

#include "platform/bytes/little_endian.h"

namespace winkelvor {
namespace {

constexpr std::uint32_t kSignature = 0x50444653;  // "SFDP", least significant byte first
constexpr std::uint8_t kMajorRevision = 1;
constexpr std::uint32_t kHeaderBytes = 8;
constexpr std::uint32_t kParameterHeaderBytes = 8;
constexpr std::uint16_t kBasicTableId = 0xFF00;
constexpr std::uint16_t kFourByteTableId = 0xFF84;
constexpr std::uint32_t kHeadersRead = 8;  // the basic table's and a few more, no further
// The basic table of the first revision has 9 double words; the page size came with the 11th.
constexpr std::uint8_t kBasicTableLeastDwords = 9;
constexpr std::uint8_t kPageSizeDword = 11;
constexpr std::int64_t kLeastSize = 64 * 1024;
constexpr std::int64_t kLargestSize = std::int64_t{1} << 31;
constexpr int kLargestPage = 256;

// Double word index (from 0) of a table.
std::uint32_t dwordAt(std::span<const std::uint8_t> bytes, std::size_t index) {
  return platform::readLittleEndian(&bytes[index * 4], 4);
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
  for (int index = 0; index < 2; ++index) {
    const std::uint32_t pair = types[static_cast<std::size_t>(index)];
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
      parameters.erases.push_back({opcode, bytes, 2 * index + half + 1, 0});
    }
  }
  if (uniform4k && std::none_of(parameters.erases.begin(), parameters.erases.end(),
                                [](const SfdpErase& e) { return e.bytes == 4096; }))
    parameters.erases.push_back({opcode4k, 4096, 0, 0});
  std::stable_sort(parameters.erases.begin(), parameters.erases.end(),
                   [](const SfdpErase& a, const SfdpErase& b) { return a.bytes < b.bytes; });
  return !parameters.erases.empty();
}

// The 4-byte address instruction table: double word 1 says which commands exist (bit 0 read
// 0x13, bit 6 page program 0x12, bits 9 to 12 erase types 1 to 4), double word 2 gives the erase
// types' opcodes.
void readFourByteTable(std::span<const std::uint8_t> table, SfdpParameters& parameters) {
  const std::uint32_t supported = dwordAt(table, 0);
  const std::uint32_t opcodes = dwordAt(table, 1);
  parameters.fourByteReadAndProgram = (supported & 0x41) == 0x41;
  for (SfdpErase& erase : parameters.erases) {
    const int type = erase.type;
    if (type == 0 || (supported >> (8 + type) & 1) == 0) continue;
    const auto opcode = static_cast<std::uint8_t>(opcodes >> (8 * (type - 1)));
    if (validOpcode(opcode)) erase.fourByteOpcode = opcode;
  }
}

struct TableHeader {
  std::uint16_t id = 0;
  std::uint8_t major = 0;
  std::uint8_t dwords = 0;
  std::uint32_t pointer = 0;
};

TableHeader headerAt(const std::uint8_t* bytes) {
  return {static_cast<std::uint16_t>(bytes[7] << 8 | bytes[0]), bytes[2], bytes[3],
          platform::readLittleEndian(bytes + 4, 3)};
}

}  // namespace

std::optional<SfdpParameters> ReadSfdp(const SfdpReader& read) {
  std::array<std::uint8_t, kHeaderBytes + kParameterHeaderBytes * kHeadersRead> header{};
  read(0, std::span(header).first(kHeaderBytes + kParameterHeaderBytes));
  if (dwordAt(header, 0) != kSignature || header[5] != kMajorRevision) return std::nullopt;
  const std::uint32_t headerCount = header[6] + 1u;
  const std::uint32_t headersEnd = kHeaderBytes + kParameterHeaderBytes * headerCount;
  const std::uint32_t headersRead = std::min(headerCount, kHeadersRead);
  if (headersRead > 1)
    read(kHeaderBytes + kParameterHeaderBytes,
         std::span(header).subspan(kHeaderBytes + kParameterHeaderBytes, kParameterHeaderBytes * (headersRead - 1)));
  const auto placed = [&](const TableHeader& table, std::uint8_t leastDwords) {
    return table.major == kMajorRevision && table.dwords >= leastDwords && table.pointer % 4 == 0 &&
           table.pointer >= headersEnd;
  };
  // The basic table's header always comes first.
  const TableHeader basic = headerAt(header.data() + kHeaderBytes);
  if (basic.id != kBasicTableId || !placed(basic, kBasicTableLeastDwords)) return std::nullopt;

  // Only the first 16 double words are of use; a longer table is not read further.
  std::array<std::uint8_t, 16 * 4> table{};
  const std::size_t used = std::min<std::size_t>(basic.dwords, 16);
  read(basic.pointer, std::span(table).first(used * 4));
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

  std::array<std::uint8_t, 8> fourByte{};  // stays 0: no 4-byte commands unless a table says so
  for (std::uint32_t index = 1; index < headersRead; ++index) {
    const TableHeader other = headerAt(header.data() + kHeaderBytes + kParameterHeaderBytes * index);
    if (other.id != kFourByteTableId || !placed(other, 2)) continue;
    read(other.pointer, fourByte);
    break;
  }
  readFourByteTable(fourByte, parameters);
  return parameters;
}

}  // namespace winkelvor
