#pragma once

#include <array>

#include "platform/gfx/image.h"

namespace editor {

// The RGB shown for each of the 16 C64 colours; picture import matches colours against it exactly.
inline constexpr std::array<gfx::Rgb, 16> c64Palette = {
    gfx::rgb(0, 0, 0),       gfx::rgb(255, 255, 255), gfx::rgb(107, 49, 41),   gfx::rgb(115, 165, 181),
    gfx::rgb(107, 57, 132),  gfx::rgb(90, 140, 66),   gfx::rgb(49, 41, 123),   gfx::rgb(189, 198, 107),
    gfx::rgb(107, 74, 33),   gfx::rgb(66, 57, 0),     gfx::rgb(156, 99, 90),   gfx::rgb(66, 66, 66),
    gfx::rgb(107, 107, 107), gfx::rgb(156, 214, 132), gfx::rgb(107, 90, 181),  gfx::rgb(148, 148, 148),
};

inline gfx::Rgb paletteColour(int colour) { return c64Palette[colour & 15]; }

}  // namespace editor
