/*
 * Copies the pixels Qt decodes without their alpha byte, so that the result compares equal to an
 * Image of plain 24-bit colours.
 */
#include "platform/gfx/testing/png_reading.h"

#include <QImage>

namespace gfx::testing {

Image readPng(const std::string& path) {
  const QImage png(QString::fromStdString(path), "PNG");
  Image image(png.width(), png.height());
  for (int y = 0; y < png.height(); ++y)
    for (int x = 0; x < png.width(); ++x) image.setPixel(x, y, png.pixel(x, y) & 0xFFFFFF);
  return image;
}

}  // namespace gfx::testing
