/*
 * Exercises adding, copying, pasting and removing characters and tiles on a document with an open
 * step. Setup writes directly into the project data, and the operations go through the document.
 * Copies are checked for the blank entries they add on the way, removals for when they ask and
 * what a refusal leaves behind. The confirm callbacks are small lambdas that record or count the
 * questions.
 */
#include "editor/operations/chars_and_tiles.h"

#include <gtest/gtest.h>

#include "editor/operations/fixture.h"

namespace editor {
namespace {

using testing::OpenDocument;

TEST(CharsAndTiles, CopiesAddBlankEntriesUpToTheDestination) {
  OpenDocument d;
  // Byte 7 is the last row of character 0, so a copy that stopped short of eight rows would be
  // noticed.
  d.data().charset[7] = 0x5A;
  d.data().colourData[0] = 11;
  d.data().tileData[3] = 9;
  EXPECT_FALSE(copyChar(d.document, 0, 3));
  EXPECT_FALSE(copyTile(d.document, 0, 2));
  d.commit();
  EXPECT_EQ(d.data().charCount, 4);
  EXPECT_EQ(d.data().charRow(3, 7), 0x5A);
  EXPECT_EQ(d.data().colourData[3], 11);
  EXPECT_EQ(d.data().colourData[1], 1) << "an added character has colour 1";
  EXPECT_EQ(d.data().tileCount, 3);
  // Tiles have 16 cells here, so tile 2 starts at 32 and its cell 3 is at 35.
  EXPECT_EQ(d.data().tileData[2 * 16 + 3], 9);
}

TEST(CharsAndTiles, TilesOfAnySizeAreAddedAndCopiedWithTheirCellsColours) {
  OpenDocument d;
  ProjectData& p = d.data();
  testing::setModel(p, {2, 3, AttributeSource::TileCell});
  // In a tile 2 wide, cell 5 is row 2, column 1 (2 x 2 + 1), the last of six. The checks below
  // read the same cell in tiles 1 and 2.
  p.tileData[5] = 7;
  p.tileColours[5] = 12;
  EXPECT_FALSE(copyTile(d.document, 0, 2));
  d.commit();
  EXPECT_EQ(p.tileCount, 3);
  EXPECT_EQ(p.tileCell(2, 2, 1), 7);
  EXPECT_EQ(p.tileColours[p.tileIndex(2, 2, 1)], 12);
  EXPECT_EQ(p.tileColours[p.tileIndex(1, 2, 1)], 1) << "an added tile's cells have colour 1";
  EXPECT_EQ(p.tileColours[p.tileIndex(3, 0, 0)], 0) << "nothing past the new tiles";
}

TEST(CharsAndTiles, AKeptCharacterIsPastedWithItsColourIntoDefinedCharactersOnly) {
  OpenDocument d;
  d.data().charCount = 3;
  testing::setCharPicture(d.data(), 0, {"#.#.#.#.", "", "", "", "", "", "", ".#.#.#.#"}, 13);
  // The shape is held by value, which is why changing character 0 on the next line does not alter
  // what is pasted.
  const CharShape kept = charShape(d.data(), 0);
  testing::setCharPicture(d.data(), 0, {}, 1);  // the source changes after the copy
  pasteChar(d.document, 2, kept);
  pasteChar(d.document, 3, kept);
  d.commit();
  EXPECT_EQ(charShape(d.data(), 2), kept);
  EXPECT_EQ(d.data().colourData[2], 13);
  EXPECT_EQ(charShape(d.data(), 0).attribute, 1);
  EXPECT_EQ(d.data().charCount, 3);
  EXPECT_EQ(charRows(d.data(), 3), CharRows{}) << "an undefined character is left alone";
}

TEST(CharsAndTiles, ADestinationOutOfRangeIsRefused) {
  for (int dest : {-1, 256}) {
    // A fresh document each time: the commit at the end must report no change, which shows that no
    // blank entries were added before the refusal.
    OpenDocument d;
    EXPECT_EQ(copyChar(d.document, 0, dest)->text, "Invalid Destination Character");
    EXPECT_EQ(copyTile(d.document, 0, dest)->text, "Invalid Destination Tile");
    EXPECT_EQ(copyTile(d.document, 0, dest)->caption, "Error");
    EXPECT_FALSE(d.commit().any());
  }
}

TEST(CharsAndTiles, RemovingWhatIsInUseAsksFirst) {
  OpenDocument d;
  d.data().charCount = 10;
  d.data().tileCount = 4;
  // Index 53 is cell 5 of tile 3. Both map cells below hold tile 3, and (5,0) is reported although
  // (1,2) was set first, because row 0 is searched before row 2.
  d.data().tileData[3 * 16 + 5] = 9;
  d.data().mapCell(1, 2) = 3;
  d.data().mapCell(5, 0) = 3;
  EXPECT_EQ(lastCharInUse(d.data()), "Tile 3 contains character 9. Continue?");
  EXPECT_EQ(lastTileInUse(d.data()), "Map coord (5,0) contains tile 3. Continue?") << "the first use row by row";

  std::vector<std::string> asked;
  const auto no = [&](const std::string& q) { asked.push_back(q); return false; };
  const auto yes = [&](const std::string& q) { asked.push_back(q); return true; };
  EXPECT_FALSE(removeLastTile(d.document, no));
  EXPECT_EQ(d.data().tileCount, 4);
  EXPECT_TRUE(removeLastTile(d.document, yes));
  EXPECT_EQ(d.data().tileCount, 3);
  // The callback would refuse if asked. Tile 3 is past the count by now, so its use of character 9
  // no longer matters and no third question is recorded.
  EXPECT_TRUE(removeLastChar(d.document, no)) << "character 9 is now used by no tile in use";
  EXPECT_EQ(d.data().charCount, 9);
  EXPECT_EQ(asked.size(), 2u);
}

TEST(CharsAndTiles, CountsGrowAtOnceAndShrinkUntilTheUserKeepsOne) {
  OpenDocument d;
  d.data().tileCount = 2;
  d.data().charCount = 2;
  // An empty callback would throw if called, so this also shows that growing asks nothing.
  setTileCount(d.document, 200, nullptr);
  setCharCount(d.document, 256, nullptr);
  EXPECT_EQ(d.data().tileCount, 200);
  EXPECT_EQ(d.data().charCount, 256);

  d.data().mapCell(0, 0) = 150;
  d.data().mapCell(1, 0) = 120;
  d.data().tileData[5] = 100;
  int questions = 0;
  // Tiles 199 to 151 go without a question. Tile 150 is asked about and let go (1 < 2), then 149
  // to 121 go, and tile 120 is kept (2 < 2 is false), leaving a count of 121.
  setTileCount(d.document, 10, [&](const std::string&) { return ++questions < 2; });
  EXPECT_EQ(d.data().tileCount, 121) << "kept the tile the map uses the second time it was asked";
  EXPECT_EQ(questions, 2);
  setCharCount(d.document, 50, [](const std::string&) { return false; });
  // Tile 0 still uses character 100, so removal stops there and 101 characters remain.
  EXPECT_EQ(d.data().charCount, 101);
}

}  // namespace
}  // namespace editor
