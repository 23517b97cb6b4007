#include "converters/common/source_picture.h"

#include <cstring>
#include <new>
#include <span>

#include "platform/files/read_file.h"

namespace converters {
namespace {

constexpr std::int16_t kBmpSignature = 19778;  // "BM"
// Offsets of the header fields read; the last one ends at byte 32.
constexpr size_t kSignatureAt = 0, kDataOffsetAt = 10, kWidthAt = 18, kHeightAt = 22, kBitsAt = 28,
                 kCompressionAt = 30, kHeaderFieldsEnd = 32;

// The low half of a little-endian field, as a signed 16-bit value.
std::int16_t field(std::span<const std::uint8_t> file, size_t offset) {
  return static_cast<std::int16_t>(file[offset] | (file[offset + 1] << 8));
}

Failure abandon(std::string text) { return {std::move(text), Outcome::Abandoned, {}}; }

Failure workBufferFailure() { return {"ERROR: Cannot create work buffer!\r", Outcome::Quit, {}}; }

}  // namespace

std::string baseNameOf(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.substr(0, name.find('.'));
}

std::variant<SourcePicture, Failure> decodeSourcePicture(std::vector<std::uint8_t> file, const ReaderWords& words) {
  // The signature comes first, as far as the file has one; then the rest of the header.
  if (file.size() >= 2 && field(file, kSignatureAt) != kBmpSignature) return abandon(words.notBmp);
  if (file.size() < kHeaderFieldsEnd) return abandon("Error! File too short for a .BMP header!\r");
  if (field(file, kBitsAt) != 8) return abandon(words.not256Colours);
  if (field(file, kCompressionAt) != 0) return abandon(words.compressed);
  SourcePicture picture;
  picture.width = field(file, kWidthAt);
  picture.height = field(file, kHeightAt);
  if (picture.width & 7) return abandon("Error! Image width must be a multiple of 8 pixels!\r");

  // A work buffer of 0 or fewer bytes counts as not allocated; a negative height (a top-down
  // picture) ends here too.
  const std::int64_t pixelCount = std::int64_t{picture.width} * picture.height;
  if (pixelCount <= 0) return workBufferFailure();
  // Both sizes negative: there are no rows to copy and no cell or sprite to visit.
  if (picture.height < 0) return picture;

  const std::int64_t dataOffset = field(file, kDataOffsetAt);
  // Offsets from 32768 on read as negative: such files are not provided for.
  if (dataOffset < 0) return abandon("Error! .BMP data offset of 32768 or more not supported!\r");
  if (dataOffset + pixelCount > static_cast<std::int64_t>(file.size()))
    return abandon("Error! File too short for the picture rows its header declares!\r");

  // Rows are stored bottom-up; a width that is a multiple of 8 leaves no row padding. The rows
  // are put top row first inside the file's own block, which then becomes the pixel buffer.
  const auto rowSize = static_cast<size_t>(picture.width);
  std::uint8_t* rows = file.data() + dataOffset;
  std::vector<std::uint8_t> spare(rowSize);
  for (size_t top = 0, bottom = static_cast<size_t>(picture.height) - 1; top < bottom; ++top, --bottom) {
    std::memcpy(spare.data(), rows + top * rowSize, rowSize);
    std::memcpy(rows + top * rowSize, rows + bottom * rowSize, rowSize);
    std::memcpy(rows + bottom * rowSize, spare.data(), rowSize);
  }
  std::memmove(file.data(), rows, static_cast<size_t>(pixelCount));
  file.resize(static_cast<size_t>(pixelCount));
  picture.pixels = std::move(file);
  return picture;
}

std::variant<SourcePicture, Failure> readSourcePicture(const std::string& path, const ReaderWords& words) {
  // The furthest byte the 16-bit header fields can point at; a longer file is never needed whole.
  constexpr std::uintmax_t kLargestUsefulFile = 32767 + std::uintmax_t{32767} * 32767;
  const Failure fileError{"File error\r", Outcome::Abandoned, "BMP converter"};
  files::ReadResult file;
  try {
    file = files::readWholeFile(path, kLargestUsefulFile);
  } catch (const std::bad_alloc&) {
    return fileError;
  }
  // A block of 0 bytes counts as not allocated.
  if (file.status == files::ReadResult::Status::TooBig || (file.status == files::ReadResult::Status::Ok && file.bytes.empty()))
    return fileError;
  if (file.status != files::ReadResult::Status::Ok) return abandon("ERROR: No Source File Selected\r");
  auto result = decodeSourcePicture(std::move(file.bytes), words);
  if (auto* picture = std::get_if<SourcePicture>(&result)) picture->baseName = baseNameOf(path);
  return result;
}

}  // namespace converters
