/*
 * Checks the BMP writer against hand-written bytes, by file size, and by loading a saved file back
 * through decodeBmp.
 */
#include "platform/gfx/bmp_writer.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/files/read_file.h"
#include "platform/gfx/bmp_decoder.h"

namespace gfx {
namespace {

TEST(BmpWriter, HeaderAndPaddedBottomUpRowsAreByteExact) {
  Image image(2, 2);
  image.setPixel(0, 0, rgb(0x10, 0x20, 0x30));  // top-left
  image.setPixel(1, 1, rgb(0xA0, 0xB0, 0xC0));  // bottom-right
  // Two pixels take 6 bytes, padded to 8, so two rows make 16 and the file 54 + 16 = 70 bytes. The
  // colours differ in every channel, so swapped channels or rows would show.
  const std::vector<std::uint8_t> expected = {
      'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,          // file header
      40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,        // size, width, height, planes, bits
      0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,         // compression, image size, resolutions
      0, 0, 0, 0, 0, 0, 0, 0,                                  // colours used, important
      0, 0, 0, 0xC0, 0xB0, 0xA0, 0, 0,                         // bottom row, padded to 8
      0x30, 0x20, 0x10, 0, 0, 0, 0, 0,                         // top row
  };
  EXPECT_EQ(encodeBmp24(image), expected);
}

TEST(BmpWriter, RowsOfAMultipleOfFourBytesHaveNoPadding) {
  Image image(320, 192);
  auto bytes = encodeBmp24(image);
  // 320 pixels take 960 bytes, already a multiple of 4, so nothing is added.
  EXPECT_EQ(bytes.size(), 54u + 320 * 3 * 192);
  EXPECT_EQ(encodeBmp24(Image(0, 192)).size(), 54u) << "a picture without pixels is only a header";
}

TEST(BmpWriter, SavedFileLoadsBackAndFailedSaveIsReported) {
  // Width 5 gives 15 bytes plus one of padding, so the round trip also covers padded rows.
  Image image(5, 3, rgb(1, 2, 3));
  image.setPixel(4, 2, rgb(200, 100, 50));
  auto path = (std::filesystem::temp_directory_path() / "bmp_writer_test.bmp").string();
  ASSERT_TRUE(saveBmp24(image, path));
  const files::ReadResult file = files::readWholeFile(path, 1 << 20);
  // A failed read stops the test here, before its bytes reach the decoder.
  ASSERT_EQ(file.status, files::ReadResult::Status::Ok);
  auto loaded = decodeBmp(file.bytes);
  ASSERT_TRUE(std::holds_alternative<Image>(loaded));
  EXPECT_EQ(std::get<Image>(loaded), image);
  std::filesystem::remove(path);
  // Neither an empty path nor a missing directory can be written to; both must come back as false.
  EXPECT_FALSE(saveBmp24(image, ""));
  EXPECT_FALSE(saveBmp24(image, "/nonexistent-dir/x.bmp"));
}

}  // namespace
}  // namespace gfx
