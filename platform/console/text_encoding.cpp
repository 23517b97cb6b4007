/*
 * Maps console bytes to Unicode code points and appends code points to a string as UTF-8. Used in
 * turn, byte 0x82 becomes U+00E9, which is appended as C3 A9.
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
// 128 glyphs plus the literal's closing null: a missing or extra glyph stops the build, so each
// byte from 0x80 up has an entry.
static_assert(sizeof(kUpperHalf) / sizeof(kUpperHalf[0]) == 129);

}  // namespace

char32_t cp437ToUnicode(std::uint8_t byte) {
  if (byte >= 0x80) return kUpperHalf[byte - 0x80];
  if (byte == 0x7F) return U'⌂';
  // Control bytes become blanks, so none reaches the output as a control character.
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

}  // namespace platform
