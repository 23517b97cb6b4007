// The usage marks and readouts follow the document through its changes, undo included.
#include <gtest/gtest.h>

#include <random>

#include "editor/ui/testing/handler_fixture.h"
#include "editor/ui/views/unused_mark.h"
#include "editor/ui/views/usage_counts.h"

namespace editor {
namespace {

TEST(UsageCounts, FollowingChangesCountsAsCountingAnew) {
  Document document(std::make_unique<ProjectData>());
  document.unrecorded().tileCount = 3;
  UsageCounts counts;
  counts.recount(document.data());
  document.listen([&](const Changes& changes) { counts.countChanges(document.data(), changes); });
  std::mt19937 random(7);
  // The flips are those of the last change told, so they are compared only after one.
  const auto expectCountedAnew = [&](const UseCounts& charsBefore, const UseCounts& tilesBefore, bool told) {
    const UseCounts chars = charUses(document.data()), tiles = tileUses(document.data());
    for (int n = 0; n < 256; ++n) {
      ASSERT_EQ(counts.charUses(n), chars[n]) << n;
      ASSERT_EQ(counts.tileUses(n), tiles[n]) << n;
      if (!told) continue;
      ASSERT_EQ(counts.charFlipped(n), (charsBefore[n] == 0) != (chars[n] == 0)) << n;
      ASSERT_EQ(counts.tileFlipped(n), (tilesBefore[n] == 0) != (tiles[n] == 0)) << n;
    }
  };
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    const UseCounts chars = charUses(document.data()), tiles = tileUses(document.data());
    document.begin("change", {});
    document.byte(Buffer::Map, random() % 70) = static_cast<std::uint8_t>(random() % 4);  // some beyond the map
    document.byte(Buffer::Tiles, random() % 64) = static_cast<std::uint8_t>(random() % 6);  // some beyond the tiles
    if (i % 40 == 39) document.setTileCount(1 + static_cast<int>(random() % 4));
    const bool told = document.commit().any();
    expectCountedAnew(chars, tiles, told);
    if (i % 10 == 9 && told) {
      const UseCounts charsDone = charUses(document.data()), tilesDone = tileUses(document.data());
      document.undo();
      expectCountedAnew(charsDone, tilesDone, true);
    }
  }
}

class Usage : public testing::HandlerFixture {
 protected:
  // Whether the cell of `size` pixels at (x, y) of `picture` carries the unused mark, at a
  // pixel of its corner that no selection frame covers.
  static bool marked(const gfx::Image& picture, int x, int y, int size) {
    return picture.pixel(x + size - 4, y + 2) == kUnusedMarkColour;
  }
  bool charMarked(int n) const { return marked(*gadget(id::kCharsetImage).image, 16 * (n % 16), 16 * (n / 16), 16); }
  // Slot 5 + t at strip position 0.
  bool tileMarked(int t) const { return marked(*gadget(id::kMapStrip).image, 64 * (5 + t), 0, 64); }

  void SetUp() override {
    HandlerFixture::SetUp();
    ProjectData& p = editor.project();
    p.charCount = 3;
    p.tileCount = 3;
    p.tileData[0] = 1;  // tile 0 uses characters 0 and 1; character 2 is unused
    p.tileData[16] = 1;
    editor.views().redrawAll();
  }
};

TEST_F(Usage, MarksAndReadoutsFollowAPaintAndItsUndo) {
  EXPECT_FALSE(charMarked(0));
  EXPECT_FALSE(charMarked(1));
  EXPECT_TRUE(charMarked(2));
  EXPECT_FALSE(charMarked(3)) << "an undefined character has no mark";
  EXPECT_FALSE(tileMarked(0));
  EXPECT_TRUE(tileMarked(1));
  EXPECT_TRUE(tileMarked(2));
  EXPECT_EQ(text(id::kMapTileUses), "Used on map: 60");
  EXPECT_EQ(text(id::kTileUses), "Used on map: 60");
  EXPECT_EQ(text(id::kCharUses), "Used in tiles: " + std::to_string(3 * 16 - 2));

  // Tile 2 painted on the map: its mark goes; selecting it shows its count.
  editor.state().selectedTile = 2;
  clickMapCell(4, 2, gui::Click::Left);
  EXPECT_FALSE(tileMarked(2));
  EXPECT_TRUE(tileMarked(1));
  EXPECT_EQ(text(id::kMapTileUses), "Used on map: 1");
  // Character 2 placed into tile 2 on the tile page.
  showPage(kTilePage);
  editor.state().selectedChar = 2;
  clickAt(id::kTileEditorImage, 40, 40, gui::Click::Left);
  EXPECT_FALSE(charMarked(2));
  EXPECT_EQ(text(id::kCharUses), "Used in tiles: 1");

  menu(id::kUndo);
  EXPECT_TRUE(charMarked(2));
  EXPECT_EQ(text(id::kCharUses), "Used in tiles: 0");
  menu(id::kUndo);
  EXPECT_TRUE(tileMarked(2));
  EXPECT_EQ(text(id::kMapTileUses), "Used on map: 0");
  menu(id::kRedo);
  EXPECT_FALSE(tileMarked(2));
  EXPECT_EQ(text(id::kTileUses), "Used on map: 1");
}

TEST_F(Usage, RemovingTheUnusedKeepsTheSelectionOnItsEntry) {
  ProjectData& p = editor.project();
  p.charCount = 5;
  p.tileData[1] = 3;  // characters 0, 1, 3 used; 2 and 4 not
  p.tileCount = 4;
  p.mapCell(0, 0) = 3;  // tiles 0 and 3 used
  editor.views().redrawAll();
  editor.state().selectedChar = 3;
  editor.state().selectedTile = 3;
  menu(id::kRemoveUnusedChars);
  EXPECT_EQ(p.charCount, 3);
  EXPECT_EQ(p.tileData[1], 2);
  EXPECT_EQ(editor.state().selectedChar, 2) << "still the same character";
  EXPECT_EQ(gadget(id::kCopyCharTarget).value, 3);
  EXPECT_EQ(ui.window(window).menuItems.at(id::kUndo).text, "Undo Remove Unused Characters");
  menu(id::kRemoveUnusedTiles);
  EXPECT_EQ(p.tileCount, 2);
  EXPECT_EQ(p.mapCell(0, 0), 1);
  EXPECT_EQ(editor.state().selectedTile, 1);
  EXPECT_FALSE(tileMarked(0));
  EXPECT_FALSE(tileMarked(1));
  EXPECT_EQ(text(id::kMapTileUses), "Used on map: 1");

  // Nothing left unused: no step.
  menu(id::kRemoveUnusedTiles);
  EXPECT_EQ(ui.window(window).menuItems.at(id::kUndo).text, "Undo Remove Unused Tiles");
  menu(id::kUndo);
  EXPECT_EQ(p.tileCount, 4);
  EXPECT_EQ(editor.state().selectedTile, 3) << "undo goes back to the tile selected then";
}

}  // namespace
}  // namespace editor
