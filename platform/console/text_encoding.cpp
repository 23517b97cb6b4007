/*
 * Converts between code page 437, Unicode code points and UTF-8. One table serves both directions:
 * cp437ToUnicode indexes it, and cp437Of searches it through that function.
 */
#include "platform/console/text_encoding.h"

namespace platform {
namespace {

constexpr char32_t kUpperHalf[] =
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// 128 glyphs for bytes 0x80 to 0xFF, plus the literal's terminating null.
static_assert(sizeof(kUpperHalf) / sizeof(kUpperHalf[0]) == 129);

char cp437Of(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<char>(c);
  // Starts at 0x7F because that byte shows as a glyph, not as its ASCII control character.
  for (int byte = 0x7F; byte <= 0xFF; ++byte)
    if (cp437ToUnicode(static_cast<std::uint8_t>(byte)) == c) return static_cast<char>(byte);
  // Control characters, newline included, end up here as well.
  return '?';
}

}  // namespace

char32_t cp437ToUnicode(std::uint8_t byte) {
  if (byte >= 0x80) return kUpperHalf[byte - 0x80];
  if (byte == 0x7F) return U'⌂';
  if (byte < 0x20) return U' ';
  return byte;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string utf8ToCp437(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    const int continuations = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask strips the length bits from the lead byte. For E2 95 94 it is 0x0F, leaving 2; the
    // next two bytes add six bits each, giving 0x2554 (╔), which cp437Of turns into 0xC9.
    char32_t c = continuations == 0 ? lead : lead & (0x3F >> continuations);
    // The size check stops a sequence cut short at the end of the text from reading past it.
    for (int k = 0; k < continuations && i < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3F);
    out += cp437Of(c);
  }
  return out;
}

}  // namespace platform
