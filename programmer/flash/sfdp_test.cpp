#include "programmer/flash/sfdp.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "programmer/chips/chip_table.h"
#include "programmer/sim/sfdp_image.h"

namespace winkelvor {
namespace {

using Image = std::vector<std::uint8_t>;

constexpr std::size_t kTable = 0x30;  // where the image puts the basic table

// Reads from an image as a chip would (erased past its end), keeping the length of each read.
struct ImageReader {
  Image image;
  std::vector<std::size_t> reads{};
  std::optional<SfdpParameters> read() {
    return ReadSfdp([this](std::uint32_t address, std::span<std::uint8_t> into) {
      reads.push_back(into.size());
      for (std::size_t i = 0; i < into.size(); ++i)
        into[i] = address + i < image.size() ? image[address + i] : 0xFF;
    });
  }
};

Image imageOf(JedecId id) { return SfdpImageOf(*FindChipById(id)); }

void putDword(Image& image, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) image[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::vector<std::pair<int, std::uint32_t>> erasesOf(const SfdpParameters& parameters) {
  std::vector<std::pair<int, std::uint32_t>> erases;
  for (const SfdpErase& erase : parameters.erases) erases.emplace_back(erase.opcode, erase.bytes);
  return erases;
}

TEST(Sfdp, TheBasicTableGivesSizePageAndUniformErasesSmallestFirst) {
  ImageReader w25q64{imageOf({0xEF, 0x40, 0x17})};
  const std::optional<SfdpParameters> parameters = w25q64.read();
  ASSERT_TRUE(parameters);
  EXPECT_EQ(parameters->sizeBytes, 8 * 1024 * 1024);
  EXPECT_EQ(parameters->pageBytes, 256);
  EXPECT_FALSE(parameters->fourByteAddresses);
  EXPECT_EQ(erasesOf(*parameters), (std::vector<std::pair<int, std::uint32_t>>{
                                        {0x20, 0x1000}, {0x52, 0x8000}, {0xD8, 0x10000}}));
  for (std::size_t length : w25q64.reads) EXPECT_LE(length, 64u);

  // Density as a power of two (bit 31), a 64-byte page and a 4 KB erase that works only in some
  // sectors (double word 1 says not throughout): that one is not taken.
  ImageReader other{imageOf({0xEF, 0x40, 0x17})};
  putDword(other.image, kTable + 4, 0x80000000u | 26);  // 2^26 bits: 8 MB
  putDword(other.image, kTable, 0xFF00FFE7u);
  other.image[kTable + 40] = 0x61;
  const std::optional<SfdpParameters> hybrid = other.read();
  ASSERT_TRUE(hybrid);
  EXPECT_EQ(hybrid->sizeBytes, 8 * 1024 * 1024);
  EXPECT_EQ(hybrid->pageBytes, 64);
  EXPECT_EQ(erasesOf(*hybrid), (std::vector<std::pair<int, std::uint32_t>>{{0x52, 0x8000}, {0xD8, 0x10000}}));
}

// A chip over 16 MB gives its 4-byte commands in a second table: read and program, and an opcode
// for each erase type it marks (the W25Q256JV has none for 32 KB).
TEST(Sfdp, TheFourByteAddressTableGivesEachEraseItsOpcode) {
  ImageReader w25q256{imageOf({0xEF, 0x40, 0x19})};
  const std::optional<SfdpParameters> parameters = w25q256.read();
  ASSERT_TRUE(parameters);
  EXPECT_TRUE(parameters->fourByteAddresses);
  EXPECT_TRUE(parameters->fourByteReadAndProgram);
  std::vector<std::pair<std::uint32_t, int>> opcodes;
  for (const SfdpErase& erase : parameters->erases) opcodes.emplace_back(erase.bytes, erase.fourByteOpcode);
  EXPECT_EQ(opcodes, (std::vector<std::pair<std::uint32_t, int>>{{0x1000, 0x21}, {0x8000, 0}, {0x10000, 0xDC}}));

  // Without page program 12h the commands are no use.
  w25q256.image[0x70] &= ~0x40;
  EXPECT_FALSE(w25q256.read()->fourByteReadAndProgram);
  ImageReader w25q128{imageOf({0xEF, 0x40, 0x18})};
  EXPECT_FALSE(w25q128.read()->fourByteReadAndProgram) << "no second table";
}

// A first-revision table of 9 double words says nothing of the page: 256 bytes.
TEST(Sfdp, AShortFirstRevisionTableIsReadWithinItsLength) {
  ImageReader old{imageOf({0xC2, 0x20, 0x16})};
  old.image[11] = 9;
  old.image[kTable + 40] = 0x00;  // what follows the table is not read as its page size
  const std::optional<SfdpParameters> parameters = old.read();
  ASSERT_TRUE(parameters);
  EXPECT_EQ(parameters->pageBytes, 256);
  EXPECT_EQ(old.reads.back(), 36u);

  ImageReader longTable{imageOf({0xC2, 0x20, 0x16})};
  longTable.image[11] = 0xFF;  // 255 double words announced
  ASSERT_TRUE(longTable.read());
  EXPECT_EQ(longTable.reads.back(), 64u) << "only the double words of use are read";
}

TEST(Sfdp, AMissingOrMalformedTableGivesNothing) {
  const struct {
    const char* what;
    std::function<void(Image&)> spoil;
  } cases[] = {
      {"no SFDP: the data line stays high", [](Image& i) { std::fill(i.begin(), i.end(), 0xFF); }},
      {"signature", [](Image& i) { i[3] = 'Q'; }},
      {"major revision 2", [](Image& i) { i[5] = 2; }},
      {"first table not the basic one", [](Image& i) { i[8] = 0x81; }},
      {"basic table of 8 double words", [](Image& i) { i[11] = 8; }},
      {"table pointer not on a double word", [](Image& i) { i[12] = 0x31; }},
      {"table pointer into the headers", [](Image& i) { i[12] = 0x08; }},
      {"size below 64 KB", [](Image& i) { putDword(i, kTable + 4, 32 * 1024 * 8 - 1); }},
      {"size not whole bytes", [](Image& i) { putDword(i, kTable + 4, 0x00FFFFFE); }},
      {"size of 2^40 bits", [](Image& i) { putDword(i, kTable + 4, 0x80000000u | 40); }},
      {"erase opcode FF", [](Image& i) { i[kTable + 29] = 0xFF; }},
      {"erase opcode 00", [](Image& i) { i[kTable + 33] = 0x00; }},
      {"erase larger than the chip", [](Image& i) { i[kTable + 32] = 24; }},
      {"two opcodes for the 4 KB erase", [](Image& i) { i[kTable + 1] = 0x21; }},
      {"no erase at all", [](Image& i) {
         putDword(i, kTable, 0xFF00FFE7u);
         putDword(i, kTable + 28, 0);
         putDword(i, kTable + 32, 0);
       }},
      {"address bytes 11", [](Image& i) { i[kTable + 2] |= 0x06; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ImageReader reader{imageOf({0xEF, 0x40, 0x16})};
    c.spoil(reader.image);
    EXPECT_FALSE(reader.read());
  }
}

}  // namespace
}  // namespace winkelvor
