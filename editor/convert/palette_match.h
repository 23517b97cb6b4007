#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gfx/image.h"

namespace editor {

// Which C64 colour number each colour of a picture stands for.
using ColourNumbers = std::unordered_map<gfx::Rgb, int>;

// The distinct colours of a picture, in the order they first occur (row by row).
std::vector<gfx::Rgb> pictureColours(const gfx::Image& picture);

// A palette that holds every colour of a picture exactly.
struct ExactPalette {
  bool editorPalette = false;  // the editor's own: the picture needs no mapping
  std::string name;            // the published palette's name otherwise
  ColourNumbers numbers;
};

// The editor's palette when it holds every colour, else the first published palette that does
// (no colour stands for different C64 colours in two published palettes, so the first is right).
std::optional<ExactPalette> exactPalette(const std::vector<gfx::Rgb>& colours);

// The picture redrawn in the editor's palette.
gfx::Image inEditorPalette(const gfx::Image& picture, const ColourNumbers& numbers);

}  // namespace editor
