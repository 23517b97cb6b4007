#pragma once

#include "converters/charconv/charset_conversion.h"
#include "converters/common/converter_program.h"

namespace converters {

// The character set converter: its window, its words, its batch options and its conversion.
const ConverterProgram& charconvProgram();

// The conversion options behind the window's settings.
CharsetOptions charsetOptions(const Settings& settings);

}  // namespace converters
