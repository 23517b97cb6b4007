#include "platform/gfx/picture_loader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <vector>

#include "platform/files/read_file.h"
#include "platform/gfx/bmp_decoder.h"

namespace gfx {
namespace {

// Enough for every BMP header with its bit fields and a full palette.
constexpr std::size_t kHeaderBytes = 2048;
const char* const kEndsEarly = "BMP file ends before its pixels do";

// A file read forward in pieces: a run-length stream is checked without holding it.
class FileStream : public ByteStream {
 public:
  FileStream(const files::RegularFile& file, std::uint64_t from) : file_(file), next_(from) {}

  const std::uint8_t* take(std::size_t count) override {
    if (buffer_.size() - at_ < count) {
      // Keep what is left, then fill up from the file.
      buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(at_));
      at_ = 0;
      const std::size_t kept = buffer_.size();
      const std::uint64_t left = file_.length() > next_ ? file_.length() - next_ : 0;
      const auto more = static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, left));
      buffer_.resize(kept + more);
      if (!file_.readAt(next_, buffer_.data() + kept, more)) buffer_.resize(kept);
      next_ += buffer_.size() - kept;
      if (buffer_.size() < count) return nullptr;
    }
    taken_ += count;
    at_ += count;
    return buffer_.data() + at_ - count;
  }
  std::uint64_t taken() const override { return taken_; }

 private:
  static constexpr std::size_t kPiece = 1 << 16;
  const files::RegularFile& file_;
  std::uint64_t next_;
  std::vector<std::uint8_t> buffer_;
  std::size_t at_ = 0;
  std::uint64_t taken_ = 0;
};

// A BMP is read only as far as its header says its pixels go, and not at all when the file is
// too short for them.
std::variant<Image, std::string> loadBmp(const files::RegularFile& file, const std::vector<std::uint8_t>& start) {
  auto checked = bmpExtent(start);
  if (auto* failure = std::get_if<std::string>(&checked)) return *failure;
  const BmpExtent& extent = std::get<BmpExtent>(checked);
  std::uint64_t used = extent.bytes;
  if (extent.runLength) {
    FileStream stream(file, extent.dataOffset);
    const std::optional<std::uint64_t> length = rleStreamLength(stream, extent);
    if (!length) return std::string(kEndsEarly);
    used = std::max(used, extent.dataOffset + *length);
  }
  if (used > file.length()) return std::string(kEndsEarly);
  std::vector<std::uint8_t> bytes;
  if (!file.readStart(bytes, static_cast<std::size_t>(used))) return std::string(kEndsEarly);
  return decodeBmp(bytes);
}

// Other formats go through Qt's readers, which read the file as they decode it. The size the
// file declares is checked before anything is decoded.
std::variant<Image, std::string> loadWithQt(const files::RegularFile& file) {
  QFile device;
  if (!device.open(file.fd(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return std::string("file not found");
  QImageReader reader(&device);
  if (!reader.canRead()) return reader.errorString().toStdString();
  const QSize declared = reader.size();
  if (declared.isValid() && static_cast<std::uint64_t>(declared.width()) * declared.height() > kMaxPicturePixels)
    return std::string("picture too large");
  QImageReader::setAllocationLimit(static_cast<int>(kMaxPicturePixels * 4 >> 20));
  QImage picture = reader.read();
  if (picture.isNull()) return reader.errorString().toStdString();
  // Pictures of other formats are converted a row at a time, so that no second whole copy is
  // made beside the decoded one.
  Image image(picture.width(), picture.height());
  const bool direct = picture.format() == QImage::Format_RGB32;
  for (int y = 0; y < picture.height(); ++y) {
    const QImage row = direct ? QImage() : picture.copy(0, y, picture.width(), 1).convertToFormat(QImage::Format_RGB32);
    const auto* from = reinterpret_cast<const QRgb*>(direct ? picture.constScanLine(y) : row.constScanLine(0));
    Rgb* to = image.row(y);
    for (int x = 0; x < picture.width(); ++x) to[x] = from[x] & 0x00FFFFFF;
  }
  return image;
}

}  // namespace

std::variant<Image, std::string> loadPicture(const std::string& path) {
  const files::RegularFile file(path);
  if (!file.isOpen()) return std::string("file not found");
  std::vector<std::uint8_t> start;
  if (!file.readStart(start, static_cast<std::size_t>(std::min<std::uintmax_t>(kHeaderBytes, file.length()))))
    return std::string("file not found");
  // BMP files are decoded here, so that a short file is refused and every depth widens exactly.
  if (looksLikeBmp(start)) return loadBmp(file, start);
  return loadWithQt(file);
}

std::optional<PictureSize> pictureSize(const std::string& path) {
  constexpr std::size_t kSizeBytes = 64;
  const files::ReadResult start = files::readFileStart(path, kSizeBytes);
  if (start.status != files::ReadResult::Status::Ok) return std::nullopt;
  if (looksLikeBmp(start.bytes)) return bmpSize(start.bytes);
  const QSize size = QImageReader(QString::fromStdString(path)).size();
  if (!size.isValid()) return std::nullopt;
  return PictureSize{size.width(), size.height()};
}

}  // namespace gfx
