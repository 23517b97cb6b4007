#pragma once

#include <string>

#include "platform/files/atomic_file.h"
#include "platform/gfx/bmp_writer.h"
#include "platform/gfx/image.h"

namespace gfx {

// Writes the image as a 24-bit PNG through Qt's image writer, whole or not at all: the PNG is
// made in memory first, then written as the BMP writer writes. A picture that cannot be held or
// encoded leaves the target as it was, and the result says why. Needs no display and no
// application object.
files::WriteResult savePng(const Image& image, const std::string& path);
// The same for a picture made a row at a time (top row first), so that only Qt's copy of it is
// ever held whole.
files::WriteResult savePng(int width, int height, const RowSource& rows, const std::string& path);

}  // namespace gfx
