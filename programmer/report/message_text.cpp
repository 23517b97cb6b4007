/*
 * Formats printf-style arguments in a fixed stack buffer and returns them as a string, cut after
 * 255 characters.
 */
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

}  // namespace winkelvor
