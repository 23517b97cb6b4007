#include "programmer/report/message_text.h"

#include <cstdarg>
#include <cstdio>

namespace winkelvor {

std::string FormatLine(const char* format, ...) {
  char line[kMessageLineSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  return line;
}

std::string ChipSizeText(std::int64_t chipBytes) {
  constexpr std::int64_t kKiB = 1024, kMiB = 1024 * kKiB;
  if (chipBytes % kMiB == 0) return std::to_string(chipBytes / kMiB) + " Mbyte";
  return std::to_string(chipBytes / kKiB) + " Kbyte";
}

}  // namespace winkelvor
