/*
 * The pixels are gathered in a Qt image, encoded to PNG in memory and only then handed to the
 * atomic file writer, so a failure before that last step never touches the target. The Image
 * overload feeds its rows through the row-source overload.
 */
#include "platform/gfx/png_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cerrno>
#include <span>

namespace gfx {

files::WriteResult savePng(const Image& image, const std::string& path) {
  return savePng(image.width(), image.height(),
                 [&image](int y) { return image.pixels().data() + static_cast<std::size_t>(y) * image.width(); },
                 path);
}

files::WriteResult savePng(int width, int height, const RowSource& rows, const std::string& path) {
  // Qt returns a null image when the memory for it cannot be had; so does a picture without pixels.
  QImage picture(width, height, QImage::Format_RGB32);
  if (picture.isNull()) return files::WriteResult(width > 0 && height > 0 ? ENOMEM : EINVAL);
  for (int y = 0; y < height; ++y) {
    // The row is copied before the next call of rows, so a source may reuse one buffer for every
    // row.
    const Rgb* source = rows(y);
    auto* line = reinterpret_cast<Rgb*>(picture.scanLine(y));
    // Format_RGB32 expects 0xFF in its unused top byte: 0x00C86432 is stored as 0xFFC86432.
    for (int x = 0; x < width; ++x) line[x] = 0xFF000000u | source[x];
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(picture)) return files::WriteResult(EIO);
  buffer.close();
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  return files::writeFileAtomically(path, std::span(data, static_cast<std::size_t>(bytes.size())));
}

}  // namespace gfx
