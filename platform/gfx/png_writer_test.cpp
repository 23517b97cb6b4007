/*
 * Saves a small picture through both overloads and checks it twice: decoded back to pixels, and as
 * raw bytes at the start and end of the file. The failure test then aims saves at targets that
 * cannot be written, and a picture without pixels at an existing file, and checks that the folder
 * holds just what it held before.
 */
#include "platform/gfx/png_writer.h"

#include <QCoreApplication>
#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/files/testing/temp_dir.h"
#include "platform/gfx/testing/png_reading.h"

namespace gfx {
namespace {

using files::testing::TempDir;

// The two marked corners differ and their neighbours have another colour, so a flipped or mirrored
// picture would not compare equal. Colours with unequal red, green and blue expose swapped
// channels.
Image sample() {
  Image image(7, 3, rgb(1, 2, 3));
  image.setPixel(0, 0, rgb(255, 255, 255));
  image.setPixel(6, 2, rgb(200, 100, 50));
  image.fillRect(2, 1, 3, 1, rgb(0x68, 0x37, 0x2B));
  return image;
}

// Batch mode writes PNG files without a display or an application object.
TEST(PngWriter, WritesThePixelsWithoutAnApplication) {
  // Guards the premise: with an application object alive in this process, the test would prove
  // nothing about batch mode.
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  TempDir dir("png_writer");
  const Image image = sample();
  ASSERT_TRUE(savePng(image, dir.path("a.png")));
  EXPECT_EQ(testing::readPng(dir.path("a.png")), image);
  const auto bytes = TempDir::read(dir.path("a.png"));
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  // Whole: it ends with the closing chunk, its CRC included.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 12, bytes.end()),
            (std::vector<std::uint8_t>{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));

  // A row at a time, asked for top row first: the same picture.
  std::vector<int> asked;
  ASSERT_TRUE(savePng(image.width(), image.height(),
                      [&](int y) {
                        asked.push_back(y);
                        return image.pixels().data() + y * image.width();
                      },
                      dir.path("b.png")));
  EXPECT_EQ(asked, (std::vector<int>{0, 1, 2}));
  // Equal bytes, not just equal pixels: both overloads must give the encoder the same input.
  EXPECT_EQ(TempDir::read(dir.path("b.png")), bytes);
}

TEST(PngWriter, AFailedWriteLeavesTheTargetAsItWas) {
  TempDir dir("png_writer_failed");
  // Three bytes that are no PNG, so that any write to this file would show at the end.
  TempDir::write(dir.path("kept.png"), {1, 2, 3});
  std::filesystem::create_directory(dir.path("folder.png"));
  const files::WriteResult intoFolder = savePng(sample(), dir.path("folder.png"));
  EXPECT_FALSE(intoFolder);
  EXPECT_FALSE(savePng(sample(), dir.path("missing/a.png")));
  EXPECT_EQ(savePng(sample(), dir.path("missing/a.png")).error(), ENOENT);
  EXPECT_FALSE(savePng(sample(), ""));
  // A picture without pixels has no PNG.
  EXPECT_EQ(savePng(Image(0, 4), dir.path("kept.png")).error(), EINVAL);
  EXPECT_EQ(TempDir::read(dir.path("kept.png")), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path("folder.png")));
  // Just kept.png and folder.png may be there; a leftover temporary file or a newly made "missing"
  // folder would raise the count to 3.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.root())) ++entries;
  EXPECT_EQ(entries, 2u) << "no temporary file left behind";
}

}  // namespace
}  // namespace gfx
