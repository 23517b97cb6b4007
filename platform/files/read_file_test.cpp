/*
 * Checks the two readers against real files: the size limit, short files, and paths that must be
 * refused. Cases that could hang run in a child process and report through its exit status, while
 * the rest call the readers directly and compare status and bytes.
 */
#include "platform/files/read_file.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/files/atomic_file.h"
#include "platform/files/testing/child_process.h"
#include "platform/files/testing/temp_dir.h"

namespace files {
namespace {

TEST(ReadWholeFile, ReadsUpToTheLimitAndRefusesLongerFiles) {
  const auto dir = std::filesystem::temp_directory_path();
  const std::string path = (dir / "read_file_test.bin").string();
  const std::vector<std::uint8_t> bytes{1, 2, 3, 4};
  ASSERT_TRUE(writeFileAtomically(path, bytes));
  auto ok = readWholeFile(path, 4);
  EXPECT_EQ(ok.status, ReadResult::Status::Ok);
  EXPECT_EQ(ok.bytes, bytes);
  // The limit is inclusive: the four-byte file passed with 4 and is refused with 3, without a
  // partial result.
  auto big = readWholeFile(path, 3);
  EXPECT_EQ(big.status, ReadResult::Status::TooBig);
  EXPECT_TRUE(big.bytes.empty());
  EXPECT_EQ(readWholeFile((dir / "no-such-file.bin").string(), 10).status, ReadResult::Status::CannotOpen);
  EXPECT_EQ(readWholeFile(dir.string(), 10).status, ReadResult::Status::CannotOpen) << "a folder is no file";
  EXPECT_EQ(readWholeFile("", 10).status, ReadResult::Status::CannotOpen);
  std::filesystem::remove(path);
}

// Runs `read` in a child process so that a read that blocks fails the test instead of hanging
// it: 1 for a refused file, 2 for a read one.
template <typename Read>
int statusInChild(Read read) {
  // Only CannotOpen maps to 1, so TooBig would also come back as 2 and fail the checks below.
  return testing::exitStatusOf([&] { return read().status == ReadResult::Status::CannotOpen ? 1 : 2; });
}

TEST(ReadWholeFile, ANamedPipeIsRefusedWithoutBlocking) {
  testing::TempDir temp{"read_fifo"};
  const std::string fifo = temp.path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Nothing opens the pipe for writing, so a plain blocking open would wait here forever.
  EXPECT_EQ(statusInChild([&] { return readWholeFile(fifo, 100); }), 1);
  EXPECT_EQ(statusInChild([&] { return readFileStart(fifo, 10); }), 1);
}

TEST(ReadFileStart, ReadsAtMostTheFirstBytes) {
  testing::TempDir temp{"read_start"};
  const std::string path = temp.path("four.bin");
  testing::TempDir::write(path, {1, 2, 3, 4});
  EXPECT_EQ(readFileStart(path, 2).bytes, (std::vector<std::uint8_t>{1, 2}));
  // Asking for 10 bytes of a 4-byte file is a success with 4 bytes, not a failed read.
  const auto whole = readFileStart(path, 10);
  EXPECT_EQ(whole.status, ReadResult::Status::Ok);
  EXPECT_EQ(whole.bytes, (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(readFileStart(temp.root().string(), 10).status, ReadResult::Status::CannotOpen);
}

}  // namespace
}  // namespace files
