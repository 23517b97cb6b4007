/*
 * Runs the clears, the map resize and the duplicate folding on documents in memory and checks the
 * bytes, counts and undo steps they leave. Most tests take an OpenDocument, write straight into
 * its ProjectData, call one or two operations and read the results through the same reference.
 * Those about history or written extents build a Document themselves, to place each begin and
 * commit. Where the result depends on tile size or attribute source, the test loops over models or
 * a table of cases, with a trace naming the one that failed.
 */
#include "editor/operations/whole_document.h"

#include <gtest/gtest.h>

#include "editor/operations/fixture.h"

namespace editor {
namespace {

using testing::Model;
using testing::OpenDocument;
using testing::colourCellsByTile;
using testing::describe;
using testing::kModels;
using testing::screenColoursFollowTheTiles;
using testing::setModel;

TEST(WholeDocument, ClearsLeaveOneBlankCharacterAndTile) {
  OpenDocument d;
  ProjectData& p = d.data();
  p.charCount = 5;
  p.tileCount = 6;
  // Bytes at the far end, such as 256 * 8 - 1 in the character set and 256 * 256 - 1 in the map,
  // so a clear that stops short leaves a 1.
  p.charset[2047] = p.colourData[255] = p.tileData[4095] = p.mapData[65535] = p.trigData[65535] = 1;
  p.mapWidth = 3;
  p.background = 7;
  d.document.setTrigMapOn(true);
  clearProject(d.document);
  d.commit();
  EXPECT_EQ(p.charCount, 1);
  EXPECT_EQ(p.tileCount, 1);
  // The bytes are unsigned, so the sum is 0 only if each of them is.
  EXPECT_EQ(p.charset[2047] + p.colourData[255] + p.tileData[4095] + p.mapData[65535] + p.trigData[65535], 0);
  EXPECT_EQ(p.mapWidth, ProjectData::kDefaultMapWidth);
  EXPECT_EQ(p.background, ProjectData::kDefaultBackground);
  EXPECT_FALSE(d.document.trigMapOn());
}

TEST(WholeDocument, TheMapKeepsItsTopLeftPartWhenResized) {
  OpenDocument d;
  ProjectData& p = d.data();
  // Each value tells where its cell came from: 53 is column 3 of row 5.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) p.mapCell(x, y) = p.trigCell(x, y) = static_cast<std::uint8_t>(10 * y + x);
  EXPECT_FALSE(setMapSize(d.document, 4, 8));
  EXPECT_EQ(p.mapWidth, 4);
  // Now at index 5 * 4 + 3 = 23. Had only the width changed, this would read 23, the value of old
  // cell (3, 2).
  EXPECT_EQ(p.mapCell(3, 5), 53);
  EXPECT_EQ(p.trigCell(2, 1), 12);
  EXPECT_EQ(p.mapCell(1, 7), 0) << "new rows are 0";
  // 65535 cells with a side above 256: the limit is on the number of cells, not on 256 a side.
  EXPECT_FALSE(setMapSize(d.document, 255, 257));
  EXPECT_EQ(p.mapCell(3, 1), 13);
  // This cell held 14 before the map was cut to 4 columns; growing again must not bring it back.
  EXPECT_EQ(p.mapCell(4, 1), 0) << "new columns are 0";

  EXPECT_FALSE(setMapSize(d.document, 256, 256)) << "as many cells as the map holds";
  EXPECT_EQ(p.mapCell(3, 1), 13);
  // The first two have too many cells. The last two have exactly 65536 and fail on the length of
  // one side.
  for (const auto& [width, height] : {std::pair{257, 256}, std::pair{65537, 1}, std::pair{65536, 1}, std::pair{1, 65536}}) {
    const auto tooBig = setMapSize(d.document, width, height);
    ASSERT_TRUE(tooBig) << width << " x " << height;
    EXPECT_EQ(tooBig->text, "Map can be 65536 bytes max!");
    EXPECT_EQ(tooBig->caption, "ERROR");
    // A refusal leaves the last accepted size in place.
    EXPECT_EQ(p.mapWidth, 256);
    EXPECT_EQ(p.mapHeight, 256);
  }
}

TEST(WholeDocument, DuplicatesFoldToTheFirstAndReferencesFollow) {
  OpenDocument d;
  ProjectData& p = d.data();
  p.charCount = 4;
  p.charset[1 * 8] = p.charset[3 * 8] = 0x11;  // 1 and 3 alike
  p.colourData[1] = p.colourData[3] = 5;
  p.charset[2 * 8] = 0x11;  // 2 of the same shape in another colour
  p.colourData[2] = 6;
  p.tileCount = 3;
  // A tile has 16 cells here, so tile 1 starts at byte 16 and tile 2 at byte 32.
  p.tileData[16] = 3;  // tile 1: character 3 in its first cell
  p.tileData[32] = 1;  // tile 2 then equals tile 1
  p.mapCell(0, 0) = 2;
  // Characters go first: character 3 becomes 1, and only then do tiles 1 and 2 hold the same
  // numbers.
  EXPECT_TRUE(removeDuplicateChars(d.document));
  EXPECT_EQ(p.charCount, 3);
  EXPECT_EQ(p.tileData[16], 1);
  // Character 2 keeps its number and colour, since the only one removed came after it.
  EXPECT_EQ(p.colourData[2], 6);
  EXPECT_TRUE(removeDuplicateTiles(d.document));
  EXPECT_EQ(p.tileCount, 2);
  // The cell referred to tile 2, which was folded into tile 1.
  EXPECT_EQ(p.mapCell(0, 0), 1);

  p.charCount = p.tileCount = 1;
  EXPECT_FALSE(removeDuplicateChars(d.document));
  EXPECT_FALSE(removeDuplicateTiles(d.document));
}

TEST(WholeDocument, StartingANewProjectLeavesNoStepToUndo) {
  Document document(std::make_unique<ProjectData>());
  // Written outside any step, so there is something to clear without a step of its own.
  document.unrecorded().charCount = 9;
  startNewProject(document);
  EXPECT_EQ(document.data().charCount, 1);
  EXPECT_FALSE(document.history().canUndo());
  EXPECT_FALSE(document.modified());
}

TEST(WholeDocument, EveryModelsMapKeepsItsScreenColoursWhenResized) {
  for (const Model& model : kModels) {
    SCOPED_TRACE(describe(model));
    OpenDocument d;
    ProjectData& p = d.data();
    setModel(p, model);
    p.mapWidth = 3;
    p.mapHeight = 2;
    for (int i = 0; i < 6; ++i) p.mapData[i] = static_cast<std::uint8_t>(i + 1);
    colourCellsByTile(p);
    // Ends the setup, so that the undo below returns to this 3 x 2 map.
    d.arranged();
    EXPECT_FALSE(setMapSize(d.document, 2, 4));
    // Tile 5 was at index 1 * 3 + 1 = 4 and is now at index 1 * 2 + 1 = 3.
    EXPECT_EQ(p.mapCell(1, 1), 5);
    EXPECT_EQ(p.mapCell(0, 2), 0);
    EXPECT_TRUE(screenColoursFollowTheTiles(p)) << "kept cells keep theirs, new ones are 0";
    const Changes changes = d.commit();
    // Holds for every model, also where the colours in use come from elsewhere.
    EXPECT_FALSE(changes[Buffer::ScreenColours].empty());
    d.document.undo();
    EXPECT_EQ(p.mapWidth, 3);
    EXPECT_TRUE(screenColoursFollowTheTiles(p));
  }
}

TEST(WholeDocument, EachClearTakesTheColoursOfWhatItClears) {
  struct Case {
    void (*clear)(Document&);
    bool colours, tileColours, screenColours;  // which of them end up 0
  };
  // Clearing the character set leaves even the characters' own colours; those go with
  // clearColours.
  const Case cases[] = {{clearColours, true, true, true},
                        {clearTiles, false, true, false},
                        {clearMap, false, false, true},
                        {clearCharset, false, false, false}};
  for (const Model& model : kModels)
    for (const Case& c : cases) {
      SCOPED_TRACE(describe(model));
      OpenDocument d;
      ProjectData& p = d.data();
      setModel(p, model);
      p.tileCount = 2;
      // One byte in each of the three colour buffers, at places that depend on the model's tile
      // size.
      p.colourData[3] = p.tileColours[p.tileIndex(1, 0, 0)] = p.screenColours[p.screenIndex(2, 1, 0, 0)] = 9;
      c.clear(d.document);
      // Comparing with the flag checks both ways: what should go is 0, and what should stay is
      // not.
      EXPECT_EQ(p.colourData[3] == 0, c.colours);
      EXPECT_EQ(p.tileColours[p.tileIndex(1, 0, 0)] == 0, c.tileColours);
      EXPECT_EQ(p.screenColours[p.screenIndex(2, 1, 0, 0)] == 0, c.screenColours);
    }
}

// A new document's screen colours are known zero and no clear touches them; a byte written in
// any way, however far in, is still cleared, and undo and redo stay exact.
TEST(WholeDocument, AClearReachesEveryScreenColourThatMayHaveBeenWritten) {
  // The last byte of the buffer, the first one lost if the known extent were too small.
  constexpr std::size_t kLast = ProjectData::kScreenCapacity - 1;
  struct Case {
    const char* how;
    void (*write)(Document&);
  };
  const Case cases[] = {
      {"in a step", [](Document& d) { d.byte(Buffer::ScreenColours, kLast) = 9; }},
      {"unrecorded", [](Document& d) { d.unrecorded().screenColours[kLast] = 9; }},
      {"through the whole document", [](Document& d) { d.whole().screenColours[kLast] = 9; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Document document(std::make_unique<ProjectData>());
    EXPECT_EQ(document.nonZeroExtent(Buffer::ScreenColours), 0u);
    document.begin("write", {});
    c.write(document);
    document.commit();
    // A step of its own, so that one undo takes back the clear alone and the 9 returns.
    document.begin("clear", {});
    clearProject(document);
    const Changes cleared = document.commit();
    EXPECT_EQ(document.data().screenColours[kLast], 0);
    // The clear must report this byte as changed, however it was written.
    EXPECT_TRUE(cleared[Buffer::ScreenColours].contains(static_cast<int>(kLast)));
    document.undo();
    EXPECT_EQ(document.data().screenColours[kLast], 9);
    document.redo();
    EXPECT_EQ(document.data().screenColours[kLast], 0);
  }
  Document fresh(std::make_unique<ProjectData>());
  fresh.begin("clear", {});
  clearProject(fresh);
  EXPECT_TRUE(fresh.commit()[Buffer::ScreenColours].empty());
  EXPECT_EQ(fresh.nonZeroExtent(Buffer::ScreenColours), 0u) << "left unwritten";
}

TEST(WholeDocument, ANewProjectKeepsTheTileSizeAndAttributeSource) {
  OpenDocument d;
  ProjectData& p = d.data();
  setModel(p, {2, 3, AttributeSource::ScreenCell});
  p.hiResOnly = true;
  // Row 2, column 1 is the last cell of a tile 2 wide and 3 high, so the index holds only while
  // the tile size is kept.
  p.screenColours[p.screenIndex(9, 5, 2, 1)] = 7;
  clearProject(d.document);
  EXPECT_EQ(p.tileWidth, 2);
  EXPECT_EQ(p.tileHeight, 3);
  EXPECT_EQ(p.attributeSource, AttributeSource::ScreenCell);
  EXPECT_TRUE(p.hiResOnly);
  EXPECT_EQ(p.screenColours[p.screenIndex(9, 5, 2, 1)], 0);
}

TEST(WholeDocument, DuplicatesAreAlikeInTheColoursTheirSourceGivesThem) {
  struct Case {
    AttributeSource source;
    int charsLeft, tilesLeft;
  };
  // Characters 1 and 2 share a shape in two colours. Tiles 1 to 3 hold the same characters;
  // 1 and 2 in the same colours of their cells, 3 in others.
  const Case cases[] = {
      {AttributeSource::Character, 3, 2}, {AttributeSource::TileCell, 2, 3}, {AttributeSource::ScreenCell, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe({2, 3, c.source}));
    OpenDocument d;
    ProjectData& p = d.data();
    setModel(p, {2, 3, c.source});
    p.charCount = 3;
    p.charset[8] = p.charset[16] = 0x3C;
    p.colourData[1] = 5;
    p.colourData[2] = 6;
    p.tileCount = 4;
    for (int t = 1; t < 4; ++t)
      for (int k = 0; k < 6; ++k) {
        // Each tile holds characters 1, 2, 1, 2, 1, 2.
        p.tileData[t * 6 + k] = static_cast<std::uint8_t>(k % 2 + 1);
        // Tiles 1 and 2 are coloured 3 throughout. Tile 3 has 11 in its first five cells and 12 in
        // the last, which tells it apart afterwards.
        p.tileColours[t * 6 + k] = static_cast<std::uint8_t>(t == 3 ? 11 + k / 5 : 3);
      }
    p.mapCell(0, 0) = 3;
    EXPECT_TRUE(removeDuplicateChars(d.document));
    EXPECT_EQ(p.charCount, c.charsLeft);
    // This cell held character 2, which becomes 1 where colour does not keep the two apart.
    EXPECT_EQ(p.tileCell(1, 0, 1), c.charsLeft == 2 ? 1 : 2);
    EXPECT_TRUE(removeDuplicateTiles(d.document));
    EXPECT_EQ(p.tileCount, c.tilesLeft);
    // The map cell referred to tile 3. With tile cell colours only tile 2 folds, and 3 moves down
    // to 2; otherwise both fold into tile 1. Either way it is the last tile left.
    const int last = c.tilesLeft - 1;
    EXPECT_EQ(p.mapCell(0, 0), last);
    EXPECT_EQ(p.tileColours[last * 6 + 5], c.tilesLeft == 3 ? 12 : 3) << "tile colours move with their tile";
  }
}

}  // namespace
}  // namespace editor
