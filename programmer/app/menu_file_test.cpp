// The menu's operations on files: what it reads, what it refuses and what it says.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/testing/child_process.h"
#include "programmer/app/input_file.h"
#include "programmer/app/programmer.h"
#include "programmer/app/testing/menu_rig.h"
#include "programmer/port/lines.h"
#include "programmer/screenstuff/attributes.h"

namespace winkelvor {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;
using testing::kChipSize;
using testing::pattern;
using Rig = testing::MenuRig;

// 300 bytes are 0x12c, the count in the message. From address 240 they end at 539, so the last
// byte checked lies two page boundaries (256 and 512) further on.
TEST(Operations, WriteReportsTheFileBytesItReads) {
  Rig rig;
  rig.writeFile("in.bin", pattern(300));
  const Strings shown = rig.run('3', {"D240", rig.file("in.bin"), "", ""});
  EXPECT_EQ(shown.at(4), "Reading 0000012c bytes from file ..");
  EXPECT_EQ(shown.back(), "Program OK");
  EXPECT_EQ(rig.chip().memory()[240 + 299], pattern(300)[299]);
}

// No match is claimed for bytes that were never compared: an empty file compares none, and of a
// file past the chip's end only what fits is compared, after the truncation warning.
TEST(Operations, ComparingAnEmptyFileOrOnePastTheEnd) {
  Rig rig;
  rig.writeFile("empty.bin", {});
  EXPECT_EQ(rig.run('5', {"", rig.file("empty.bin")}),
            (Strings{"Address Hex (D)[00000000H] :", "Filename : " + rig.file("empty.bin"),
                     "The file is empty: nothing to compare."}));
  rig.writeFile("long.bin", Bytes(0x300, 0xFF));
  const Strings shown = rig.run('5', {"1fff00", rig.file("long.bin")});
  EXPECT_EQ(shown.at(2), "Warning file will be truncated to fit.");
  EXPECT_EQ(shown.at(3), "Comparing : 100.0%");
  EXPECT_EQ(shown.back(), "512 bytes of the file lie beyond the chip's end and were not compared.");
  rig.writeFile("over.bin", Bytes(0x101, 0xFF));
  const Strings over = rig.run('5', {"1fff00", rig.file("over.bin")});
  EXPECT_EQ(over.at(2), "Warning file will be truncated to fit.") << "one byte past the end is truncated too";
  EXPECT_EQ(over.back(), "1 bytes of the file lie beyond the chip's end and were not compared.");
}

TEST(Operations, FileProblemsEndTheOperation) {
  Rig rig;
  EXPECT_EQ(rig.run('3', {"", ""}).back(), "Operation aborted.");
  EXPECT_EQ(rig.console.attribute(1, 18), ATTR_WARNING);
  // The message area shows the first 78 characters of a line (read back without trailing blanks).
  const auto shown = [](const std::string& line) {
    // A line of blanks alone also works: find_last_not_of gives npos, npos + 1 wraps to 0, and the
    // erase from 0 leaves an empty string.
    std::string cut = line.substr(0, 78);
    return cut.erase(cut.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(rig.run('3', {"", rig.file("missing.bin")}).back(),
            shown("Can not open INPUT file. " + rig.file("missing.bin") + ": No such file or directory"));
  EXPECT_EQ(rig.run('5', {"", rig.dir.string()}).back(),
            shown("Can not open INPUT file. " + rig.dir.string() + ": not a regular file"));
  // The output file is opened after address and size are asked, so its failures need those two
  // replies first.
  EXPECT_EQ(rig.run('4', {"", "10", rig.file("no/such/folder.bin")}).back(), "Can not open OUTPUT file.");
  EXPECT_EQ(rig.run('4', {"", "10", rig.dir.string()}).back(), "Can not open OUTPUT file.");
}

// A save that fails while it writes (here: past the process's file size limit) says why, and the
// file it would have replaced stays as it was.
TEST(Operations, ASaveThatCannotBeWrittenSaysWhy) {
  Rig rig;
  rig.writeFile("old.bin", pattern(4));
  const int status = files::testing::exitStatusOf([&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16, 16};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    const Strings shown = rig.run('4', {"", "100", rig.file("old.bin")});
    return shown.back() == std::string("Write failed, the file was not saved: ") + std::strerror(EFBIG) + "." ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  std::ifstream in(rig.file("old.bin"), std::ios::binary);
  EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), pattern(4));
}

TEST(Operations, OnlyRegularFilesAreInputFiles) {
  Rig rig;
  const std::string fifo = rig.file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  {
    // With a writer present the pipe would open; it is still refused.
    const int writer = ::open(fifo.c_str(), O_RDWR);
    // O_RDWR on a pipe holds both ends at once, so this open does not itself wait for a partner.
    ASSERT_GE(writer, 0);
    const bool opened = InputFile(fifo).isOpen();
    ::close(writer);
    // Asserted after the close, because a failing ASSERT returns at once and would leave the
    // descriptor open.
    ASSERT_FALSE(opened);
  }
  EXPECT_FALSE(InputFile(fifo).isOpen()) << "a pipe without a writer must not block";
  // Two replies are enough: InputOpened refuses the file before the erase and changed-only
  // questions are put.
  EXPECT_EQ(rig.run('3', {"", "/dev/null"}).back(), "Can not open INPUT file. /dev/null: not a regular file");
  rig.writeFile("plain.bin", pattern(4));
  EXPECT_TRUE(InputFile(rig.file("plain.bin")).isOpen());
}

TEST(Operations, AFileThatDeliversLessThanItsSizeIsReported) {
  // Files of this kind report a page as their size but hold a few bytes.
  const std::string shortFile = "/sys/kernel/mm/transparent_hugepage/enabled";
  if (!fs::exists(shortFile)) GTEST_SKIP() << "no such file here";
  Rig rig;
  // The reported size is one page, 0x1000, the count in the error. The shortfall shows up when the
  // bytes are read, so the operation gets past its questions first.
  const Strings shown = rig.run('3', {"", shortFile, "", ""});
  EXPECT_EQ(shown.back(), "Could not read 00001000 bytes from the file.");
  EXPECT_EQ(rig.console.attribute(1, 18), ATTR_ERROR);
}

// A failed allocation must leave the buffer empty, not at its old 4 bytes, and the same buffer
// must still be usable for a request that can be met.
TEST(Operations, MemoryThatCannotBeHadIsRefused) {
  Bytes buffer(4);
  EXPECT_FALSE(tryAllocate(buffer, SIZE_MAX));
  EXPECT_TRUE(buffer.empty());
  EXPECT_TRUE(tryAllocate(buffer, 16));
  EXPECT_EQ(buffer.size(), 16u);
}

}  // namespace
}  // namespace winkelvor
