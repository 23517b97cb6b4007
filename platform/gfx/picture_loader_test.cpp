#include "platform/gfx/picture_loader.h"

#include <gtest/gtest.h>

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

const std::vector<std::uint32_t> kPalette = {kRed, kGreen, kBlue, kWhite, 0, kGrey};
const std::vector<std::vector<std::uint32_t>> kIndexRows = {{0, 1, 2}, {3, 4, 5}};
const std::vector<std::vector<std::uint32_t>> kColourRows = {{kRed, kGreen, kBlue}, {kWhite, 0, kGrey}};

BmpSpec indexed(int bits) {
  return {3, 2, static_cast<std::uint16_t>(bits), 0, kPalette, {}, packRows(bits, 3, kIndexRows)};
}

std::uint32_t rgb555(Rgb c) { return ((red(c) >> 3) << 10) | ((green(c) >> 3) << 5) | (blue(c) >> 3); }

TEST(PictureLoader, LoadsBmpOfEveryDepthWithItsPaletteExpanded) {
  struct Case {
    const char* name;
    BmpSpec spec;
  };
  // Run-length encoded, rows bottom-up: an absolute run for each row, end of line, end of picture.
  BmpSpec rle8{3, 2, 8, 1, kPalette, {}, {0, 3, 3, 4, 5, 0, 0, 0, 0, 3, 0, 1, 2, 0, 0, 1}};
  BmpSpec rle4{3, 2, 4, 2, kPalette, {}, {0, 3, 0x34, 0x50, 0, 0, 0, 3, 0x01, 0x20, 0, 0, 0, 1}};
  // 1-bit: black and white only.
  BmpSpec mono{3, 2, 1, 0, {0, kWhite}, {}, packRows(1, 3, {{1, 0, 1}, {0, 1, 0}})};
  Image monoExpected(3, 2);
  monoExpected.setPixel(0, 0, kWhite);
  monoExpected.setPixel(2, 0, kWhite);
  monoExpected.setPixel(1, 1, kWhite);

  std::vector<std::uint32_t> words;
  for (const auto& row : kColourRows)
    for (Rgb c : row) words.push_back(rgb555(c));
  BmpSpec bits16{3, 2, 16, 0, {}, {}, packRows(16, 3, {{words[0], words[1], words[2]}, {words[3], words[4], words[5]}})};
  Image expected16(3, 2);  // 5-bit channels become the top bits of 8-bit ones
  for (int i = 0; i < 6; ++i) {
    Rgb c = kColourRows[i / 3][i % 3];
    auto widen = [](int v) { return v & 0xF8; };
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
  spec.height = -2;
  auto rows = packRows(8, 3, kIndexRows);  // bottom-up: swap the two 4-byte rows back
  std::rotate(rows.begin(), rows.begin() + 4, rows.end());
  spec.pixelData = rows;
  auto loaded = loadPicture(writeTempFile("topdown.bmp", buildBmp(spec)));
  ASSERT_TRUE(std::holds_alternative<Image>(loaded));
  EXPECT_EQ(std::get<Image>(loaded), expectedPicture());
}

TEST(PictureLoader, BrokenFilesFailWithAReason) {
  auto whole = buildBmp(indexed(8));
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
    EXPECT_FALSE(std::get<std::string>(loaded).empty()) << c.name;
  }
  auto missing = loadPicture("/nonexistent/picture.bmp");
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_EQ(std::get<std::string>(missing), "file not found");
}

}  // namespace
}  // namespace gfx
