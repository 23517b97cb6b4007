#pragma once

#include "converters/common/conversion.h"
#include "converters/common/source_picture.h"

namespace converters {

struct SpriteOptions {
  bool multicolour = true;
  bool saveColours = true;
  bool skipEmpty = true;
  int transparent = 0;
  int multicolour0 = 1;
  int multicolour1 = 2;
};

// Cuts the picture into 24x21 sprites and turns each into a 64-byte C64 sprite block.
Conversion convertSprites(const SourcePicture& picture, const SpriteOptions& options);

}  // namespace converters
