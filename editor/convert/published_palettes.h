#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/gfx/image.h"

namespace editor {

// A C64 palette in common use elsewhere: pictures saved by emulators and pixel editors carry
// one of these instead of the editor's own colours.
struct PublishedPalette {
  const char* name;
  std::array<gfx::Rgb, 16> colours;  // indexed by C64 colour number
};

// Every palette the import recognises, in the order it tries them.
std::span<const PublishedPalette> publishedPalettes();

// The palette of that name (any case), or none.
const PublishedPalette* findPublishedPalette(std::string_view name);

// Every palette's name, joined by ", ".
std::string publishedPaletteNames();

}  // namespace editor
