#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "converters/common/conversion.h"

namespace converters {

// A loaded 8-bit picture: one palette index per pixel, top row first, `width` bytes per row.
// The sizes are read from the header at their full width.
struct SourcePicture {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> pixels;
  std::string baseName;  // prefix of the default output file names
};

// The words each program uses for the reader failures that they word differently.
struct ReaderWords {
  std::string notBmp;
  std::string not256Colours;
  std::string compressed;
};

// The file's name without directory and without everything from its first "." on.
std::string baseNameOf(const std::string& path);

// Checks a loaded BMP file and puts its rows top row first, reusing the file's block for the
// pixels. Every header field is read at its full width; never reads past the file's end.
std::variant<SourcePicture, Failure> decodeSourcePicture(std::vector<std::uint8_t> file, const ReaderWords& words);

// Reads the file at `path` as far as its header says its rows go, and decodes it; an empty path
// stands for a cancelled dialog.
std::variant<SourcePicture, Failure> readSourcePicture(const std::string& path, const ReaderWords& words);

}  // namespace converters
