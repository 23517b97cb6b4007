#pragma once

#include "converters/common/conversion.h"
#include "converters/common/source_picture.h"

namespace converters {

struct CharsetOptions {
  bool multicolourAllowed = true;
  bool saveColours = false;
  bool skipDuplicates = true;
  int background = 0;
  int multicolour0 = 1;
  int multicolour1 = 2;
};

// Cuts the picture into 8x8 cells and turns each into a C64 character (at most 256), hi-res or,
// where every horizontal pixel pair is even and multicolour is allowed, multicolour.
Conversion convertCharset(const SourcePicture& picture, const CharsetOptions& options);

}  // namespace converters
