/*
 * Runs a simulated chip against a real image file in a temporary directory and checks what the
 * file holds after a program or erase, after a refused write, and when two chips want the same
 * file. Commands go in through the spi_pins helpers; results are read from the file on disk and
 * from the chip's memory. Between two write commands a test moves the virtual clock on, because a
 * busy chip ignores the second.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/files/testing/temp_dir.h"
#include "programmer/sim/spi_flash_model.h"
#include "programmer/sim/testing/image_faults.h"
#include "programmer/sim/testing/spi_pins.h"

namespace winkelvor {
namespace {

using spi_pins::Bytes;
using spi_pins::program;
using spi_pins::transact;
using spi_pins::writeEnable;

TEST(FlashModelImage, CreatedErasedAndSavedWhole) {
  const files::testing::TempDir dir{"chip_image"};
  const std::string path = dir.path("chip.img");
  platform::VirtualClock clock;
  std::string error;
  {
    // Signature 0x10 is the 128 KB chip, hence the 0x20000 bytes. A chip that never saw powerOn
    // counts as long powered, so the first write enable takes at once.
    SpiFlashModel chip(0x10, clock);
    ASSERT_TRUE(chip.attachImage(path, error)) << error;
    EXPECT_EQ(std::filesystem::file_size(path), 0x20000u);
    writeEnable(chip);
    program(chip, 0x1234, {0xA5});
  }  // saved when the chip goes away
  const Bytes saved = files::testing::TempDir::read(path);
  ASSERT_EQ(saved.size(), 0x20000u);
  EXPECT_EQ(saved[0x1234], 0xA5);
  EXPECT_EQ(saved[0x1235], 0xFF);

  {
    // Every change reaches the file as it is made, with no time passing and the chip kept.
    SpiFlashModel chip(0x10, clock);
    ASSERT_TRUE(chip.attachImage(path, error));
    writeEnable(chip);
    program(chip, 0x10, {0x11});
    auto onDisk = [&] { return files::testing::TempDir::read(path); };
    EXPECT_EQ(onDisk()[0x10], 0x11);
    clock.waitMs(100);
    writeEnable(chip);
    program(chip, 0x10010, {0x00});
    clock.waitMs(100);
    EXPECT_EQ(onDisk()[0x10010], 0x00);
    writeEnable(chip);
    // Checked with no wait after the command: the file shows the erased block while the chip is
    // still busy. Address 0x010000 starts the block that holds 0x10010.
    transact(chip, {0xD8, 0x01, 0, 0});
    EXPECT_EQ(onDisk()[0x10010], 0xFF) << "the erase reached it";
  }
  SpiFlashModel reopened(0x10, clock);
  ASSERT_TRUE(reopened.attachImage(path, error));
  EXPECT_EQ(reopened.memory()[0x1234], 0xA5);
  // Signature 0x11 makes a 256 KB chip, twice the size of the file.
  SpiFlashModel larger(0x11, clock);
  EXPECT_FALSE(larger.attachImage(path, error)) << "an image of another size is refused";
}

// The image is the chip's memory: a program or erase that the file does not take leaves the chip
// as the file holds it, and the failure is told at once, once until the file takes a write again.
TEST(FlashModelImage, AChangeTheFileDoesNotTakeIsNotMadeAndToldAtOnce) {
  const files::testing::TempDir dir{"winkelvor_full"};
  const std::string path = dir.path("chip.img");
  platform::VirtualClock clock;
  std::string error;
  SpiFlashModel chip(0x10, clock);
  ASSERT_TRUE(chip.attachImage(path, error)) << error;
  std::vector<std::string> told;
  chip.tellImageFailures([&told](const std::string& reason) { told.push_back(reason); });
  writeEnable(chip);
  program(chip, 0x10, {0x11});
  // The file can still be read, and changed() relies on that to put the old bytes back into
  // memory.
  testing::refuseImageWrites(path);
  clock.waitMs(100);
  writeEnable(chip);
  program(chip, 0x20, {0x22});
  EXPECT_EQ(chip.memory()[0x20], 0xFF);
  clock.waitMs(100);
  writeEnable(chip);
  transact(chip, {0xD8, 0x00, 0, 0});
  clock.waitMs(3000);
  EXPECT_EQ(chip.memory()[0x10], 0x11) << "the erase did not happen either";
  // Two changes failed but one message came: the first failure sets imageFailing_, and a write
  // that succeeds is what clears it.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rfind("cannot save the chip image " + path + ": ", 0), 0u) << told[0];
  // flush() has nothing to write here, since dirty_ is set when reading the old bytes back fails
  // as well.
  EXPECT_TRUE(chip.flush()) << "nothing is left to save: the chip holds what its file holds";
}

TEST(FlashModelImage, OneImageServesOneRunAtATime) {
  const files::testing::TempDir dir{"winkelvor_lock"};
  const std::string path = dir.path("chip.img");
  platform::VirtualClock clock;
  std::string error;
  {
    SpiFlashModel first(0x10, clock);
    ASSERT_TRUE(first.attachImage(path, error)) << error;
    // An flock belongs to the opened file, not to the process, so a second open in this same test
    // is refused just as another run would be.
    SpiFlashModel second(0x10, clock);
    EXPECT_FALSE(second.attachImage(path, error));
    EXPECT_EQ(error, "the chip image " + path + " is in use by another run of winkelvor");
  }
  SpiFlashModel later(0x10, clock);
  // attachImage leaves an old message in place, so the refusal above would otherwise show up in a
  // later failure.
  error.clear();
  EXPECT_TRUE(later.attachImage(path, error)) << "free again once the first run ended: " << error;
}

}  // namespace
}  // namespace winkelvor
