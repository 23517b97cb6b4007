#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The glyph a code-page-437 byte stands for on the console.
char32_t cp437ToUnicode(std::uint8_t byte);
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
