/*
 * Feeds small BMP files held in memory to decodeBmp and compares the resulting pictures pixel for
 * pixel with expected ones. Most pictures start as rows of palette indices: packRows turns them
 * into file bytes and indexedImage into the expected Image, so both sides come from the same rows.
 * Run-length streams are written out by hand instead. Files that must be refused are recognised by
 * the string alternative of the result.
 */
#include "platform/gfx/bmp_decoder.h"

#include <gtest/gtest.h>

#include "platform/gfx/testing/bmp_builder.h"

namespace gfx {
namespace {

using testing::BmpSpec;
using testing::buildBmp;
using testing::packRows;
using Bytes = std::vector<std::uint8_t>;

const Rgb kGrey = rgb(128, 128, 128), kRed = rgb(255, 0, 0), kGreen = rgb(0, 255, 0), kBlue = rgb(0, 0, 255);
// Colour 0 is grey, so pixels left at colour 0 differ from untouched (black) ones.
const std::vector<std::uint32_t> kPalette = {kGrey, kRed, kGreen, kBlue};

// A picture from rows of palette indices, top row first.
Image indexedImage(const std::vector<std::vector<std::uint32_t>>& rows) {
  // The first row sets the width, so the picture needs at least one row.
  Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      image.setPixel(static_cast<int>(x), static_cast<int>(y), kPalette[rows[y][x]]);
  return image;
}

// Drops bytes from the end; removed must not exceed the size, or the end iterator would lie before
// the start.
Bytes cut(const Bytes& bytes, size_t removed) { return Bytes(bytes.begin(), bytes.end() - static_cast<long>(removed)); }

bool refused(const Bytes& file) { return std::holds_alternative<std::string>(decodeBmp(file)); }

// Rows whose pixels do not fill their last byte: the file may end right after the last row's
// pixels (its padding is not needed) but not one byte before.
TEST(BmpDecoder, APictureMayEndAfterItsLastPixelButNotBefore) {
  // Five pixels leave part of the four-byte aligned row unused at every depth tested: 1, 2, 3 and
  // 5 bytes of pixels for 1, 2, 4 and 8 bits.
  const std::vector<std::vector<std::uint32_t>> rows = {{1, 2, 3, 0, 1}, {3, 0, 1, 2, 2}, {0, 3, 3, 1, 2}};
  for (int bits : {1, 2, 4, 8}) {
    auto clipped = rows;  // a 1-bit picture can only show colours 0 and 1
    // Keeps the low bits of each index: at 1 bit, 2 becomes 0 and 3 becomes 1, while 4 and 8 bits
    // change nothing.
    for (auto& row : clipped)
      for (auto& index : row) index &= (1u << bits) - 1;
    const Bytes whole = buildBmp({5, 3, static_cast<std::uint16_t>(bits), 0, kPalette, {}, packRows(bits, 5, clipped)});
    // Rows are padded to whole 32-bit words. At 8 bits, 40 bits round up to 64, a stride of 8 with
    // 5 bytes of pixels; at 2 bits the stride is 4 with 2 bytes of pixels.
    const size_t stride = (5 * bits + 31) / 32 * 4, lastRowBytes = (5 * bits + 7) / 8;
    // Removes exactly the padding of the row stored last, 3 bytes at 8 bits.
    const auto decoded = decodeBmp(cut(whole, stride - lastRowBytes));
    ASSERT_TRUE(std::holds_alternative<Image>(decoded)) << bits << " bits";
    EXPECT_EQ(std::get<Image>(decoded), indexedImage(clipped)) << bits << " bits";
    // One byte more takes away the last byte holding pixels, which must turn success into refusal.
    EXPECT_TRUE(refused(cut(whole, stride - lastRowBytes + 1))) << bits << " bits";
    EXPECT_TRUE(refused(cut(whole, stride))) << bits << " bits: only the last row's padding is left";
  }
}

TEST(BmpDecoder, TheOldestHeaderHasThreeBytePaletteEntriesAndSixteenBitSizes) {
  // 12-byte header: 2 x 3 pixels at 2 bits, four palette entries of blue, green, red.
  Bytes file = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 14 + 12 + 12, 0, 0, 0,  // file header
                12, 0, 0, 0, 2, 0, 3, 0, 1, 0, 2, 0};                   // size, width, height, planes, bits
  // Entries have no fourth byte here, so four colours take the 12 bytes counted in the pixel
  // offset above. The casts are needed because braces do not allow narrowing from int.
  for (Rgb c : kPalette) file.insert(file.end(), {static_cast<std::uint8_t>(blue(c)), static_cast<std::uint8_t>(green(c)),
                                                  static_cast<std::uint8_t>(red(c))});
  const std::vector<std::vector<std::uint32_t>> rows = {{1, 2}, {3, 0}, {2, 2}};
  const Bytes pixels = packRows(2, 2, rows);
  file.insert(file.end(), pixels.begin(), pixels.end());
  const auto decoded = decodeBmp(file);
  // The message is evaluated only when the assertion fails, and then the variant does hold the
  // string, so std::get cannot throw here.
  ASSERT_TRUE(std::holds_alternative<Image>(decoded)) << std::get<std::string>(decoded);
  EXPECT_EQ(std::get<Image>(decoded), indexedImage(rows));
  const auto size = bmpSize(file);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 2);
  EXPECT_EQ(size->height, 3);
}

