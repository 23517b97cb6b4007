#pragma once

namespace gfx {

// A picture's size in pixels as its file declares it.
struct PictureSize {
  int width = 0;
  int height = 0;
};

}  // namespace gfx
