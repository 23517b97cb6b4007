#include "converters/common/source_picture.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <span>

#include "platform/bytes/little_endian.h"
#include "platform/files/read_file.h"

namespace converters {
namespace {

constexpr std::uint16_t kBmpSignature = 19778;  // "BM"
// Offsets of the header fields read; the last one, the compression, ends at byte 34.
constexpr size_t kSignatureAt = 0, kDataOffsetAt = 10, kWidthAt = 18, kHeightAt = 22, kBitsAt = 28,
                 kCompressionAt = 30, kHeaderFieldsEnd = 34;
// The largest file block read for a picture; beyond it the block counts as not allocated.
constexpr std::uint64_t kLargestFileBlock = std::uint64_t{1} << 30;

using platform::readLittleEndian;

Failure abandon(std::string text) { return {std::move(text), Outcome::Abandoned, {}}; }

Failure workBufferFailure() { return {"ERROR: Cannot create work buffer!\r", Outcome::Quit, {}}; }

Failure fileError() { return {"File error\r", Outcome::Abandoned, "BMP converter"}; }

// Where a picture's rows lie in its file, as the header says.
struct RowsInFile {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint64_t dataOffset = 0;
  std::uint64_t end() const { return dataOffset + static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height); }
};

// Checks the header in the start of a file of `length` bytes, in the reader's order, before any
// row is read.
std::variant<RowsInFile, Failure> checkHeader(std::span<const std::uint8_t> start, std::uint64_t length,
                                              const ReaderWords& words) {
  // The signature comes first, as far as the file has one; then the rest of the header.
  if (start.size() >= 2 && readLittleEndian(&start[kSignatureAt], 2) != kBmpSignature)
    return abandon(words.notBmp);
  if (start.size() < kHeaderFieldsEnd) return abandon("Error! File too short for a .BMP header!\r");
  if (readLittleEndian(&start[kBitsAt], 2) != 8) return abandon(words.not256Colours);
  if (readLittleEndian(&start[kCompressionAt], 4) != 0) return abandon(words.compressed);
  RowsInFile rows;
  rows.width = static_cast<std::int32_t>(readLittleEndian(&start[kWidthAt], 4));
  rows.height = static_cast<std::int32_t>(readLittleEndian(&start[kHeightAt], 4));
  if (rows.width & 7) return abandon("Error! Image width must be a multiple of 8 pixels!\r");
  // A work buffer of 0 or fewer bytes counts as not allocated: a size of 0, a negative height
  // (a top-down picture) or width end here.
  if (rows.width <= 0 || rows.height <= 0) return workBufferFailure();
  rows.dataOffset = readLittleEndian(&start[kDataOffsetAt], 4);
  if (rows.end() > length) return abandon("Error! File too short for the picture rows its header declares!\r");
  return rows;
}

}  // namespace

std::string baseNameOf(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.substr(0, name.find('.'));
}

std::variant<SourcePicture, Failure> decodeSourcePicture(std::vector<std::uint8_t> file, const ReaderWords& words) {
  const auto checked = checkHeader(file, file.size(), words);
  if (const auto* failure = std::get_if<Failure>(&checked)) return *failure;
  const RowsInFile& layout = std::get<RowsInFile>(checked);
  SourcePicture picture;
  picture.width = layout.width;
  picture.height = layout.height;

  // Rows are stored bottom-up; a width that is a multiple of 8 leaves no row padding. The rows
  // are put top row first inside the file's own block, which then becomes the pixel buffer.
  const auto rowSize = static_cast<size_t>(picture.width);
  const auto pixelCount = static_cast<size_t>(layout.end() - layout.dataOffset);
  std::uint8_t* rows = file.data() + layout.dataOffset;
  std::vector<std::uint8_t> spare(rowSize);
  for (size_t top = 0, bottom = static_cast<size_t>(picture.height) - 1; top < bottom; ++top, --bottom) {
    std::memcpy(spare.data(), rows + top * rowSize, rowSize);
    std::memcpy(rows + top * rowSize, rows + bottom * rowSize, rowSize);
    std::memcpy(rows + bottom * rowSize, spare.data(), rowSize);
  }
  std::memmove(file.data(), rows, pixelCount);
  file.resize(pixelCount);
  picture.pixels = std::move(file);
  return picture;
}

std::variant<SourcePicture, Failure> readSourcePicture(const std::string& path, const ReaderWords& words) {
  const auto cannotRead = [&](const std::string& why) { return abandon("ERROR: Cannot read " + path + ": " + why + "\r"); };
  const auto readFailure = [&] { return cannotRead(std::strerror(errno != 0 ? errno : EIO)); };
  const files::RegularFile file(path);
  // A cancelled dialog, or a name that is not there: nothing was selected. Anything else that
  // cannot be read says why.
  if (!file.isOpen() && (path.empty() || file.error() == ENOENT)) return abandon("ERROR: No Source File Selected\r");
  if (!file.isOpen()) return cannotRead(file.failure());
  // A block of 0 bytes counts as not allocated.
  if (file.length() == 0) return fileError();

  // The header decides how much of the file is needed; nothing more is read, and a file that is
  // refused costs no more than its header.
  std::vector<std::uint8_t> bytes;
  errno = 0;
  if (!file.readStart(bytes, static_cast<size_t>(std::min<std::uintmax_t>(kHeaderFieldsEnd, file.length()))))
    return readFailure();
  const auto checked = checkHeader(bytes, file.length(), words);
  if (const auto* failure = std::get_if<Failure>(&checked)) return *failure;
  const std::uint64_t used = std::max<std::uint64_t>(std::get<RowsInFile>(checked).end(), kHeaderFieldsEnd);
  if (used > kLargestFileBlock) return fileError();
  try {
    errno = 0;
    if (!file.readStart(bytes, static_cast<size_t>(used))) return readFailure();
  } catch (const std::bad_alloc&) {
    return fileError();
  }
  auto result = decodeSourcePicture(std::move(bytes), words);
  if (auto* picture = std::get_if<SourcePicture>(&result)) picture->baseName = baseNameOf(path);
  return result;
}

}  // namespace converters
