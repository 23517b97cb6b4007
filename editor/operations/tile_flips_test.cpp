#include "editor/operations/tile_flips.h"

#include <gtest/gtest.h>

#include "editor/operations/fixture.h"

namespace editor {
namespace {

using testing::charPicture;
using testing::OpenDocument;
using testing::setCharPicture;
using testing::setModel;
using Cells = std::array<std::uint8_t, 16>;

Cells tileCells(const ProjectData& p, int t) {
  Cells cells;
  std::copy_n(&p.tileData[t * 16], cells.size(), cells.begin());
  return cells;
}

void setTile(ProjectData& p, int t, const Cells& cells) { std::ranges::copy(cells, &p.tileData[t * 16]); }

// Characters 0 (blank), 1 (a pixel at the left), 2 (the same pixel at the right), 3 (as 1 in
// another colour) and 4 (multicolour, a pair at the left).
struct TileFlips : ::testing::Test {
  OpenDocument d;
  void SetUp() override {
    ProjectData& p = d.data();
    p.charCount = 5;
    p.tileCount = 2;
    setCharPicture(p, 0, {}, 1);
    setCharPicture(p, 1, {"#......."}, 1);
    setCharPicture(p, 2, {".......#"}, 1);
    setCharPicture(p, 3, {"#......."}, 5);
    setCharPicture(p, 4, {"2..."}, 9);
    reopen();
  }
  // Closes the step that set the counts, so that the next step holds only the flip.
  void reopen() {
    d.commit();
    d.document.begin("test", {});
  }
};

TEST_F(TileFlips, CellsMirrorAndEachCharacterBecomesItsFlippedTwin) {
  setTile(d.data(), 1, {1, 0, 0, 3,  //
                        0, 0, 0, 0,  //
                        0, 4, 0, 0,  //
                        0, 0, 0, 2});
  EXPECT_FALSE(flipTile(d.document, 1, TileFlip::Horizontally));
  d.commit();
  const ProjectData& p = d.data();
  // 1 and 2 are each other's mirror; 3 (another colour) and the multicolour 4 get new ones,
  // once each; the blank character flips to itself.
  EXPECT_EQ(p.charCount, 7);
  EXPECT_EQ(tileCells(p, 1), (Cells{5, 0, 0, 2,  //
                                    0, 0, 0, 0,  //
                                    0, 0, 6, 0,  //
                                    1, 0, 0, 0}));
  EXPECT_EQ(charRows(p, 5), charPicture({".......#"}));
  EXPECT_EQ(p.colourData[5], 5) << "a new character keeps the colour of the one it mirrors";
  EXPECT_EQ(charRows(p, 6), charPicture({"...2"})) << "a multicolour character flips by pairs";
  EXPECT_EQ(p.colourData[6], 9);
  EXPECT_EQ(tileCells(p, 0), Cells{}) << "other tiles stay as they were";
}

TEST_F(TileFlips, FlippingBackReusesTheCharactersAndRestoresTheTile) {
  setCharPicture(d.data(), 200, {"#......."}, 1);  // stale bytes of a character not in use
  const Cells start{1, 3, 4, 200,  // no defined character: it only moves
                    2, 2, 0, 1,  //
                    0, 0, 0, 0,  //
                    3, 0, 0, 0};
  setTile(d.data(), 0, start);
  for (const TileFlip flip : {TileFlip::Vertically, TileFlip::Horizontally}) {
    EXPECT_FALSE(flipTile(d.document, 0, flip));
    const int count = d.data().charCount;
    const Cells once = tileCells(d.data(), 0);
    EXPECT_FALSE(flipTile(d.document, 0, flip));
    EXPECT_EQ(tileCells(d.data(), 0), start);
    EXPECT_EQ(d.data().charCount, count) << "the second flip adds nothing";
    EXPECT_NE(once, start);
  }
  d.commit();
  // A vertical flip of these one-row characters needs new ones for all but the blank.
  EXPECT_EQ(d.data().charCount, 5 + 4 + 2);
  EXPECT_EQ(charRows(d.data(), 5), charPicture({"", "", "", "", "", "", "", "#......."}));
}

TEST_F(TileFlips, ATileOfSymmetricCharactersFlipsToItsMirrorWithoutNewCharacters) {
  setCharPicture(d.data(), 1, {"#......#", "", "", "", "", "", "", "#......#"}, 1);
  setCharPicture(d.data(), 2, {"#......#", "", "", "", "", "", "", "#......#"}, 1);
  setTile(d.data(), 0, {1, 2, 0, 0,  // 2 keeps its own number, though 1 looks the same
                        0, 0, 0, 0,  //
                        0, 0, 0, 0,  //
                        0, 0, 0, 0});
  EXPECT_FALSE(flipTile(d.document, 0, TileFlip::Horizontally));
  EXPECT_FALSE(flipTile(d.document, 0, TileFlip::Vertically));
  d.commit();
  EXPECT_EQ(d.data().charCount, 5);
  EXPECT_EQ(tileCells(d.data(), 0), (Cells{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1}));

  OpenDocument blank;  // a blank tile of the blank character flips to itself: no change at all
  EXPECT_FALSE(flipTile(blank.document, 0, TileFlip::Horizontally));
  EXPECT_FALSE(blank.commit().any());
}

TEST_F(TileFlips, RefusedWithTheDocumentUnchangedWhenTheSetWouldPass256) {
  setTile(d.data(), 1, {1, 3, 4, 0,  // three new characters needed: 3 and 4 and (vertically) 1
                        0, 0, 0, 0,  //
                        0, 0, 0, 0,  //
                        0, 0, 0, 0});
  d.data().charCount = 254;
  reopen();
  const auto failure = flipTile(d.document, 1, TileFlip::Vertically);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text, "Flipping the tile needs 3 new characters, but the character set has room for only 2 more.");
  EXPECT_EQ(failure->caption, "") << "the program's name";
  EXPECT_FALSE(d.commit().any());
  EXPECT_EQ(d.data().charCount, 254);

