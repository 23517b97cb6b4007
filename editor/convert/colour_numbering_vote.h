#pragma once

#include <optional>

#include "platform/gfx/image.h"

namespace editor {

// The number that every known palette, taken as it is, gives a colour with a hue: the same
// number nearest to it in each, clearly nearer than any other (a red that is red in every
// palette is colour 2). Nothing for a grey, whose number depends on how bright its palette is,
// or where the palettes differ or come close.
std::optional<int> numberEveryPaletteGives(gfx::Rgb colour);

}  // namespace editor
