#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace winkelvor {

// Messages are built in one text line of this size; a longer one is cut.
inline constexpr std::size_t kMessageLineSize = 256;

std::string FormatLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A chip's size as the programs show it: "8 Mbyte", or "512 Kbyte" below whole megabytes.
std::string ChipSizeText(std::int64_t chipBytes);

}  // namespace winkelvor