  // Exactly up to 256 is fine.
  d.data().charCount = 253;
  d.document.begin("test", {});
  EXPECT_FALSE(flipTile(d.document, 1, TileFlip::Vertically));
  d.commit();
  EXPECT_EQ(d.data().charCount, 256);
  EXPECT_EQ(tileCells(d.data(), 1)[12], 253);
}

TEST_F(TileFlips, AnUndefinedTileIsLeftAlone) {
  setTile(d.data(), 2, {1, 0, 0, 0});
  EXPECT_FALSE(flipTile(d.document, 2, TileFlip::Horizontally));
  EXPECT_FALSE(d.commit().any());
}

// Tile 1 as 2 x 3 cells under `source`, its cells' colours given too.
using Cells6 = std::array<std::uint8_t, 6>;
void setSmallTile(ProjectData& p, AttributeSource source, const Cells6& cells, const Cells6& colours) {
  setModel(p, {2, 3, source});
  std::ranges::copy(cells, &p.tileData[p.tileIndex(1, 0, 0)]);
  std::ranges::copy(colours, &p.tileColours[p.tileIndex(1, 0, 0)]);
}
Cells6 smallTile(const std::array<std::uint8_t, ProjectData::kTileCapacity>& buffer) {
  Cells6 cells;
  std::copy_n(&buffer[6], 6, cells.begin());
  return cells;
}

TEST_F(TileFlips, WhereColoursLiveElsewhereCellsDecideMulticolourAndShapesAloneMatch) {
  struct Case {
    AttributeSource source;
    Cells6 cells, colours;
    CharRows added;
  };
  // Character 1 in a multicolour cell and in a hi-res one, character 3 (1 in another colour) in
  // a hi-res one. Per character, 1 flips to 2 wherever it is and 3 needs a new character of its
  // colour; per tile cell, the multicolour 1 flips by pairs into a new character, and 3 becomes
  // 2, which looks the same there.
  const Case cases[] = {
      {AttributeSource::Character, {0, 2, 0, 5, 2, 0}, {1, 9, 1, 1, 1, 1}, charPicture({".......#"})},
      {AttributeSource::TileCell, {0, 5, 0, 2, 2, 0}, {1, 9, 1, 1, 1, 1}, charPicture({"...2"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::describe({2, 3, c.source}));
    ProjectData& p = d.data();
    setSmallTile(p, c.source, {1, 0, 3, 0, 0, 1}, {9, 1, 1, 1, 1, 1});
    p.charCount = 5;
    reopen();
    EXPECT_FALSE(flipTile(d.document, 1, TileFlip::Horizontally));
    EXPECT_EQ(smallTile(p.tileData), c.cells);
    EXPECT_EQ(p.charCount, 6);
    EXPECT_EQ(charRows(p, 5), c.added);
    EXPECT_EQ(smallTile(p.tileColours), (c.source == AttributeSource::TileCell ? c.colours : Cells6{9, 1, 1, 1, 1, 1}))
        << "the cells' colours mirror where they belong to the cells";
  }
}

TEST_F(TileFlips, PerScreenCellThePaintedColourDecidesAndTheMapsColoursMirror) {
  ProjectData& p = d.data();
  setSmallTile(p, AttributeSource::ScreenCell, {1, 0, 0, 0, 0, 0}, {});
  p.mapWidth = 3;
  p.mapHeight = 1;
  p.mapData[0] = p.mapData[2] = 1;
  for (int k = 0; k < 18; ++k) p.screenColours[k] = static_cast<std::uint8_t>(k + 1);
  reopen();
  EXPECT_FALSE(flipTile(d.document, 1, TileFlip::Horizontally, 1));
  EXPECT_EQ(smallTile(p.tileData), (Cells6{0, 2, 0, 0, 0, 0})) << "hi-res: 1 mirrors to 2";
  EXPECT_EQ(p.charCount, 5);
  const std::vector<std::uint8_t> mirrored(p.screenColours.begin(), p.screenColours.begin() + 18);
  EXPECT_EQ(mirrored, (std::vector<std::uint8_t>{2, 1, 4, 3, 6, 5,  // the tile's cells
                                                 7, 8, 9, 10, 11, 12,  // tile 0's stay
                                                 14, 13, 16, 15, 18, 17}));
  EXPECT_FALSE(flipTile(d.document, 1, TileFlip::Horizontally, 9));
  EXPECT_EQ(smallTile(p.tileData), (Cells6{5, 0, 0, 0, 0, 0})) << "multicolour: 2 mirrors by pairs";
  EXPECT_EQ(charRows(p, 5), charPicture({"1..."}));
  EXPECT_EQ(p.screenColours[0], 1);
}

}  // namespace
}  // namespace editor
