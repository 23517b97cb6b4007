#include "platform/files/read_file.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/files/atomic_file.h"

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
  auto big = readWholeFile(path, 3);
  EXPECT_EQ(big.status, ReadResult::Status::TooBig);
  EXPECT_TRUE(big.bytes.empty());
  EXPECT_EQ(readWholeFile((dir / "no-such-file.bin").string(), 10).status, ReadResult::Status::CannotOpen);
  EXPECT_EQ(readWholeFile(dir.string(), 10).status, ReadResult::Status::CannotOpen) << "a folder is no file";
  EXPECT_EQ(readWholeFile("", 10).status, ReadResult::Status::CannotOpen);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace files