TEST(BmpDecoder, AColoursUsedCountBeyondTheDepthReadsOnlyTheDepthsEntries) {
  Bytes file = buildBmp({8, 1, 1, 0, {kGrey, kRed}, {}, packRows(1, 8, {{0, 1, 0, 1, 0, 1, 0, 1}})});
  // Bytes 46 to 49 hold the colours-used count, low byte first: 0x03E8 is 1000. That many
  // four-byte entries would need 4000 bytes, but one bit per pixel can address only two.
  file[46] = 0xE8, file[47] = 0x03;  // 1000 colours in a file that holds two
  const auto decoded = decodeBmp(file);
  ASSERT_TRUE(std::holds_alternative<Image>(decoded)) << std::get<std::string>(decoded);
  EXPECT_EQ(std::get<Image>(decoded), indexedImage({{0, 1, 0, 1, 0, 1, 0, 1}}));
}

TEST(BmpDecoder, APictureWithoutPixelsIsRefused) {
  // A negative width is refused like a zero one. A negative height is absent from the list because
  // it marks a top-down picture.
  for (auto [width, height] : {std::pair{0, 2}, {2, 0}, {-2, 2}}) {
    // Sixteen pixel bytes are supplied so that missing data is not the cause; the exact message
    // below pins the refusal to the size.
    const Bytes file = buildBmp({width, height, 8, 0, kPalette, {}, Bytes(16, 1)});
    const auto decoded = decodeBmp(file);
    ASSERT_TRUE(std::holds_alternative<std::string>(decoded)) << width << "x" << height;
    EXPECT_EQ(std::get<std::string>(decoded), "BMP picture has no pixels");
  }
}

TEST(BmpDecoder, WideChannelsKeepTheirTopEightBits) {
  // Ten-bit values lose their low two bits: 0x1FF >> 2 is 0x7F. Narrow ones repeat: two-bit 10
  // becomes 10101010, 0xAA, and five-bit 10000 becomes 10000100, 0x84.
  struct Case {
    std::uint32_t value;
    int bits, expected;
  } cases[] = {{0x200, 10, 0x80}, {0x3FF, 10, 0xFF}, {0x1FF, 10, 0x7F}, {0xAB, 8, 0xAB},
               {0x1, 1, 0xFF},    {0x2, 2, 0xAA},    {0x10, 5, 0x84},   {0x0, 6, 0}};
  for (const Case& c : cases) EXPECT_EQ(widenChannel(c.value, c.bits), c.expected) << c.value << "/" << c.bits;

  // 10-bit channels in a 32-bit picture: red 512, green 1023, blue 1.
  const std::uint32_t word = (512u << 20) | (1023u << 10) | 1u;
  // Compression 3 means the masks give the channel positions. Blue 1 lies wholly in the two bits
  // dropped, so it is expected as 0.
  const Bytes file = buildBmp({1, 1, 32, 3, {}, {0x3FF00000, 0x000FFC00, 0x000003FF}, packRows(32, 1, {{word}})});
  const auto decoded = decodeBmp(file);
  ASSERT_TRUE(std::holds_alternative<Image>(decoded)) << std::get<std::string>(decoded);
  EXPECT_EQ(std::get<Image>(decoded).pixel(0, 0), rgb(0x80, 0xFF, 0));
}

// Run-length streams, rows bottom-up; pixels a stream skips take palette colour 0.
TEST(BmpDecoder, RunLengthStreamsPlaceRunsDeltasAndLineEnds) {
  // In these streams a non-zero first byte is a run length. After a zero, 0 ends the line, 1 ends
  // the picture, 2 moves by the next two bytes, and larger values start an absolute run padded to
  // an even byte count. In the delta case one pixel leaves x at 1, and moving 2 right and 1 up
  // puts the next at x 3 of the middle row.
  struct Case {
    const char* name;
    std::uint32_t compression;
    Bytes stream;
    std::vector<std::vector<std::uint32_t>> rows;  // top row first
  } cases[] = {
      {"RLE8 runs on two lines", 1, {2, 1, 0, 0, 3, 2, 0, 1}, {{0, 0, 0, 0}, {2, 2, 2, 0}, {1, 1, 0, 0}}},
      {"RLE8 delta right and up", 1, {1, 3, 0, 2, 2, 1, 1, 1, 0, 1}, {{0, 0, 0, 0}, {0, 0, 0, 1}, {3, 0, 0, 0}}},
      {"RLE8 odd absolute run then a run", 1, {0, 3, 1, 2, 3, 0, 1, 2, 0, 1}, {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 3, 2}}},
      {"RLE4 run alternates its two nibbles", 2, {4, 0x13, 0, 0, 3, 0x20, 0, 1}, {{0, 0, 0, 0}, {2, 0, 2, 0}, {1, 3, 1, 3}}},
      {"RLE4 absolute run of three", 2, {0, 3, 0x12, 0x30, 0, 1}, {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 3, 0}}},
  };
  for (const Case& c : cases) {
    // The depth has to match the compression: 1 is RLE8 with 8 bits per pixel, 2 is RLE4 with 4.
    const Bytes file = buildBmp({4, 3, static_cast<std::uint16_t>(c.compression == 1 ? 8 : 4), c.compression, kPalette, {}, c.stream});
    const auto decoded = decodeBmp(file);
    ASSERT_TRUE(std::holds_alternative<Image>(decoded)) << c.name << ": " << std::get<std::string>(decoded);
    EXPECT_EQ(std::get<Image>(decoded), indexedImage(c.rows)) << c.name;
  }
}

}  // namespace
}  // namespace gfx
