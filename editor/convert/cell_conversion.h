#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/gfx/image.h"

namespace editor {

// One 8 x 8 picture cell turned into a C64 character.
struct CellResult {
  bool multicolour = false;
  std::array<std::uint8_t, 8> bytes{};
  bool colourFixed = false;  // some pixel needed the character colour
  std::uint8_t attribute = 0;
  std::string error;         // empty on success
};

struct SharedColours {
  int background = 0, multicolour0 = 1, multicolour1 = 2;
  bool hiResOnly = false;
};

// The C64 colour whose palette entry is exactly this RGB value.
std::optional<int> findPaletteColour(gfx::Rgb colour);

// Converts the cell at column cx, row cy (pixels 8cx.., 8cy..) of the picture. A cell whose
// pixel pairs are all equal is multicolour unless hi-res only is set.
CellResult convertCell(const gfx::Image& picture, int cx, int cy, const SharedColours& colours);

}  // namespace editor
