#include "converters/common/source_picture.h"

#include <new>

#include "converters/common/file_reading.h"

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

std::variant<SourcePicture, Failure> decodeSourcePicture(std::span<const std::uint8_t> file,
                                                         const ReaderWords& words) {
  if (file.size() < kHeaderFieldsEnd) return abandon("Error! File too short for a .BMP header!\r");
  if (field(file, kSignatureAt) != kBmpSignature) return abandon(words.notBmp);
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
  const std::int64_t dataOffset = field(file, kDataOffsetAt);
  // Rows are copied only for a positive height (both sizes negative give a block of no rows).
  if (picture.height > 0 && (dataOffset < 0 || dataOffset + pixelCount > static_cast<std::int64_t>(file.size())))
    return abandon("Error! File too short for the picture rows its header declares!\r");
  try {
    picture.pixels.reserve(static_cast<size_t>(pixelCount));
  } catch (const std::bad_alloc&) {
    return workBufferFailure();
  }

  // Rows are stored bottom-up; a width that is a multiple of 8 leaves no row padding.
  for (std::int64_t fileRow = picture.height - 1; fileRow >= 0; --fileRow) {
    auto row = file.subspan(static_cast<size_t>(dataOffset + fileRow * picture.width), static_cast<size_t>(picture.width));
    picture.pixels.insert(picture.pixels.end(), row.begin(), row.end());
  }
  picture.pixels.resize(static_cast<size_t>(pixelCount));
  return picture;
}

std::variant<SourcePicture, Failure> readSourcePicture(const std::string& path, const ReaderWords& words) {
  FileContents file = path.empty() ? FileContents{} : readWholeFile(path);
  if (file.status == FileContents::Status::Failed) return Failure{"File error\r", Outcome::Abandoned, "BMP converter"};
  if (file.status == FileContents::Status::NotOpened) return abandon("ERROR: No Source File Selected\r");
  auto result = decodeSourcePicture(file.bytes, words);
  if (auto* picture = std::get_if<SourcePicture>(&result)) picture->baseName = baseNameOf(path);
  return result;
}

}  // namespace converters
