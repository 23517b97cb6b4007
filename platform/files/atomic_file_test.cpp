#include "platform/files/atomic_file.h"

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/testing/temp_dir.h"

namespace files {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  testing::TempDir temp{"atomic"};
  const fs::path& dir = temp.root();
};

TEST_F(AtomicFileTest, ReplacesTheTargetWholeAndLeavesNoTemporaryFile) {
  fs::path target = dir / "out.bin";
  std::vector<std::uint8_t> first{1, 2, 3}, second{9};
  ASSERT_TRUE(writeFileAtomically(target, first));
  ASSERT_TRUE(writeFileAtomically(target, second));
  EXPECT_EQ(testing::TempDir::read(target.string()), second);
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
