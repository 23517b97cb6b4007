#pragma once

#include <cstdint>

namespace gfx {

// A picture's size in pixels as its file declares it.
struct PictureSize {
  int width = 0;
  int height = 0;
};

// The largest picture decoded, whatever its format: 512 MB of 24-bit pixels. Room for the
// largest picture an editor map can take (65536 tiles of 32 x 32 pixels), while a file that
// declares more is refused from its header instead of taking gigabytes.
inline constexpr std::uint64_t kMaxPicturePixels = (512ull << 20) / 4;

}  // namespace gfx
