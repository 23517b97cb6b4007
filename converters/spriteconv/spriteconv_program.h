#pragma once

#include "converters/common/converter_program.h"
#include "converters/spriteconv/sprite_conversion.h"

namespace converters {

// The sprite converter: its window, its words, its batch options and its conversion.
const ConverterProgram& spriteconvProgram();

// The conversion options behind the window's settings.
SpriteOptions spriteOptions(const Settings& settings);

}  // namespace converters
