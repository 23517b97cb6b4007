#pragma once

#include <functional>
#include <optional>
#include <string>

#include "converters/common/conversion.h"
#include "converters/common/converter_front.h"
#include "converters/common/source_picture.h"

namespace converters {

// Reads the source file the front named. On failure the message has been shown and `outcome`
// says whether the conversion is abandoned or the program ends.
std::optional<SourcePicture> loadSourcePicture(ConverterFront& front, const std::string& path, const ReaderWords& words,
                                               Outcome& outcome);

// Shown when an output file is the source picture itself; the conversion is abandoned.
inline constexpr const char* kOutputIsSource = "ERROR: The output file is the source picture\r";

using ConvertPicture = std::function<Conversion(const SourcePicture&)>;

// One whole conversion: load the picture, convert it, show the notices, ask for and write each
// output file whole (never over the source picture), show the summary.
Outcome runConversion(ConverterFront& front, const ReaderWords& words, const ConvertPicture& convert);

}  // namespace converters
