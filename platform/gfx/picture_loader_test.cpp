#include "platform/gfx/picture_loader.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/files/testing/peak_memory.h"
#include "platform/files/testing/temp_dir.h"

#include "platform/gfx/bmp_decoder.h"
#include "platform/gfx/testing/bmp_builder.h"

namespace gfx {
namespace {

using testing::BmpSpec;
using testing::buildBmp;
using testing::packRows;
using testing::writeTempFile;

// Every depth shows the same 3 x 2 picture: red, green, blue over white, black, grey.
const Rgb kRed = rgb(255, 0, 0), kGreen = rgb(0, 255, 0), kBlue = rgb(0, 0, 255);
const Rgb kWhite = rgb(255, 255, 255), kGrey = rgb(128, 128, 128);

// The common result for the depths that can hold these colours exactly; 1 and 16 bits need
// expected pictures of their own.
Image expectedPicture() {
  Image image(3, 2);
  image.setPixel(0, 0, kRed);
  image.setPixel(1, 0, kGreen);
  image.setPixel(2, 0, kBlue);
  image.setPixel(0, 1, kWhite);
  image.setPixel(1, 1, 0);
  image.setPixel(2, 1, kGrey);
  return image;
}

// Black sits at index 4 and not at 0, so a pixel that was never decoded and stays black differs
// from one decoded as index 0, which is red.
const std::vector<std::uint32_t> kPalette = {kRed, kGreen, kBlue, kWhite, 0, kGrey};
// Both tables describe the same picture, once as palette indices and once as colours, top row
// first.
const std::vector<std::vector<std::uint32_t>> kIndexRows = {{0, 1, 2}, {3, 4, 5}};
const std::vector<std::vector<std::uint32_t>> kColourRows = {{kRed, kGreen, kBlue}, {kWhite, 0, kGrey}};

// An uncompressed 3 x 2 picture. The indices go up to 5, so bits must be at least 3 for them to
// fit.
BmpSpec indexed(int bits) {
  return {3, 2, static_cast<std::uint16_t>(bits), 0, kPalette, {}, packRows(bits, 3, kIndexRows)};
}

// Drops the low three bits of each channel and packs red, green and blue from the top down: grey
// 128 becomes 16 in each channel, 0x4210.
std::uint32_t rgb555(Rgb c) { return ((red(c) >> 3) << 10) | ((green(c) >> 3) << 5) | (blue(c) >> 3); }

TEST(PictureLoader, LoadsBmpOfEveryDepthWithItsPaletteExpanded) {
  struct Case {
    const char* name;
    BmpSpec spec;
  };
  // Run-length encoded, rows bottom-up: an absolute run for each row, end of line, end of picture.
  BmpSpec rle8{3, 2, 8, 1, kPalette, {}, {0, 3, 3, 4, 5, 0, 0, 0, 0, 3, 0, 1, 2, 0, 0, 1}};
  // Three 4-bit indices fill a byte and a half, and the spare nibble is 0. That already makes two
  // bytes, so unlike RLE8 no extra padding byte follows.
  BmpSpec rle4{3, 2, 4, 2, kPalette, {}, {0, 3, 0x34, 0x50, 0, 0, 0, 3, 0x01, 0x20, 0, 0, 0, 1}};
  // 1-bit: black and white only.
  BmpSpec mono{3, 2, 1, 0, {0, kWhite}, {}, packRows(1, 3, {{1, 0, 1}, {0, 1, 0}})};
  // The picture starts black, so only the three white pixels are set.
  Image monoExpected(3, 2);
  monoExpected.setPixel(0, 0, kWhite);
  monoExpected.setPixel(2, 0, kWhite);
  monoExpected.setPixel(1, 1, kWhite);

  std::vector<std::uint32_t> words;
  for (const auto& row : kColourRows)
    for (Rgb c : row) words.push_back(rgb555(c));
  // No masks and compression 0 mean the default layout of five bits per channel.
  BmpSpec bits16{3, 2, 16, 0, {}, {}, packRows(16, 3, {{words[0], words[1], words[2]}, {words[3], words[4], words[5]}})};
  Image expected16(3, 2);  // 5-bit channels are widened by repeating their top bits
  for (int i = 0; i < 6; ++i) {
    Rgb c = kColourRows[i / 3][i % 3];
    // Works on the 8-bit value: it keeps the top five bits and refills the low three with the top
    // three. 255 stays 255, while 128 becomes 132, which is why grey differs from expectedPicture.
    auto widen = [](int v) { return (v & 0xF8) | (v >> 5); };
    expected16.setPixel(i % 3, i / 3, rgb(widen(red(c)), widen(green(c)), widen(blue(c))));
  }

  Case cases[] = {
      {"4.bmp", indexed(4)},
      {"8.bmp", indexed(8)},
      {"24.bmp", {3, 2, 24, 0, {}, {}, packRows(24, 3, kColourRows)}},
      {"32.bmp", {3, 2, 32, 0, {}, {}, packRows(32, 3, kColourRows)}},
      {"rle8.bmp", rle8},
      {"rle4.bmp", rle4},
  };
  for (const auto& c : cases) {
    auto loaded = loadPicture(writeTempFile(c.name, buildBmp(c.spec)));
    ASSERT_TRUE(std::holds_alternative<Image>(loaded)) << c.name << ": " << std::get<std::string>(loaded);
    EXPECT_EQ(std::get<Image>(loaded), expectedPicture()) << c.name;
  }
  auto loadedMono = loadPicture(writeTempFile("1.bmp", buildBmp(mono)));
  ASSERT_TRUE(std::holds_alternative<Image>(loadedMono));
  EXPECT_EQ(std::get<Image>(loadedMono), monoExpected);
  auto loaded16 = loadPicture(writeTempFile("16.bmp", buildBmp(bits16)));
  ASSERT_TRUE(std::holds_alternative<Image>(loaded16));
  EXPECT_EQ(std::get<Image>(loaded16), expected16);
}

TEST(PictureLoader, TopDownRowsKeepTheirOrder) {
  BmpSpec spec = indexed(8);
  // A negative height declares that the top row is stored first.
  spec.height = -2;
  auto rows = packRows(8, 3, kIndexRows);  // bottom-up: swap the two 4-byte rows back
  // Three 8-bit pixels are padded to 4 bytes, so moving the first 4 bytes to the end swaps the two
  // rows.
  std::rotate(rows.begin(), rows.begin() + 4, rows.end());
  spec.pixelData = rows;
  auto loaded = loadPicture(writeTempFile("topdown.bmp", buildBmp(spec)));
  ASSERT_TRUE(std::holds_alternative<Image>(loaded));
  EXPECT_EQ(std::get<Image>(loaded), expectedPicture());
}

TEST(PictureLoader, BrokenFilesFailWithAReason) {
  auto whole = buildBmp(indexed(8));
  // Keeps the file header but only the first 6 bytes of the information header, so the width is
  // present but the height is not.
  std::vector<std::uint8_t> headerOnly(whole.begin(), whole.begin() + 20);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty.bmp", {}},
      {"text.bmp", {'h', 'e', 'l', 'l', 'o', '\n'}},
      {"header.bmp", headerOnly},
  };
  for (const auto& c : cases) {
    auto loaded = loadPicture(writeTempFile(c.name, c.bytes));
    ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << c.name;
    // An empty reason would leave the caller nothing to show.
    EXPECT_FALSE(std::get<std::string>(loaded).empty()) << c.name;
  }
  auto missing = loadPicture("/nonexistent/picture.bmp");
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  // The exact text shows that the failure came from opening the file and not from decoding it.
  EXPECT_EQ(std::get<std::string>(missing), "file not found");
}

TEST(PictureLoader, SixteenBitChannelsReachTheirFullRange) {
  // Every 5-bit (and, in 5-6-5, 6-bit green) value widens as v << 3 | v >> 2 (v << 2 | v >> 4),
  // so 31 is 255 and the C64 colours come out exact.
  struct Case {
    const char* name;
    std::vector<std::uint32_t> masks;
    // Bits of the red and green channels; blue has five in both layouts.
    int redBits, greenBits;
  } cases[] = {{"x1r5g5b5.bmp", {}, 5, 5}, {"r5g6b5.bmp", {0xF800, 0x07E0, 0x001F}, 5, 6}};
  for (const auto& c : cases) {
    // Blue lies lowest, then green, then red: red starts at bit 10 with five green bits and at bit
    // 11 with six, matching the mask 0xF800.
    const int blueBits = 5, greenShift = blueBits, redShift = blueBits + c.greenBits;
    std::vector<std::uint32_t> row;
    Image expected(32, 1);
    for (std::uint32_t v = 0; v < 32; ++v) {
      // Scales v to the range of green. With five bits it stays v; with six, 31 * 63 / 31 is 63
      // and 16 becomes 32.
      const std::uint32_t green = v * ((1u << c.greenBits) - 1) / 31;
      // Blue falls while red rises, so swapped channels would give a different picture.
      row.push_back((v << redShift) | (green << greenShift) | (31 - v));
      // The shift that refills the low bits depends on the width: 63 gives 252 | 3 and 31 gives
      // 248 | 7, both 255.
      const int g = c.greenBits == 6 ? (green << 2 | green >> 4) : (green << 3 | green >> 2);
      expected.setPixel(static_cast<int>(v), 0, rgb(v << 3 | v >> 2, g, (31 - v) << 3 | (31 - v) >> 2));
    }
    // Compression 3 announces the masks; without masks it must be 0.
    BmpSpec spec{32, 1, 16, c.masks.empty() ? 0u : 3u, {}, c.masks, packRows(16, 32, {row})};
    auto loaded = loadPicture(writeTempFile(c.name, buildBmp(spec)));
    ASSERT_TRUE(std::holds_alternative<Image>(loaded)) << c.name;
    EXPECT_EQ(std::get<Image>(loaded), expected) << c.name;
  }
  EXPECT_EQ(widenChannel(31, 5), 255);
  EXPECT_EQ(widenChannel(63, 6), 255);
  EXPECT_EQ(widenChannel(16, 5), 132);
  EXPECT_EQ(widenChannel(1, 1), 255);
  EXPECT_EQ(widenChannel(0x3FF, 10), 255);
}

// A picture file that ends before the pixels its header declares is refused, whatever its
// compression: no pixel may come from memory the file never filled.
TEST(PictureLoader, AFileEndingBeforeItsPixelsIsRefused) {
  // Index 3 is white in the palette, so the whole picture is one colour other than black.
  std::vector<std::vector<std::uint32_t>> rows(64, std::vector<std::uint32_t>(64, 3));
  const auto whole8 = buildBmp({64, 64, 8, 0, kPalette, {}, packRows(8, 64, rows)});
  std::vector<std::vector<std::uint32_t>> colours(64, std::vector<std::uint32_t>(64, kRed));
  const auto whole24 = buildBmp({64, 64, 24, 0, {}, {}, packRows(24, 64, colours)});
  // Here the second argument is the length to keep, not the number of bytes to remove.
  auto cut = [](const std::vector<std::uint8_t>& bytes, size_t length) {
    return std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(length));
  };
  // RLE8: the stream stops after the first row's end-of-line, without the end-of-picture mark.
  BmpSpec rle8{3, 2, 8, 1, kPalette, {}, {0, 3, 3, 4, 5, 0, 0, 0}};
  // The run announces three pixels but only two follow, so reading by the count alone would pass
  // the end of the stream.
  BmpSpec rle8Run{3, 2, 8, 1, kPalette, {}, {0, 3, 3, 4}};  // an absolute run cut short
  // Holds one row and its end-of-line, but no second row and no end-of-picture mark.
  BmpSpec rle4{3, 2, 4, 2, kPalette, {}, {0, 3, 0x34, 0x50, 0, 0}};
  // The cuts fall at different stages: 54 + 10 ends halfway through the third four-byte palette
  // entry, and 100 bytes off the 24-bit file leave its last 192-byte row incomplete.
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"cut_by_one.bmp", cut(whole8, whole8.size() - 1)},
      {"cut_to_55.bmp", cut(whole8, 55)},
      {"cut_in_palette.bmp", cut(whole8, 54 + 10)},
      {"cut_24.bmp", cut(whole24, whole24.size() - 100)},
      {"rle8_no_end.bmp", buildBmp(rle8)},
      {"rle8_short_run.bmp", buildBmp(rle8Run)},
      {"rle4_no_end.bmp", buildBmp(rle4)},
  };
  for (const auto& c : cases) {
    auto loaded = loadPicture(writeTempFile(c.name, c.bytes));
    EXPECT_TRUE(std::holds_alternative<std::string>(loaded)) << c.name;
  }
  // The uncut file must load, which shows that the refusals above come from the cutting and not
  // from the picture itself.
  EXPECT_TRUE(std::holds_alternative<Image>(loadPicture(writeTempFile("whole.bmp", whole8))));
}

