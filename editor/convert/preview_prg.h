#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "editor/data/project_data.h"

namespace editor {

// A C64 program that shows one 40 x 25 screen of the map in its characters and colours, then
// loops for ever. Its memory, all in the VIC's first bank:
//   $0801  BASIC line "10 SYS 2061"           $080D  the code
//   $0900  the screen's 1000 character codes  $0D00  its 1000 colours
//   $2000  the character set (2048 bytes)
// The code copies the screen to $0400 and the colours to colour RAM at $D800, and sets
// $D018 to $18 (screen $0400, characters $2000).
namespace preview {
inline constexpr int kLoadAddress = 0x0801;
inline constexpr int kCode = 0x080D;
inline constexpr int kScreenData = 0x0900;
inline constexpr int kColourData = 0x0D00;
inline constexpr int kCharset = 0x2000;
inline constexpr int kScreen = 0x0400;
inline constexpr int kColourRam = 0xD800;
inline constexpr int kMemorySetup = 0x18;  // $D018
inline constexpr int kColumns = 40, kRows = 25, kCells = kColumns * kRows;
}  // namespace preview

// The map cell whose top-left character is the screen's top left.
struct PreviewCorner {
  int x = 0, y = 0;
};

// What the program shows: for each screen cell, left to right and top down, its character code
// and its colour RAM value. Cells past the map's edge or in an undefined tile are left blank: a
// character without pixels in the background colour.
struct PreviewScreen {
  std::array<std::uint8_t, preview::kCells> chars{};
  std::array<std::uint8_t, preview::kCells> colours{};
};
PreviewScreen previewScreen(const ProjectData& project, PreviewCorner corner);

// The character set as the program holds it: the characters in use, then zeros.
std::array<std::uint8_t, ProjectData::kMaxChars * ProjectData::kCharBytes> previewCharset(const ProjectData& project);

// The program file: load address $0801, then everything up to the character set's end.
std::vector<std::uint8_t> previewPrg(const ProjectData& project, PreviewCorner corner);

}  // namespace editor
