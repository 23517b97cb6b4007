#include "editor/convert/preview_prg.h"

#include <algorithm>
#include <cassert>

#include "editor/convert/machine_code.h"
#include "editor/convert/prg_file.h"

namespace editor {
namespace {

using namespace preview;

// The opcodes the program uses.
constexpr std::uint8_t kSei = 0x78, kLdaImmediate = 0xA9, kLdaAbsolute = 0xAD, kLdaAbsoluteX = 0xBD,
                       kOraImmediate = 0x09, kStaAbsolute = 0x8D, kStaAbsoluteX = 0x9D, kLdxImmediate = 0xA2,
                       kInx = 0xE8, kCpxImmediate = 0xE0, kBne = 0xD0, kJmpAbsolute = 0x4C;

// The screen and its colours go over in four quarters of 250 bytes, one X loop for all.
constexpr int kQuarter = kCells / 4;

// "10 SYS 2061": the link to the next line, the line number, the SYS token and the address in
// digits, the line's end, then the empty link that ends the program.
constexpr std::uint8_t kBasicLine[] = {0x0B, 0x08, 10, 0, 0x9E, '2', '0', '6', '1', 0, 0, 0};
static_assert(kLoadAddress + sizeof kBasicLine == kCode);

// A character without pixels, which shows only the background; character 0 stands in when all
// 256 have pixels.
int blankChar(const std::array<std::uint8_t, ProjectData::kMaxChars * ProjectData::kCharBytes>& charset) {
  for (int c = 0; c < ProjectData::kMaxChars; ++c) {
    const auto first = charset.begin() + c * ProjectData::kCharBytes;
    if (std::all_of(first, first + ProjectData::kCharBytes, [](std::uint8_t b) { return b == 0; })) return c;
  }
  return 0;
}

std::vector<std::uint8_t> startCode(const ProjectData& p) {
  MachineCode code(kCode);
  code.implied(kSei);                           // SEI: nothing else touches the screen while it shows
  code.address(kLdaAbsolute, 0xDD00);           // LDA $DD00: CIA 2's port A chooses the VIC's bank
  code.byte(kOraImmediate, 0x03);               // ORA #$03: both bits set, the bank at $0000
  code.address(kStaAbsolute, 0xDD00);           // STA $DD00
  code.byte(kLdaImmediate, 0x1B);               // LDA #$1B: characters (no bitmap, no extended colour), 25 rows
  code.address(kStaAbsolute, 0xD011);           // STA $D011
  code.byte(kLdaImmediate, p.hiResOnly ? 0x08 : 0x18);  // LDA #$08/#$18: 40 columns; bit 4 multicolour
  code.address(kStaAbsolute, 0xD016);           // STA $D016
  code.byte(kLdaImmediate, kMemorySetup);       // LDA #$18: screen at $0400, characters at $2000
  code.address(kStaAbsolute, 0xD018);           // STA $D018
  code.byte(kLdaImmediate, p.background & 15);  // LDA #background
  code.address(kStaAbsolute, 0xD020);           // STA $D020: the border in the background colour
  code.address(kStaAbsolute, 0xD021);           // STA $D021: the background
  code.byte(kLdaImmediate, p.multicolour0 & 15);  // LDA #multicolour 0
  code.address(kStaAbsolute, 0xD022);           // STA $D022
  code.byte(kLdaImmediate, p.multicolour1 & 15);  // LDA #multicolour 1
  code.address(kStaAbsolute, 0xD023);           // STA $D023
  code.byte(kLdxImmediate, 0);                  // LDX #0
  const int copy = code.here();
  for (int q = 0; q < 4; ++q) {
    code.address(kLdaAbsoluteX, kScreenData + kQuarter * q);  // LDA screen data + 250 q, X
    code.address(kStaAbsoluteX, kScreen + kQuarter * q);      // STA $0400 + 250 q, X
    code.address(kLdaAbsoluteX, kColourData + kQuarter * q);  // LDA colour data + 250 q, X
    code.address(kStaAbsoluteX, kColourRam + kQuarter * q);   // STA $D800 + 250 q, X
  }
  code.implied(kInx);                           // INX
  code.byte(kCpxImmediate, kQuarter);           // CPX #250
  code.branch(kBne, copy);                      // BNE copy: until each quarter is over
  code.address(kJmpAbsolute, code.here());      // JMP *: shows it for ever
  return code.bytes();
}

}  // namespace

std::array<std::uint8_t, ProjectData::kMaxChars * ProjectData::kCharBytes> previewCharset(const ProjectData& p) {
  std::array<std::uint8_t, ProjectData::kMaxChars * ProjectData::kCharBytes> charset{};
  std::copy_n(p.charset.begin(), std::min<int>(p.charCount, ProjectData::kMaxChars) * ProjectData::kCharBytes,
              charset.begin());
  return charset;
}

PreviewScreen previewScreen(const ProjectData& p, PreviewCorner corner) {
  PreviewScreen screen;
  const int blank = blankChar(previewCharset(p));
  screen.chars.fill(static_cast<std::uint8_t>(blank));
  screen.colours.fill(static_cast<std::uint8_t>(p.background & 15));
  const int w = p.tileWidth, h = p.tileHeight;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int charX = corner.x * w + column, charY = corner.y * h + row;
      const int x = charX / w, y = charY / h, r = charY % h, c = charX % w;
      if (!p.containsCell(x, y) || !p.isDefinedTile(p.mapCell(x, y))) continue;
      screen.chars[kColumns * row + column] = p.tileCell(p.mapCell(x, y), r, c);
      screen.colours[kColumns * row + column] = static_cast<std::uint8_t>(p.mapAttribute(x, y, r, c) & 15);
    }
  return screen;
}

std::vector<std::uint8_t> previewPrg(const ProjectData& p, PreviewCorner corner) {
  std::vector<std::uint8_t> memory(kCharset + ProjectData::kMaxChars * ProjectData::kCharBytes - kLoadAddress);
  const auto at = [&memory](int address) { return memory.begin() + (address - kLoadAddress); };
  std::copy(std::begin(kBasicLine), std::end(kBasicLine), at(kLoadAddress));
  const std::vector<std::uint8_t> code = startCode(p);
  assert(kCode + static_cast<int>(code.size()) <= kScreenData);
  std::copy(code.begin(), code.end(), at(kCode));
  const PreviewScreen screen = previewScreen(p, corner);
  std::copy(screen.chars.begin(), screen.chars.end(), at(kScreenData));
  std::copy(screen.colours.begin(), screen.colours.end(), at(kColourData));
  const auto charset = previewCharset(p);
  std::copy(charset.begin(), charset.end(), at(kCharset));
  return *prgFile(memory, kLoadAddress);
}

}  // namespace editor
