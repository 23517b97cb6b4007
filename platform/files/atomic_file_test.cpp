#include "platform/files/atomic_file.h"

#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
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

TEST_F(AtomicFileTest, LinksDevicesLongNamesAndReadOnlyFiles) {
  const std::vector<std::uint8_t> bytes{7, 8};
  // A link keeps pointing at its file, which gets the bytes.
  const fs::path real = dir / "real.bin", link = dir / "link.bin";
  ASSERT_TRUE(writeFileAtomically(real.string(), std::vector<std::uint8_t>{1}));
  fs::create_symlink(real, link);
  ASSERT_TRUE(writeFileAtomically(link.string(), bytes));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(testing::TempDir::read(real.string()), bytes);

  // The longest legal file name still works.
  const fs::path longName = dir / std::string(255, 'n');
  EXPECT_TRUE(writeFileAtomically(longName.string(), bytes));
  EXPECT_EQ(testing::TempDir::read(longName.string()), bytes);

  // A read-only file is refused (root may write anything, so only check as another user).
  if (geteuid() != 0) {
    fs::permissions(real, fs::perms::owner_read);
    EXPECT_FALSE(writeFileAtomically(real.string(), std::vector<std::uint8_t>{3}));
    EXPECT_EQ(testing::TempDir::read(real.string()), bytes);
  }

  // A pipe named through /proc (as /dev/stdout is) gets the bytes.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  EXPECT_TRUE(writeFileAtomically("/proc/self/fd/" + std::to_string(ends[1]), bytes));
  std::uint8_t got[2] = {};
  EXPECT_EQ(::read(ends[0], got, 2), 2);
  EXPECT_EQ(got[1], 8);
  close(ends[0]);
  close(ends[1]);

  // A device is written into, never replaced by a file.
  const fs::path device = dir / "null";
  if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    EXPECT_TRUE(writeFileAtomically(device.string(), bytes));
    EXPECT_TRUE(fs::is_character_file(device));
  }
}

}  // namespace
}  // namespace files

namespace files {
namespace {

TEST_F(AtomicFileTest, ADanglingLinkGetsItsTargetCreatedAndStaysALink) {
  const std::vector<std::uint8_t> bytes{4, 5, 6};
  fs::create_directory(dir / "sub");
  // A relative link to a file not made yet, reached through a second link.
  fs::create_symlink("sub/target.bin", dir / "first.lnk");
  fs::create_symlink("first.lnk", dir / "out.bin");
  ASSERT_TRUE(writeFileAtomically((dir / "out.bin").string(), bytes));
  EXPECT_TRUE(fs::is_symlink(dir / "out.bin"));
  EXPECT_TRUE(fs::is_symlink(dir / "first.lnk"));
  EXPECT_EQ(testing::TempDir::read((dir / "sub" / "target.bin").string()), bytes);

  // A link into a folder that does not exist, or a cycle of links, is refused and left alone.
  fs::create_symlink("nowhere/target.bin", dir / "lost.bin");
  fs::create_symlink("loop2.bin", dir / "loop1.bin");
  fs::create_symlink("loop1.bin", dir / "loop2.bin");
  for (const char* name : {"lost.bin", "loop1.bin"}) {
    EXPECT_FALSE(writeFileAtomically((dir / name).string(), bytes)) << name;
    EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
  }
}

}  // namespace
}  // namespace files

namespace files {
namespace {

TEST_F(AtomicFileTest, ANamedPipeThatNobodyReadsIsRefusedWithoutBlocking) {
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // In a child process, so that a write that blocks fails the test instead of hanging it.
  const pid_t child = fork();
  if (child == 0) {
    alarm(5);
    _exit(writeFileAtomically(fifo.string(), std::vector<std::uint8_t>{1}) ? 2 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_TRUE(fs::is_fifo(fifo));
}

}  // namespace
}  // namespace files
