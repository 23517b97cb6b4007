/*
 * Builds BMP files in memory, damages chosen header fields or cuts the bytes short, and checks
 * what the picture reader makes of them. Damaged headers go to decodeSourcePicture as byte
 * vectors, while files that cannot be opened, may not be read or are very long go through
 * readSourcePicture with real paths. The reader stops at its first failed check, so a case must
 * pass the earlier checks to reach the one it is about, and the expected text shows which check
 * answered. The outcome separates an abandoned conversion from a failure that ends the program.
 */
#include "converters/common/source_picture.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "converters/common/testing/picture_fixtures.h"
#include "platform/files/testing/child_process.h"
#include "platform/files/testing/peak_memory.h"
#include "platform/files/testing/temp_dir.h"
#include "platform/gfx/testing/bmp_builder.h"

namespace converters {
namespace {

using gfx::testing::BmpSpec;
using gfx::testing::buildBmp;
using gfx::testing::packRows;
using gfx::testing::writeTempFile;

// The three texts differ from each other and from the reader's fixed ones, so a matching text
// shows which check refused the file.
const ReaderWords kWords{"not bmp\r", "not 256\r", "compressed\r"};

// An 8-bit picture whose pixel (x, y) has index 16y + x.
std::vector<std::uint8_t> countingBmp(int width, int height) {
  // With a width of 16 the index equals the pixel's place in the buffer: (3, 2) gives 16 * 2 + 3 =
  // 35. Up to 16 x 16 pixels no two share an index, so a misplaced row shows.
  std::vector<std::vector<std::uint32_t>> rows(height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rows[y].push_back(static_cast<std::uint32_t>(16 * y + x));
  return buildBmp({width, height, 8, 0, {}, {}, packRows(8, width, rows)});
}

// Stores the lowest byte first, the order the reader expects: -8 becomes F8 FF FF FF. The offset
// is not checked, so all four bytes must lie inside the file.
void setField(std::vector<std::uint8_t>& file, size_t offset, std::int32_t value) {
  for (int i = 0; i < 4; ++i) file[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// ADD_FAILURE marks the test as failed without leaving it, and the empty Failure lets a loop go on
// to its next case; std::get on a picture would throw instead.
Failure failureOf(std::variant<SourcePicture, Failure> result) {
  if (!std::holds_alternative<Failure>(result)) {
    ADD_FAILURE() << "the picture was accepted";
    return {};
  }
  return std::get<Failure>(result);
}

TEST(SourcePicture, CopiesTheBottomUpRowsTopRowFirst) {
  auto result = readSourcePicture(writeTempFile("rows.bmp", countingBmp(16, 8)), kWords);
  // The streamed part runs only when the assertion fails, so failureOf reports nothing for a good
  // picture.
  ASSERT_TRUE(std::holds_alternative<SourcePicture>(result)) << failureOf(result).text;
  const SourcePicture& picture = std::get<SourcePicture>(result);
  EXPECT_EQ(picture.width, 16);
  EXPECT_EQ(picture.height, 8);
  EXPECT_EQ(picture.baseName, "rows");
  ASSERT_EQ(picture.pixels.size(), 128u);
  // The file stores the bottom row first, so its first pixel byte is 112. Only after the rows are
  // swapped does the buffer start at 0 and count up to 127.
  for (int i = 0; i < 128; ++i) EXPECT_EQ(picture.pixels[i], i) << "pixel " << i;
}

TEST(SourcePicture, RefusesWhatIsNotAnUncompressed8BitPictureOfWholeCells) {
  auto bmp = [](int width, int height, int bits, int compression) {
    std::vector<std::vector<std::uint32_t>> rows(height, std::vector<std::uint32_t>(width, 1));
    return buildBmp({width, height, static_cast<std::uint16_t>(bits), static_cast<std::uint32_t>(compression), {}, {},
                     packRows(bits, width, rows)});
  };
  // Only the second byte changes, so a reader that compared just the 'B' would let this file pass.
  auto notBm = bmp(8, 8, 8, 0);
  notBm[1] = 'A';
  // Holds 4 data bytes where 8 x 2 plain pixels need 16. The compression must therefore be tested
  // before the row length, or the text would be the one for missing rows.
  auto rle = buildBmp({8, 2, 8, 1, {}, {}, {0, 0, 0, 1}});
  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
    std::string text;
  } cases[] = {
      {"signature", notBm, kWords.notBmp},
      {"4 bits", bmp(8, 8, 4, 0), kWords.not256Colours},
      {"24 bits", bmp(8, 8, 24, 0), kWords.not256Colours},
      {"RLE", rle, kWords.compressed},
      {"width 12", bmp(12, 3, 8, 0), "Error! Image width must be a multiple of 8 pixels!\r"},
  };
  for (const Case& c : cases) {
    Failure failure = failureOf(decodeSourcePicture(c.file, kWords));
    EXPECT_EQ(failure.text, c.text) << c.name;
    EXPECT_EQ(failure.outcome, Outcome::Abandoned) << c.name;
    EXPECT_EQ(failure.caption, "") << c.name;
  }
}

TEST(SourcePicture, AFileThatCannotBeLoadedIsReportedBeforeAnyCheck) {
  const std::string noFile = "ERROR: No Source File Selected\r";
  files::testing::TempDir temp("unreadable_sources");
  // Nothing writes to this pipe, so a plain blocking open for reading would hang the test.
  const std::string fifo = temp.path("pipe.bmp");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = temp.root().string();
  struct Case {
    const char* name;
    std::string path;
    std::string text;
    std::string caption;
  } cases[] = {
      {"cancelled dialog", "", noFile, ""},
      {"missing file", "/nonexistent/picture.bmp", noFile, ""},
      {"folder", folder, "ERROR: Cannot read " + folder + ": " + std::strerror(EISDIR) + "\r", ""},
      {"named pipe", fifo, "ERROR: Cannot read " + fifo + ": not a regular file\r", ""},
      {"device", "/dev/zero", "ERROR: Cannot read /dev/zero: not a regular file\r", ""},
      {"empty file", writeTempFile("empty.bmp", {}), "File error\r", "BMP converter"},
  };
  for (const Case& c : cases) {
    Failure failure = failureOf(readSourcePicture(c.path, kWords));
    EXPECT_EQ(failure.text, c.text) << c.name;
    // Only the empty file has a caption: its length of 0 leads to fileError, while the other cases
    // go through abandon, which leaves the caption empty.
    EXPECT_EQ(failure.caption, c.caption) << c.name;
    EXPECT_EQ(failure.outcome, Outcome::Abandoned) << c.name;
  }
}

// Checked as an unprivileged user, since root may read anything.
TEST(SourcePicture, AFileThatMayNotBeReadSaysSo) {
  files::testing::TempDir temp("closed_source");
  const std::string path = temp.path("closed.bmp");
  files::testing::TempDir::write(path, countingBmp(8, 8));
  // Replaces the whole mode with owner write, so even the user who created the file is denied
  // reading it.
  std::filesystem::permissions(path, std::filesystem::perms::owner_write);
  // The check may run as another user, who needs access to the folder for the refusal to come from
  // the file itself.
  std::filesystem::permissions(temp.root(), std::filesystem::perms::all, std::filesystem::perm_options::add);
  // A process that gives up root through setuid cannot take it back, hence the child. Status 1
  // means another text or an accepted picture, 3 that the user could not be changed.
  const int status = files::testing::exitStatusOf([&] {
    if (geteuid() == 0 && setuid(65534) != 0) return 3;
    const Failure failure = failureOf(readSourcePicture(path, kWords));
    return failure.text == "ERROR: Cannot read " + path + ": " + std::strerror(EACCES) + "\r" ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
}

// However long a file is, only its header and the rows it declares are read: a refused one
// costs no more than its header. The files are sparse, so they cost no disk either.
TEST(SourcePicture, OnlyTheHeaderAndTheDeclaredRowsAreRead) {
  files::testing::TempDir temp("long_sources");
  const auto sparse = [&](const std::string& name, const std::vector<std::uint8_t>& start) {
    const std::string path = temp.path(name);
    files::testing::TempDir::write(path, start);
    // Extends the file to 2 GiB, twice kLargestFileBlock. The picture passes only because that
    // limit applies to the bytes needed, 54 + 128 = 182, and not to the file's length.
    EXPECT_EQ(truncate(path.c_str(), off_t{1} << 31), 0);
    return path;
  };
  const std::string notBmp = sparse("zeros.bmp", {});
  const std::string picture = sparse("picture.bmp", countingBmp(16, 8));
  const files::testing::PeakMemory refused = files::testing::peakMemoryOf([&] {
    return failureOf(readSourcePicture(notBmp, kWords)).text == kWords.notBmp ? 0 : 1;
  });
  EXPECT_EQ(refused.status, 0);
  // 16 MiB leaves room for small allocations yet is far below the 2 GiB that a full read would
  // take.
  EXPECT_LT(refused.growthKb, 16 * 1024);
  const files::testing::PeakMemory read = files::testing::peakMemoryOf([&] {
    const auto result = readSourcePicture(picture, kWords);
    return std::holds_alternative<SourcePicture>(result) && std::get<SourcePicture>(result).pixels.size() == 128 ? 0 : 1;
  });
  EXPECT_EQ(read.status, 0);
  EXPECT_LT(read.growthKb, 16 * 1024);
}

// The widths are all multiples of 8, so they pass the width check and reach the one for the
// buffer. Each size is tested by itself, since -1024 * -1024 is a positive 1048576. The low 16
// bits of 0x80000008 are 8, which a shorter read would take for a good width.
TEST(SourcePicture, AnEmptyOrTopDownPictureGetsNoWorkBufferAndEndsTheProgram) {
  struct Case {
    const char* name;
    int width, height;
  } cases[] = {{"width 0", 0, 8},
               {"height 0", 8, 0},
               {"negative height", 8, -8},
               {"negative width", -8, 8},
               {"both negative", -1024, -1024},
               {"width negative at 32 bits", static_cast<std::int32_t>(0x80000008), 8}};
  for (const Case& c : cases) {
    auto file = countingBmp(8, 8);
    setField(file, 18, c.width);
    setField(file, 22, c.height);
    Failure failure = failureOf(decodeSourcePicture(file, kWords));
    EXPECT_EQ(failure.text, "ERROR: Cannot create work buffer!\r") << c.name;
    EXPECT_EQ(failure.outcome, Outcome::Quit) << c.name;
  }
}

TEST(SourcePicture, NeverReadsPastTheEndOfATruncatedFile) {
  const auto whole = countingBmp(16, 8);  // 54 header bytes, then 128 pixel bytes
  const std::string header = "Error! File too short for a .BMP header!\r";
  const std::string rows = "Error! File too short for the picture rows its header declares!\r";
  // The rows end at 54 + 16 * 8 = 182, exactly the file's length. One byte less, or a height of 9
  // with its end at 198, no longer fits.
  auto cut = [&](size_t size) { return std::vector<std::uint8_t>(whole.begin(), whole.begin() + size); };
  auto withField = [&](size_t offset, std::int32_t value) {
    auto file = whole;
    setField(file, offset, value);
    return file;
  };
  // Cut to 16 bits, 0x7FFF0000 would be offset 0, 65552 width 16 and 65544 height 8, and each
  // would be accepted. A single byte is too short for the signature check and gets the header
  // text.
  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
    std::string text;
  } cases[] = {
      {"one byte", cut(1), header},
      {"inside the compression field", cut(31), header},
      {"header only", cut(54), rows},
      {"last row missing one byte", cut(whole.size() - 1), rows},
      {"height larger than stored", withField(22, 9), rows},
      {"data offset beyond the end", withField(10, 30000), rows},
      // Every field at its full width: none of these may pass for its low 16 bits.
      {"data offset 0x7FFF0000", withField(10, 0x7FFF0000), rows},
      {"width 65552", withField(18, 65552), rows},
      {"height 65544", withField(22, 65544), rows},
      {"five bytes of text", {'h', 'e', 'l', 'l', 'o'}, kWords.notBmp},
  };
  for (const Case& c : cases) {
    // The copy's block is exactly as long as the file, so the address sanitizer catches any
    // read beyond it.
    Failure failure = failureOf(decodeSourcePicture(std::vector<std::uint8_t>(c.file), kWords));
    EXPECT_EQ(failure.text, c.text) << c.name;
    EXPECT_EQ(failure.outcome, Outcome::Abandoned) << c.name;
  }
  // The untouched file is accepted, so the refusals above come from the changes alone.
  EXPECT_TRUE(std::holds_alternative<SourcePicture>(decodeSourcePicture(whole, kWords)));
}

TEST(SourcePicture, FieldsAreReadAtTheirFullWidth) {
  // Compression 0x10000 is no "0".
  auto compressed = countingBmp(8, 8);
  setField(compressed, 30, 0x10000);
  EXPECT_EQ(failureOf(decodeSourcePicture(compressed, kWords)).text, kWords.compressed);
  // Sizes past 32767 are pictures like any other when the file holds their rows.
  const struct {
    // As signed 16-bit numbers these would be -8 and -1. The odd height also leaves a middle row,
    // 32767, that the swap must not move.
    int width, height;
  } sizes[] = {{65528, 2}, {8, 65535}};
  for (const auto& s : sizes) {
    std::vector<std::vector<std::uint32_t>> rows(s.height, std::vector<std::uint32_t>(s.width, 7));
    rows[0][s.width - 1] = 9;  // the top row's last pixel
    auto result = decodeSourcePicture(buildBmp({s.width, s.height, 8, 0, {}, {}, packRows(8, s.width, rows)}), kWords);
    ASSERT_TRUE(std::holds_alternative<SourcePicture>(result)) << s.width << " x " << s.height << ": " << failureOf(result).text;
    const SourcePicture& picture = std::get<SourcePicture>(result);
    EXPECT_EQ(picture.width, s.width);
    EXPECT_EQ(picture.height, s.height);
    ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(s.width) * s.height);
    // In the 8 x 65535 file the 9 is the very last byte. After the swap it must be at index 7, and
    // the last pixel must come from the bottom row.
    EXPECT_EQ(picture.pixels[static_cast<size_t>(s.width) - 1], 9);
    EXPECT_EQ(picture.pixels.back(), 7);
  }
}

TEST(SourcePicture, BaseNameIsTheFileNameUpToItsFirstDot) {
  struct Case {
    std::string path, baseName;
  } cases[] = {
      {"my.pic.bmp", "my"},
      {"C:\\art\\logo.bmp", "logo"},
      {"/home/me/art/ship.bmp", "ship"},
      {"/home/me.d/noext", "noext"},
  };
  // The folder is removed before the first dot is looked for; the other way round,
  // "/home/me.d/noext" would give "me" instead of "noext".
  for (const Case& c : cases) EXPECT_EQ(baseNameOf(c.path), c.baseName) << c.path;
}

}  // namespace
}  // namespace converters
