/*
 * Tests isSameFile with different spellings, a symbolic link, a hard link and paths without a
 * file.
 */
#include "platform/files/same_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/files/testing/temp_dir.h"

namespace files {
namespace {

TEST(IsSameFile, ComparesTheFileNotTheName) {
  testing::TempDir temp{"same_file"};
  testing::TempDir::write(temp.path("a.bin"), {1});
  // Same content as a.bin on purpose: equal bytes must not make two files count as one.
  testing::TempDir::write(temp.path("b.bin"), {1});
  // The link text is relative to the link's own folder, so it resolves from any working directory.
  std::filesystem::create_symlink("a.bin", temp.root() / "link.bin");
  std::filesystem::create_hard_link(temp.root() / "a.bin", temp.root() / "hard.bin");
  EXPECT_TRUE(isSameFile(temp.path("a.bin"), temp.path("a.bin")));
  EXPECT_TRUE(isSameFile(temp.path("a.bin"), (temp.root() / "." / "a.bin").string()));
  EXPECT_TRUE(isSameFile(temp.path("a.bin"), temp.path("link.bin")));
  EXPECT_TRUE(isSameFile(temp.path("hard.bin"), temp.path("a.bin")));
  EXPECT_FALSE(isSameFile(temp.path("a.bin"), temp.path("b.bin")));
  EXPECT_FALSE(isSameFile(temp.path("a.bin"), temp.path("new.bin")));
  EXPECT_FALSE(isSameFile(temp.path("new.bin"), temp.path("new.bin"))) << "no file, nothing to overwrite";
}

}  // namespace
}  // namespace files
