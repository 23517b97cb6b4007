#include "platform/files/temporary_file.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/atomic_file.h"
#include "platform/files/testing/temp_dir.h"

namespace files {
namespace {

namespace fs = std::filesystem;

class TemporaryFileTest : public ::testing::Test {
 protected:
  testing::TempDir temp{"temporary"};
  const fs::path& dir = temp.root();
};

TEST_F(TemporaryFileTest, StaleTemporaryFilesOfTheTargetAreRemovedAndNothingElse) {
  const fs::path target = dir / "out.bin";
  const std::vector<std::string> kept = {".out.bin.tmp-held01", ".other.bin.tmp-abc123", ".out.bin.tmp-abc1234",
                                         "out.bin.tmp-abc123", "notes.txt"};
  for (const std::string& name : kept) testing::TempDir::write(temp.path(name), {5});
  testing::TempDir::write(temp.path(".out.bin.tmp-abc123"), {5});  // left by a killed run
  // A write of the same file still at work holds the lock on its temporary file.
  const int held = open(temp.path(".out.bin.tmp-held01").c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  ASSERT_TRUE(writeFileAtomically(target.string(), std::vector<std::uint8_t>{1}));
  close(held);
  EXPECT_FALSE(fs::exists(temp.path(".out.bin.tmp-abc123")));
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(temp.path(name))) << name;
  EXPECT_EQ(testing::TempDir::read(target.string()), std::vector<std::uint8_t>{1});
}

// Another write of the same file, started while this one is at work, sweeps the folder for stale
// temporary files: right after this one's file is made, or just before it is renamed.
class SweptCalls : public FileCalls {
 public:
  SweptCalls(fs::path target, std::string when) : target_(std::move(target)), when_(std::move(when)) {}
  int createTemporary(char* pattern) override {
    const int fd = FileCalls::createTemporary(pattern);
    if (when_ == "create" && !swept_) sweep();
    return fd;
  }
  int rename(const char* from, const char* to) override {
    if (when_ == "rename") sweep();
    return FileCalls::rename(from, to);
  }

 private:
  void sweep() {
    swept_ = true;
    removeStaleTemporaries(target_);
  }
  fs::path target_;
  std::string when_;
  bool swept_ = false;
};

TEST_F(TemporaryFileTest, AnotherWritesSweepNeverTakesTheTemporaryFileOfAWriteAtWork) {
  const fs::path target = dir / "out.bin";
  for (const char* when : {"create", "rename"}) {
    testing::TempDir::write(target.string(), {1});
    SweptCalls calls(target, when);
    const WriteResult result = writeFileAtomically(target.string(), std::vector<std::uint8_t>{2, 3}, calls);
    EXPECT_TRUE(result) << when << ": " << result.reason("out.bin");
    EXPECT_EQ(testing::TempDir::read(target.string()), (std::vector<std::uint8_t>{2, 3})) << when;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << when;
  }
}

}  // namespace
}  // namespace files
