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
  bool operator==(const SharedColours&) const = default;
};

// The C64 colour whose palette entry is exactly this RGB value.
std::optional<int> findPaletteColour(gfx::Rgb colour);

// One cell's pixels as C64 colour numbers, row by row (kNoColour where a pixel has none), and
// whether every horizontal pixel pair holds two equal RGB values.
struct CellColours {
  static constexpr std::int8_t kNoColour = -1;
  std::array<std::int8_t, 64> colours{};
  bool pairsEqual = false;
  bool operator==(const CellColours&) const = default;
};
CellColours cellColours(const gfx::Image& picture, int cx, int cy);

// Encodes the cell at column cx, row cy (named in failure texts). A cell whose pixel pairs are
// all equal is multicolour unless hi-res only is set.
CellResult encodeCell(const CellColours& cell, int cx, int cy, const SharedColours& colours);

// The attributes (bit n: attribute n, 0-15) an existing character with the same bytes may have
// for the converted cell to reuse it: its own when the cell fixes the colour, otherwise any of
// the cell's mode (multicolour 8-15, hi-res 0-7), since the mode changes how the bytes draw. A
// cell all of background draws alike in both modes; with hi-res only bit 3 is a colour bit.
std::uint16_t reusableAttributes(const CellResult& cell, bool hiResOnly);

// Converts the cell at column cx, row cy (pixels 8cx.., 8cy..) of the picture.
CellResult convertCell(const gfx::Image& picture, int cx, int cy, const SharedColours& colours);

}  // namespace editor
