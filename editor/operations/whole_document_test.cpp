#include "editor/operations/whole_document.h"

#include <gtest/gtest.h>

#include "editor/operations/fixture.h"

namespace editor {
namespace {

using testing::OpenDocument;

TEST(WholeDocument, ClearsLeaveOneBlankCharacterAndTile) {
  OpenDocument d;
  ProjectData& p = d.data();
  p.charCount = 5;
  p.tileCount = 6;
  p.charset[2047] = p.colourData[255] = p.tileData[4095] = p.mapData[65535] = p.trigData[65535] = 1;
  p.mapWidth = 3;
  p.background = 7;
  d.document.setTrigMapOn(true);
  clearProject(d.document);
  d.commit();
  EXPECT_EQ(p.charCount, 1);
  EXPECT_EQ(p.tileCount, 1);
  EXPECT_EQ(p.charset[2047] + p.colourData[255] + p.tileData[4095] + p.mapData[65535] + p.trigData[65535], 0);
  EXPECT_EQ(p.mapWidth, ProjectData::kDefaultMapWidth);
  EXPECT_EQ(p.background, ProjectData::kDefaultBackground);
  EXPECT_FALSE(d.document.trigMapOn());
}

TEST(WholeDocument, TheMapKeepsItsTopLeftPartWhenResized) {
  OpenDocument d;
  ProjectData& p = d.data();
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) p.mapCell(x, y) = p.trigCell(x, y) = static_cast<std::uint8_t>(10 * y + x);
  EXPECT_FALSE(setMapSize(d.document, 4, 8));
  EXPECT_EQ(p.mapWidth, 4);
  EXPECT_EQ(p.mapCell(3, 5), 53);
  EXPECT_EQ(p.trigCell(2, 1), 12);
  EXPECT_EQ(p.mapCell(1, 7), 0) << "new rows are 0";
  EXPECT_FALSE(setMapSize(d.document, 255, 257));
  EXPECT_EQ(p.mapCell(3, 1), 13);
  EXPECT_EQ(p.mapCell(4, 1), 0) << "new columns are 0";

  const auto tooBig = setMapSize(d.document, 256, 256);
  ASSERT_TRUE(tooBig);
  EXPECT_EQ(tooBig->text, "Map can be 65536 bytes max!");
  EXPECT_EQ(tooBig->caption, "ERROR");
  EXPECT_EQ(p.mapWidth, 255);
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
  p.tileData[16] = 3;  // tile 1: character 3 in its first cell
  p.tileData[32] = 1;  // tile 2 then equals tile 1
  p.mapCell(0, 0) = 2;
  EXPECT_TRUE(removeDuplicateChars(d.document));
  EXPECT_EQ(p.charCount, 3);
  EXPECT_EQ(p.tileData[16], 1);
  EXPECT_EQ(p.colourData[2], 6);
  EXPECT_TRUE(removeDuplicateTiles(d.document));
  EXPECT_EQ(p.tileCount, 2);
  EXPECT_EQ(p.mapCell(0, 0), 1);

  p.charCount = p.tileCount = 1;
  EXPECT_FALSE(removeDuplicateChars(d.document));
  EXPECT_FALSE(removeDuplicateTiles(d.document));
}

TEST(WholeDocument, StartingANewProjectLeavesNoStepToUndo) {
  Document document(std::make_unique<ProjectData>());
  document.unrecorded().charCount = 9;
  startNewProject(document);
  EXPECT_EQ(document.data().charCount, 1);
  EXPECT_FALSE(document.history().canUndo());
  EXPECT_FALSE(document.modified());
}

}  // namespace
}  // namespace editor
