/*
 * Tests the BMP reader on small pictures built in memory, whose header fields or lengths are then
 * altered. Cases about the bytes go straight to decodeSourcePicture; those that depend on a path
 * or on the length on disk go through readSourcePicture and a temporary file. Each refusal is
 * compared by its exact text and its outcome, because the outcome decides whether the conversion
 * is abandoned or the program ends.
 */
#include "converters/common/source_picture.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "converters/common/testing/picture_fixtures.h"
#include "platform/gfx/testing/bmp_builder.h"

namespace converters {
namespace {

using gfx::testing::BmpSpec;
using gfx::testing::buildBmp;
using gfx::testing::packRows;
using gfx::testing::writeTempFile;

const ReaderWords kWords{"not bmp\r", "not 256\r", "compressed\r"};

// An 8-bit picture whose pixel (x, y) has index 16y + x.
std::vector<std::uint8_t> countingBmp(int width, int height) {
  std::vector<std::vector<std::uint32_t>> rows(height);
  // At width 16 the index equals the pixel's position in the buffer, up to 127 at height 8. From
  // row 16 on the indices would no longer fit in a byte.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rows[y].push_back(static_cast<std::uint32_t>(16 * y + x));
  return buildBmp({width, height, 8, 0, {}, {}, packRows(8, width, rows)});
}

void setField(std::vector<std::uint8_t>& file, size_t offset, std::int32_t value) {
  // Writes the value low byte first, the order the decoder reads. All four bytes are replaced
  // although the decoder uses the lower two, so -8 is stored as F8 FF FF FF.
  for (int i = 0; i < 4; ++i) file[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

Failure failureOf(std::variant<SourcePicture, Failure> result) {
  if (!std::holds_alternative<Failure>(result)) {
    // Not fatal, so a table loop goes on with its next case; the empty Failure returned then fails
    // the text comparison as well.
    ADD_FAILURE() << "the picture was accepted";
    return {};
  }
  return std::get<Failure>(result);
}

TEST(SourcePicture, CopiesTheBottomUpRowsTopRowFirst) {
  auto result = readSourcePicture(writeTempFile("rows.bmp", countingBmp(16, 8)), kWords);
  ASSERT_TRUE(std::holds_alternative<SourcePicture>(result)) << failureOf(result).text;
  const SourcePicture& picture = std::get<SourcePicture>(result);
  EXPECT_EQ(picture.width, 16);
  EXPECT_EQ(picture.height, 8);
  EXPECT_EQ(picture.baseName, "rows");
  ASSERT_EQ(picture.pixels.size(), 128u);
  // Pixel 0 is 0 only if the rows were turned over: the file stores row 7 first, and that row
  // starts with index 112.
  for (int i = 0; i < 128; ++i) EXPECT_EQ(picture.pixels[i], i) << "pixel " << i;
}

TEST(SourcePicture, RefusesWhatIsNotAnUncompressed8BitPictureOfWholeCells) {
  auto bmp = [](int width, int height, int bits, int compression) {
    std::vector<std::vector<std::uint32_t>> rows(height, std::vector<std::uint32_t>(width, 1));
    return buildBmp({width, height, static_cast<std::uint16_t>(bits), static_cast<std::uint32_t>(compression), {}, {},
                     packRows(bits, width, rows)});
  };
  auto notBm = bmp(8, 8, 8, 0);
  notBm[1] = 'A';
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
  // Sparse, so it takes no room: the reader must refuse it by its length alone.
  const std::string huge = writeTempFile("huge.bmp", countingBmp(8, 8));
  // 2147483648 bytes is above the reader's limit of 32767 + 32767 * 32767 = 1073709056, while the
  // header still describes a valid 8x8 picture.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 31);
  struct Case {
    const char* name;
    std::string path;
    std::string text;
    std::string caption;
  } cases[] = {
      {"cancelled dialog", "", noFile, ""},
      {"missing file", "/nonexistent/picture.bmp", noFile, ""},
      {"folder", std::filesystem::temp_directory_path().string(), noFile, ""},
      {"empty file", writeTempFile("empty.bmp", {}), "File error\r", "BMP converter"},
      {"longer than any header can point", huge, "File error\r", "BMP converter"},
  };
  for (const Case& c : cases) {
    Failure failure = failureOf(readSourcePicture(c.path, kWords));
    EXPECT_EQ(failure.text, c.text) << c.name;
    EXPECT_EQ(failure.caption, c.caption) << c.name;
    EXPECT_EQ(failure.outcome, Outcome::Abandoned) << c.name;
  }
  std::filesystem::remove(huge);
}

TEST(SourcePicture, AnEmptyOrTopDownPictureGetsNoWorkBufferAndEndsTheProgram) {
  struct Case {
    const char* name;
    int width, height;
  } cases[] = {{"width 0", 0, 8}, {"height 0", 8, 0}, {"negative height", 8, -8}, {"width above 32767", 32776, 8}};
  // Each width passes the multiple-of-8 check, and the pixel count then comes out as 0 or less.
  // 32776 is 0x8008, which reads as -32760 in 16 bits; times 8 that is -262080.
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
  auto cut = [&](size_t size) { return std::vector<std::uint8_t>(whole.begin(), whole.begin() + size); };
  auto withField = [&](size_t offset, std::int32_t value) {
    auto file = whole;
    setField(file, offset, value);
    return file;
  };
  // The whole file has 182 bytes. Height 9 would need 54 + 16 * 9 = 198, and offset 0xFFF0 reads
  // as -16. A single byte is too short to hold a signature, so it gets the header message, while
  // the five bytes of text fail on the signature before their length is looked at.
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
      {"data offset of 32768 or more", withField(10, 0xFFF0), "Error! .BMP data offset of 32768 or more not supported!\r"},
      {"five bytes of text", {'h', 'e', 'l', 'l', 'o'}, kWords.notBmp},
  };
  for (const Case& c : cases) {
    // The copy's block is exactly as long as the file, so the address sanitizer catches any
    // read beyond it.
    Failure failure = failureOf(decodeSourcePicture(std::vector<std::uint8_t>(c.file), kWords));
    EXPECT_EQ(failure.text, c.text) << c.name;
    EXPECT_EQ(failure.outcome, Outcome::Abandoned) << c.name;
  }
  // Rows that end exactly at the file's end, 54 + 128 = 182, are accepted.
  EXPECT_TRUE(std::holds_alternative<SourcePicture>(decodeSourcePicture(whole, kWords)));
}

TEST(SourcePicture, APictureWithBothSizesNegativeHasNoRowsToRead) {
  auto file = countingBmp(8, 8);
  // -1024 is a multiple of 8 and the product of the two sizes is positive, so both earlier checks
  // pass; the decoder then returns before it looks at the data offset.
  setField(file, 18, -1024);
  setField(file, 22, -1024);
  auto result = decodeSourcePicture(file, kWords);
  ASSERT_TRUE(std::holds_alternative<SourcePicture>(result)) << failureOf(result).text;
  EXPECT_EQ(std::get<SourcePicture>(result).width, -1024);
  EXPECT_TRUE(std::get<SourcePicture>(result).pixels.empty());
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
  // Both kinds of slash are separators on every platform. The directory is cut off before the
  // first dot is sought, so the dot in me.d does not count.
  for (const Case& c : cases) EXPECT_EQ(baseNameOf(c.path), c.baseName) << c.path;
}

}  // namespace
}  // namespace converters
