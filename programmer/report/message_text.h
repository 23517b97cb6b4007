#pragma once

#include <cstddef>
#include <string>

namespace winkelvor {

// Messages are built in one text line of this size; a longer one is cut.
inline constexpr std::size_t kMessageLineSize = 256;

std::string FormatLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace winkelvor
