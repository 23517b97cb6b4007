#include "platform/gfx/picture_loader.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "platform/files/read_file.h"
#include "platform/gfx/bmp_decoder.h"

namespace gfx {
namespace {

// Room for the largest picture an editor map can take (65536 tiles of 32 x 32 pixels),
// while absurd sizes are still refused instead of taking gigabytes.
constexpr int kAllocationLimitMb = 512;
constexpr std::uintmax_t kLargestFile = std::uintmax_t{1} << 30;

// Other formats go through Qt's readers.
std::variant<Image, std::string> loadWithQt(const std::vector<std::uint8_t>& bytes) {
  QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  QImageReader::setAllocationLimit(kAllocationLimitMb);
  QImage picture = reader.read();
  if (picture.isNull()) return reader.errorString().toStdString();
  picture = picture.convertToFormat(QImage::Format_RGB32);
  Image image(picture.width(), picture.height());
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) image.setPixel(x, y, row[x] & 0x00FFFFFF);
  }
  return image;
}

}  // namespace

std::variant<Image, std::string> loadPicture(const std::string& path) {
  const files::ReadResult file = files::readWholeFile(path, kLargestFile);
  if (file.status == files::ReadResult::Status::CannotOpen) return std::string("file not found");
  if (file.status == files::ReadResult::Status::TooBig) return std::string("file too large");
  // BMP files are decoded here, so that a short file is refused and every depth widens exactly.
  if (looksLikeBmp(file.bytes)) return decodeBmp(file.bytes);
  return loadWithQt(file.bytes);
}

std::optional<PictureSize> pictureSize(const std::string& path) {
  constexpr std::size_t kHeaderBytes = 64;
  const files::ReadResult start = files::readFileStart(path, kHeaderBytes);
  if (start.status != files::ReadResult::Status::Ok) return std::nullopt;
  if (looksLikeBmp(start.bytes)) return bmpSize(start.bytes);
  const QSize size = QImageReader(QString::fromStdString(path)).size();
  if (!size.isValid()) return std::nullopt;
  return PictureSize{size.width(), size.height()};
}

}  // namespace gfx
