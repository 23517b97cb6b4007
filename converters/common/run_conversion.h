#pragma once

#include <functional>
#include <optional>

#include "converters/common/conversion.h"
#include "converters/common/converter_front.h"
#include "converters/common/source_picture.h"

namespace converters {

// Asks the front for the source file and reads it. On failure the message has been shown and
// `outcome` says whether the conversion is abandoned or the program ends.
std::optional<SourcePicture> loadSourcePicture(ConverterFront& front, const ReaderWords& words, Outcome& outcome);

using ConvertPicture = std::function<Conversion(const SourcePicture&)>;

// One whole conversion: load the picture, convert it, show the notices, ask for and write each
// output file whole, show the summary.
Outcome runConversion(ConverterFront& front, const ReaderWords& words, const ConvertPicture& convert);

}  // namespace converters
