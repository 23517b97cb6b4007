#pragma once

#include <cstdint>

#include "programmer/report/reporter.h"

namespace winkelvor {

// Console attributes: foreground in the low four bits, background in the high four.
inline constexpr std::uint8_t ATTR_TEXT = 7;         // light grey: text, labels, prompts
inline constexpr std::uint8_t ATTR_GOOD = 10;        // light green: success, samples, "ON "
inline constexpr std::uint8_t ATTR_ERROR = 12;       // light red: errors, "OFF"
inline constexpr std::uint8_t ATTR_WARNING = 14;     // yellow: warnings, erase lines
inline constexpr std::uint8_t ATTR_MENU_KEY = 0xB1;  // blue on light cyan: menu key words

// How each severity of report looks.
constexpr std::uint8_t AttributeOf(Severity severity) {
  switch (severity) {
    case Severity::Good: return ATTR_GOOD;
    case Severity::Warning: return ATTR_WARNING;
    case Severity::Failure: return ATTR_ERROR;
    default: return ATTR_TEXT;
  }
}

}  // namespace winkelvor
