#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The glyph a code-page-437 byte stands for on the console.
char32_t cp437ToUnicode(std::uint8_t byte);
void appendUtf8(std::string& out, char32_t codePoint);
// The code-page-437 bytes that show a UTF-8 text; a character the code page lacks shows as '?'.
std::string utf8ToCp437(std::string_view utf8);

}  // namespace platform