TEST(PictureLoader, SizeComesFromTheHeaderAlone) {
  // A header that declares 16384 x 16384 pixels and no pixel data at all.
  auto header = buildBmp({16384, -16384, 24, 0, {}, {}, {}});
  // pictureSize reads at most 64 bytes of a BMP, enough for the header, so the 768 MiB of pixels
  // it declares do not matter.
  auto size = pictureSize(writeTempFile("huge.bmp", header));
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 16384);
  // The header holds -16384 for top-down rows; the size reports the row count without the sign.
  EXPECT_EQ(size->height, 16384);
  // Loading the same file has to fail, since none of its declared pixels are there.
  EXPECT_TRUE(std::holds_alternative<std::string>(loadPicture(writeTempFile("huge.bmp", header))));

  auto small = pictureSize(writeTempFile("8.bmp", buildBmp(indexed(8))));
  ASSERT_TRUE(small.has_value());
  EXPECT_EQ(small->width, 3);
  EXPECT_EQ(small->height, 2);
  // Text and a missing file both give no size, without telling the two apart.
  EXPECT_FALSE(pictureSize(writeTempFile("text.bmp", {'h', 'i'})).has_value());
  EXPECT_FALSE(pictureSize("/nonexistent/picture.bmp").has_value());
}

// A file that is refused costs next to no memory, however large it is or says it is. The large
// files are sparse, so they cost no disk either.
TEST(PictureLoader, RefusedFilesAreRefusedFromTheirHeaderWithoutTheirBulkInMemory) {
  files::testing::TempDir temp("refused_pictures");
  const auto sparse = [&](const std::string& name, std::vector<std::uint8_t> start, std::uint64_t length) {
    const std::string path = temp.path(name);
    files::testing::TempDir::write(path, start);
    EXPECT_EQ(truncate(path.c_str(), static_cast<off_t>(length)), 0);
    return path;
  };
  constexpr std::uint64_t kGigabyte = std::uint64_t{1} << 30;
  // A run-length stream that ends after one row of a picture of 11000 x 11000 pixels.
  BmpSpec shortStream{11000, 11000, 8, 1, kPalette, {}, {4, 1, 0, 0}};
  const std::string cases[] = {
      sparse("zeros.bin", {}, kGigabyte),
      sparse("text.png", {'h', 'e', 'l', 'l', 'o'}, kGigabyte),
      sparse("short_stream.bmp", buildBmp(shortStream), 0),
      // An uncompressed picture of 384 MB whose rows the file holds only half of.
      sparse("rows.bmp", buildBmp({11585, 11585, 24, 0, {}, {}, {}}), kGigabyte / 4),
  };
  for (const std::string& path : cases) {
    const files::testing::PeakMemory peak = files::testing::peakMemoryOf([&] {
      return std::holds_alternative<std::string>(loadPicture(path)) ? 0 : 1;
    });
    EXPECT_EQ(peak.status, 0) << path;
    EXPECT_LT(peak.growthKb, 32 * 1024) << path;
  }
}

}  // namespace
}  // namespace gfx
