// The converters' BMP reader with any file, and both conversions of every picture it accepts,
// with the settings of a freshly opened window and with every box flipped.
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "converters/charconv/charconv_program.h"
#include "converters/common/source_picture.h"
#include "converters/spriteconv/spriteconv_program.h"
#include "fuzz/fuzz_file.h"

namespace {

using converters::ConverterProgram;
using converters::Settings;
using converters::SourcePicture;

void convertBothWays(const ConverterProgram& program, const SourcePicture& picture) {
  Settings settings = converters::initialSettings(program.window);
  program.convert(picture, settings);
  for (bool& box : settings.ticked) box = !box;
  program.convert(picture, settings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const ConverterProgram* program : {&converters::charconvProgram(), &converters::spriteconvProgram()}) {
    auto read = converters::decodeSourcePicture(std::vector<std::uint8_t>(data, data + size), program->words);
    const auto* picture = std::get_if<SourcePicture>(&read);
    if (picture == nullptr) continue;
    const std::int64_t pixels = std::int64_t{picture->width} * picture->height;
    if (picture->width % 8 != 0 || (picture->height > 0 && pixels != static_cast<std::int64_t>(picture->pixels.size())))
      fuzz::finding("the picture's pixels do not match its size");
    convertBothWays(*program, *picture);
  }
  return 0;
}
