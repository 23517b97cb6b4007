#include "platform/files/atomic_file.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/testing/child_process.h"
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
  EXPECT_EQ(testing::exitStatusOf([&] { return writeFileAtomically(fifo.string(), std::vector<std::uint8_t>{1}) ? 2 : 1; }), 1);
  EXPECT_TRUE(fs::is_fifo(fifo));
}

}  // namespace
}  // namespace files

namespace files {
namespace {

TEST_F(AtomicFileTest, AReplacedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes) {
  const mode_t previous = umask(022);
  const fs::path kept = dir / "kept.bin", fresh = dir / "fresh.bin";
  testing::TempDir::write(kept.string(), {1});
  fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(writeFileAtomically(kept.string(), std::vector<std::uint8_t>{2}));
  EXPECT_TRUE(writeFileAtomically(fresh.string(), std::vector<std::uint8_t>{3}));
  umask(previous);
  EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(fs::status(fresh).permissions(), static_cast<fs::perms>(0644));
}

// A write that fails part way (here: past the process's file size limit) leaves the old file as
// it was and no temporary file behind.
TEST_F(AtomicFileTest, AWriteThatFailsPartWayLeavesTheOldFileAlone) {
  const fs::path target = dir / "old.bin";
  testing::TempDir::write(target.string(), {1, 2, 3});
  const int status = testing::exitStatusOf([&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4, 4};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    return writeFileAtomically(target.string(), std::vector<std::uint8_t>(100, 9)) ? 2 : 1;
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(testing::TempDir::read(target.string()), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// Checked as an unprivileged user, since root may replace a read-only file.
TEST_F(AtomicFileTest, AReadOnlyFileInAWritableFolderIsNotReplaced) {
  const fs::path open = dir / "open";
  fs::create_directory(open);
  fs::permissions(open, fs::perms::all);
  const fs::path target = open / "read_only.bin";
  testing::TempDir::write(target.string(), {1});
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const int status = testing::exitStatusOf([&] {
    if (geteuid() == 0 && setuid(65534) != 0) return 3;
    return writeFileAtomically(target.string(), std::vector<std::uint8_t>{2}) ? 2 : 1;
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(testing::TempDir::read(target.string()), std::vector<std::uint8_t>{1});
}

// /proc holds files that can be written but no room for a temporary file beside them: the
// write fails and says why, and the file is never written into.
TEST_F(AtomicFileTest, AFileInAFolderWithoutRoomForATemporaryFileIsNotWrittenInPlace) {
  const int status = testing::exitStatusOf([] {
    const std::vector<std::uint8_t> before = testing::TempDir::read("/proc/self/comm");
    const WriteResult result = writeFileAtomically("/proc/self/comm", std::vector<std::uint8_t>{'x'});
    if (result || result.reason("comm").empty()) return 1;
    return testing::TempDir::read("/proc/self/comm") == before ? 0 : 2;
  });
  EXPECT_EQ(status, 0);
}

// A writable file in a folder the user may not write in: the old way wrote into the file itself
// and lost it on a full disk. Checked as an unprivileged user, since root may write anywhere.
TEST_F(AtomicFileTest, AWritableFileInAFolderWithoutWritePermissionIsRefusedWithTheReason) {
  const fs::path closed = dir / "closed";
  fs::create_directory(closed);
  const fs::path target = closed / "open.bin";
  testing::TempDir::write(target.string(), {1, 2});
  fs::permissions(target, fs::perms::all);
  // Nobody may write in the folder, its owner included.
  const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(closed, readOnly);
  fs::permissions(dir, fs::perms::all, fs::perm_options::add);
  const int status = testing::exitStatusOf([&] {
    if (geteuid() == 0 && setuid(65534) != 0) return 3;
    const WriteResult result = writeFileAtomically(target.string(), std::vector<std::uint8_t>{9, 9, 9});
    return !result && result.error() == EACCES ? 0 : 1;
  });
  fs::permissions(closed, fs::perms::owner_all);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(testing::TempDir::read(target.string()), (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(std::distance(fs::directory_iterator(closed), fs::directory_iterator()), 1);
}

// A folder the user may write in but not read: the rename is done, only the folder cannot be
// opened to flush it. The file is replaced, and the write says so. Checked as an unprivileged
// user, since root may read any folder.
TEST_F(AtomicFileTest, AFolderThatMayNotBeReadStillHasItsFileReplaced) {
  const fs::path unreadable = dir / "unreadable";
  fs::create_directory(unreadable);
  const fs::path target = unreadable / "out.bin";
  testing::TempDir::write(target.string(), {1});
  fs::permissions(target, fs::perms::all);
  fs::permissions(dir, fs::perms::all, fs::perm_options::add);
  const auto writeOnly = fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                         fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec;
  fs::permissions(unreadable, writeOnly);
  const int status = testing::exitStatusOf([&] {
    if (geteuid() == 0 && setuid(65534) != 0) return 3;
    const WriteResult result = writeFileAtomically(target.string(), std::vector<std::uint8_t>{2});
    return result ? 0 : 1;
  });
  fs::permissions(unreadable, fs::perms::owner_all);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(testing::TempDir::read(target.string()), std::vector<std::uint8_t>{2});
}

}  // namespace
}  // namespace files

namespace files {
namespace {

// The system calls, recorded in order, with one of them failing as a full or broken disk would.
class ScriptedCalls : public FileCalls {
 public:
  std::string failing;  // the call that fails: "create", "write", "fsync", "close", "rename"
  int error = 0;
  std::vector<std::string> calls;
  std::string temporary;

  int createTemporary(char* pattern) override {
    if (record("create")) return -1;
    const int fd = FileCalls::createTemporary(pattern);
    temporary = pattern;
    return fd;
  }
  ssize_t write(int fd, const void* bytes, size_t count) override {
    // A full disk takes the first byte and then refuses the rest.
    if (failing == "write" && !calls.empty() && calls.back() == "write") return record("write") ? -1 : 0;
    calls.push_back("write");
    return FileCalls::write(fd, bytes, failing == "write" ? 1 : count);
  }
  int fsync(int fd) override { return record("fsync") ? -1 : FileCalls::fsync(fd); }
  int close(int fd) override {
    const int closed = FileCalls::close(fd);
    return record("close") ? -1 : closed;
  }
  int rename(const char* from, const char* to) override { return record("rename") ? -1 : FileCalls::rename(from, to); }

 private:
  bool record(const std::string& call) {
    calls.push_back(call);
    if (call != failing) return false;
    errno = error;
    return true;
  }
};

TEST_F(AtomicFileTest, TheNewBytesReachTheDiskBeforeTheRenameAndTheFolderAfterIt) {
  ScriptedCalls calls;
  const fs::path target = dir / "out.bin";
  ASSERT_TRUE(writeFileAtomically(target.string(), std::vector<std::uint8_t>{1, 2, 3}, calls));
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"create", "write", "fsync", "close", "rename", "fsync"}));
  // The temporary file is recognisable beside its target.
  EXPECT_EQ(fs::path(calls.temporary).parent_path(), dir);
  EXPECT_EQ(fs::path(calls.temporary).filename().string().substr(0, 13), ".out.bin.tmp-");
  EXPECT_EQ(testing::TempDir::read(target.string()), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(AtomicFileTest, AFailingCallLeavesTheOldFileAndNoTemporaryAndSaysWhy) {
  const struct {
    const char* call;
    int error;
  } cases[] = {{"create", EACCES}, {"create", ENOSPC}, {"write", ENOSPC}, {"fsync", EIO},
               {"close", EDQUOT},  {"rename", EXDEV}};
  const fs::path target = dir / "old.bin";
  for (const auto& c : cases) {
    testing::TempDir::write(target.string(), {1, 2, 3});
    ScriptedCalls calls;
    calls.failing = c.call;
    calls.error = c.error;
    const WriteResult result = writeFileAtomically(target.string(), std::vector<std::uint8_t>(100, 9), calls);
    EXPECT_FALSE(result) << c.call;
    EXPECT_EQ(result.error(), c.error) << c.call;
    EXPECT_EQ(result.reason("old.bin"), std::string("old.bin: ") + std::strerror(c.error)) << c.call;
    EXPECT_EQ(testing::TempDir::read(target.string()), (std::vector<std::uint8_t>{1, 2, 3})) << c.call;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << c.call;
  }
}

TEST_F(AtomicFileTest, MessagesGetTheReasonOnALineOfItsOwn) {
  EXPECT_EQ(withReason("ERROR: Cannot create file\r", "out.bin", WriteResult(ENOSPC)),
            std::string("ERROR: Cannot create file\rout.bin: ") + std::strerror(ENOSPC) + "\r");
  // A cancelled dialog names no file; the message stays as it is.
  EXPECT_EQ(withReason("ERROR: Cannot create file\r", "", WriteResult(ENOENT)), "ERROR: Cannot create file\r");
  EXPECT_EQ(WriteResult().reason("out.bin"), "");
}

}  // namespace
}  // namespace files
