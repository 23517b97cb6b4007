/*
 * Writes small projects straight into the editor's arrays, runs the two remove-duplicates menu
 * commands and checks how entries fold and how the numbers that refer to them are rewritten.
 * Characters are referred to by tile cells and tiles by map cells, so each test follows one such
 * pair. The last test covers a project with nothing to fold.
 */
#include <gtest/gtest.h>

#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

class Duplicates : public testing::EditorFixture {
 protected:
  // A character takes eight bytes; the other seven keep what the project had, so the first byte
  // and the attribute alone tell these characters apart.
  void setChar(int n, std::uint8_t firstByte, std::uint8_t attribute) {
    editor.project().charset[n * 8] = firstByte;
    editor.project().colourData[n] = attribute;
  }
};

TEST_F(Duplicates, CharactersFoldAndTilesAreRenumbered) {
  auto& p = editor.project();
  p.charCount = 6;
  setChar(0, 0x11, 1);
  setChar(1, 0x22, 1);
  setChar(2, 0x11, 1);  // = 0
  setChar(3, 0x22, 1);  // = 1
  setChar(4, 0x22, 9);  // same bytes, other attribute: kept
  setChar(5, 0x33, 2);
  p.tileCount = 2;
  // The six characters become 0, 1, 0, 1, 2, 3, which turns these cells into 0, 1, 2, 3, 0, 1. The
  // 200 is beyond charCount and becomes 0.
  const std::uint8_t cells[] = {2, 3, 4, 5, 0, 1, 200};
  std::copy(std::begin(cells), std::end(cells), p.tileData.begin());
  p.tileData[16 + 3] = 3;
  p.tileData[2 * 16] = 3;  // beyond tileCount: not renumbered
  editor.state().selectedChar = 5;
  menu(id::kRemoveDuplicateChars);
  EXPECT_EQ(p.charCount, 4);
  EXPECT_EQ(p.charset[2 * 8], 0x22);
  EXPECT_EQ(p.colourData[2], 9);
  EXPECT_EQ(p.charset[3 * 8], 0x33);
  EXPECT_EQ(p.charset[4 * 8], 0) << "stale characters are cleared";
  EXPECT_EQ(p.colourData[5], 0);
  const std::uint8_t renumbered[] = {0, 1, 2, 3, 0, 1, 0};
  EXPECT_TRUE(std::equal(std::begin(renumbered), std::end(renumbered), p.tileData.begin()));
  EXPECT_EQ(p.tileData[16 + 3], 1);
  EXPECT_EQ(p.tileData[2 * 16], 3);
  EXPECT_EQ(editor.state().selectedChar, 0);
  EXPECT_EQ(gadget(id::kCopyCharTarget).value, 4);
  EXPECT_TRUE(ui.dialogs().empty()) << "no question, no message";
}

TEST_F(Duplicates, TilesFoldAndTheMapIsRenumbered) {
  auto& p = editor.project();
  p.tileCount = 5;
  for (int t = 0; t < 5; ++t) p.tileData[t * 16] = static_cast<std::uint8_t>(t);
  // Tiles 0 to 4 become 0, 1, 2, 1, 3; map cell 20 names no tile and becomes 0.
  p.tileData[3 * 16] = 1;  // tile 3 = tile 1
  const std::uint8_t map[] = {0, 1, 2, 3, 4, 20};
  std::copy(std::begin(map), std::end(map), p.mapData.begin());
  p.trigData[5] = 77;
  menu(id::kRemoveDuplicateTiles);
  EXPECT_EQ(p.tileCount, 4);
  EXPECT_EQ(p.tileData[3 * 16], 4) << "old tile 4 is tile 3 now";
  const std::uint8_t renumbered[] = {0, 1, 2, 1, 3, 0};
  EXPECT_TRUE(std::equal(std::begin(renumbered), std::end(renumbered), p.mapData.begin()));
  EXPECT_EQ(p.trigData[5], 77);
  EXPECT_EQ(gadget(id::kCopyTileTarget).value, 4);
}

TEST_F(Duplicates, ASingleEntryIsLeftAlone) {
  auto& p = editor.project();
  // Byte 100 belongs to character 12. A fold clears stale characters, so the 5 survives only if
  // the command stops early.
  p.charset[100] = 5;  // stale, beyond the one character
  const int shows = gadget(id::kCharsetImage).showCount;
  menu(id::kRemoveDuplicateChars);
  menu(id::kRemoveDuplicateTiles);
  EXPECT_EQ(p.charset[100], 5);
  EXPECT_EQ(gadget(id::kCharsetImage).showCount, shows) << "not even a redraw";
}

}  // namespace
}  // namespace editor
