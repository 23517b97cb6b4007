#include "platform/gfx/picture_loader.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace gfx {

std::variant<Image, std::string> loadPicture(const std::string& path) {
  const QString file = QString::fromStdString(path);
  if (!QFileInfo(file).isFile()) return std::string("file not found");
  QImageReader reader(file);
  // Room for the largest picture an editor map can take (65536 tiles of 32 x 32 pixels),
  // while absurd sizes are still refused instead of taking gigabytes.
  QImageReader::setAllocationLimit(512);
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

}  // namespace gfx
