#include "editor/convert/preview_prg.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/convert/testing/mos6502.h"

namespace editor {
namespace {

using testing::Mos6502;

// The address that the BASIC line at $0801 calls: "10 SYS nnnn", then the end of the program.
int sysAddress(const Mos6502& cpu) {
  const auto& m = cpu.memory;
  const int next = m[0x801] | m[0x802] << 8;
  if (m[0x805] != 0x9E || m[next] != 0 || m[next + 1] != 0) return -1;
  int address = 0, at = 0x806;
  for (; m[at] >= '0' && m[at] <= '9'; ++at) address = 10 * address + (m[at] - '0');
  return m[at] == 0 && at + 1 == next ? address : -1;
}

// The program run on the model from its SYS address up to its wait loop, with CIA 2's port A
// as the machine leaves it (the VIC's bank at $C000 in its low bits, the serial lines above).
struct Ran {
  Mos6502 cpu;
  std::string trouble;
};
std::unique_ptr<Ran> run(const std::vector<std::uint8_t>& prg) {
  auto ran = std::make_unique<Ran>();
  Mos6502& cpu = ran->cpu;
  cpu.memory[0xDD00] = 0x94;
  if (cpu.load(prg) != 0x0801) ran->trouble = "does not load at $0801";
  else if (const int start = sysAddress(cpu); start < 0) ran->trouble = "no SYS line";
  else if (cpu.runUntilWaiting(start, 100000) < 0) ran->trouble = cpu.stopped;
  return ran;
}

// Where the VIC looks for the screen and the characters, as its registers and CIA 2 say.
int vicBank(const Mos6502& cpu) { return (3 - (cpu.memory[0xDD00] & 3)) * 0x4000; }
int screenAddress(const Mos6502& cpu) { return vicBank(cpu) + (cpu.memory[0xD018] >> 4) * 0x400; }
int charsetAddress(const Mos6502& cpu) { return vicBank(cpu) + ((cpu.memory[0xD018] >> 1) & 7) * 0x800; }

// A map of 3 x 2 tiles whose cells have colours of their own: each tile cell shows a character
// and colour that say where it is.
std::unique_ptr<ProjectData> project() {
  auto p = std::make_unique<ProjectData>();
  p->tileWidth = 3;
  p->tileHeight = 2;
  p->attributeSource = AttributeSource::TileCell;
  p->charCount = 40;
  for (int i = 0; i < 40 * 8; ++i) p->charset[i] = static_cast<std::uint8_t>(i * 7 + 1);
  p->charset[8 * 40] = 0xFF;  // past the count: never shown
  p->tileCount = 5;
  for (int t = 0; t < 5; ++t)
    for (int cell = 0; cell < 6; ++cell) {
      p->tileData[6 * t + cell] = static_cast<std::uint8_t>(6 * t + cell);
      p->tileColours[6 * t + cell] = static_cast<std::uint8_t>(8 + (t + cell) % 8);
    }
  p->mapWidth = 20;
  p->mapHeight = 15;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x) p->mapCell(x, y) = static_cast<std::uint8_t>((x + 2 * y) % 5);
  p->background = 6;
  p->multicolour0 = 11;
  p->multicolour1 = 12;
  return p;
}

TEST(PreviewPrg, RunsOnTheC64AndShowsTheScreenFromTheMapCellAsked) {
  auto p = project();
  const auto ran = run(previewPrg(*p, {2, 1}));
  ASSERT_EQ(ran->trouble, "");
  const Mos6502& cpu = ran->cpu;
  EXPECT_TRUE(cpu.interruptsOff) << "the KERNAL's interrupt would blink a cursor and scan keys";

  // The VIC shows characters from the screen at $0400 and the set at $2000 in the first bank,
  // 40 columns in multicolour, the border and background in the background colour.
  EXPECT_EQ(cpu.memory[0xDD00], 0x97) << "bank 0, the serial lines as they were";
  EXPECT_EQ(cpu.memory[0xD018], 0x18);
  ASSERT_EQ(screenAddress(cpu), 0x0400);
  ASSERT_EQ(charsetAddress(cpu), 0x2000);
  EXPECT_EQ(cpu.memory[0xD011], 0x1B);
  EXPECT_EQ(cpu.memory[0xD016], 0x18);
  EXPECT_EQ(cpu.memory[0xD020], 6);
  EXPECT_EQ(cpu.memory[0xD021], 6);
  EXPECT_EQ(cpu.memory[0xD022], 11);
  EXPECT_EQ(cpu.memory[0xD023], 12);

  const PreviewScreen screen = previewScreen(*p, {2, 1});
  const auto charset = previewCharset(*p);
  for (int i = 0; i < preview::kCells; ++i) {
    ASSERT_EQ(cpu.memory[0x0400 + i], screen.chars[i]) << i;
    ASSERT_EQ(cpu.memory[0xD800 + i], screen.colours[i]) << i;
  }
  for (int i = 0; i < 2048; ++i) ASSERT_EQ(cpu.memory[0x2000 + i], charset[i]) << i;

  // Screen cell (column 4, row 3) is character 10, row 5 of the map: map cell (3, 2), its tile's
  // cell (row 1, column 1).
  const int t = p->mapCell(3, 2);
  EXPECT_EQ(cpu.memory[0x0400 + 40 * 3 + 4], p->tileCell(t, 1, 1));
  EXPECT_EQ(cpu.memory[0xD800 + 40 * 3 + 4], p->tileColours[p->tileIndex(t, 1, 1)]);
  EXPECT_EQ(cpu.memory[0x0400], p->tileCell(p->mapCell(2, 1), 0, 0));
  EXPECT_EQ(cpu.memory[0x2000 + 8 * 39 + 7], p->charset[8 * 39 + 7]);
  EXPECT_EQ(cpu.memory[0x2000 + 8 * 40], 0) << "characters past the count are empty";

  p->hiResOnly = true;
  EXPECT_EQ(run(previewPrg(*p, {0, 0}))->cpu.memory[0xD016], 0x08);
}

TEST(PreviewPrg, CellsPastTheMapOrInUndefinedTilesAreBlank) {
  auto p = project();
  p->mapCell(19, 14) = 30;  // undefined
  const PreviewScreen screen = previewScreen(*p, {19, 14});
  const int blank = 40;  // the first character without pixels
  for (int row = 0; row < 25; ++row)
    for (int column = 0; column < 40; ++column) {
      SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
      EXPECT_EQ(screen.chars[40 * row + column], blank);
      EXPECT_EQ(screen.colours[40 * row + column], 6);
    }
  p->mapCell(19, 14) = 4;
  const PreviewScreen defined = previewScreen(*p, {19, 14});
  EXPECT_EQ(defined.chars[40 + 2], p->tileCell(4, 1, 2));
  EXPECT_EQ(defined.chars[3], blank) << "past the map's right edge";
  EXPECT_EQ(defined.chars[80], blank) << "past its bottom";
}

TEST(PreviewPrg, ColoursComeFromWhereTheDocumentKeepsThem) {
  auto p = project();
  p->screenColours[p->screenIndex(0, 0, 1, 2)] = 13;
  p->attributeSource = AttributeSource::ScreenCell;
  EXPECT_EQ(previewScreen(*p, {0, 0}).colours[40 + 2], 13);
  p->attributeSource = AttributeSource::Character;
  p->colourData[p->tileCell(p->mapCell(0, 0), 1, 2)] = 0x1E;
  EXPECT_EQ(previewScreen(*p, {0, 0}).colours[40 + 2], 14) << "colour RAM keeps four bits";
}

// The model runs what the program needs as a 6502 does: a counted loop with a branch back, a
// compare that leaves the carry, a subroutine and its return.
TEST(PreviewPrg, TheModelRunsLoopsComparesAndSubroutines) {
  Mos6502 cpu;
  const std::vector<std::uint8_t> program = {
      0x00, 0xC0,              // loads at $C000
      0xA2, 0x03,              // LDX #3
      0xA0, 0x00,              // LDY #0
      0xC8,                    // INY            ($C004)
      0xCA,                    // DEX
      0xD0, 0xFC,              // BNE $C004
      0x20, 0x11, 0xC0,        // JSR $C011
      0x8C, 0x00, 0x02,        // STY $0200
      0x4C, 0x0E, 0xC0,        // JMP $C00E
      0xC0, 0x03,              // CPY #3         ($C011)
      0xB0, 0x01,              // BCS +1
      0xC8,                    // INY (skipped)
      0xC8,                    // INY
      0x60,                    // RTS
  };
  ASSERT_EQ(cpu.load(program), 0xC000);
  EXPECT_GT(cpu.runUntilWaiting(0xC000, 100), 0) << cpu.stopped;
  EXPECT_EQ(cpu.memory[0x0200], 4);
  EXPECT_EQ(cpu.sp, 0xFF);
  cpu.memory[0xC100] = 0x02;  // no such instruction here
  EXPECT_EQ(cpu.runUntilWaiting(0xC100, 10), -1);
  EXPECT_EQ(cpu.stopped, "opcode $02 at $C100");
}

}  // namespace
}  // namespace editor
