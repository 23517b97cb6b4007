#include "platform/files/atomic_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace files {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AtomicFileTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("atomic_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(AtomicFileTest, ReplacesTheTargetWholeAndLeavesNoTemporaryFile) {
  fs::path target = dir / "out.bin";
  std::vector<std::uint8_t> first{1, 2, 3}, second{9};
  ASSERT_TRUE(writeFileAtomically(target, first));
  ASSERT_TRUE(writeFileAtomically(target, second));
  EXPECT_EQ(readAll(target), second);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, FailureKeepsTheOldFileAndReportsIt) {
  EXPECT_FALSE(writeFileAtomically("", std::vector<std::uint8_t>{1}));
  EXPECT_FALSE(writeFileAtomically((dir / "missing" / "x.bin").string(), std::vector<std::uint8_t>{1}));
  // A target that is a directory cannot be replaced by a file.
  fs::create_directory(dir / "sub");
  EXPECT_FALSE(writeFileAtomically((dir / "sub").string(), std::vector<std::uint8_t>{1}));
  EXPECT_TRUE(fs::is_directory(dir / "sub"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace files
