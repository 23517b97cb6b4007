#pragma once

#include "platform/gfx/image.h"

namespace editor {

// No C64 colour comes near it.
constexpr gfx::Rgb kUnusedMarkColour = gfx::rgb(255, 128, 0);

// The mark of a character or tile that nothing uses: a small orange corner, edged in black so
// that it shows on any picture, at the top right of the cell at (x, y) of `size` pixels.
void drawUnusedMark(gfx::Image& image, int x, int y, int size);

}  // namespace editor
