#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace gfx {

// The built-in bitmap font, so that text has the same pixels under every backend.
constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 13;
// Blank border of the opaque box drawn behind text.
constexpr int kTextPadding = 1;
constexpr int kFontHeight = kGlyphHeight + 2 * kTextPadding;

using Glyph = std::array<std::uint8_t, kGlyphHeight>;

// The glyph of a printable ASCII character; other characters show as "?".
const Glyph& glyphFor(char c);
// Width in pixels of the box that drawText fills for this text.
int textWidth(std::string_view text);

}  // namespace gfx
