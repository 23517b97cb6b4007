/*
 * Exports documents with colours per screen cell to a temporary folder and checks what comes back.
 * One test makes the round trip through exportCtm and importCtm and compares what the map shows,
 * since tile numbers may change; the other gives exportCtm more combinations than tiles can hold
 * and expects a refusal without a file.
 */
#include "editor/operations/ctm_files.h"

#include <gtest/gtest.h>

#include "editor/data/project_file.h"
#include "editor/operations/fixture.h"
#include "platform/files/testing/temp_dir.h"

namespace editor {
namespace {

using files::testing::TempDir;

// The character and the attribute every screen cell of the map shows.
std::vector<int> screen(const ProjectData& p) {
  // Two entries a screen cell, character then attribute, in map order. Tile numbers are left out,
  // so two projects that cut the same screen into different tiles compare equal.
  std::vector<int> shown;
  for (int y = 0; y < p.mapHeight; ++y)
    for (int x = 0; x < p.mapWidth; ++x)
      for (int row = 0; row < p.tileHeight; ++row)
        for (int col = 0; col < p.tileWidth; ++col) {
          shown.push_back(p.tileCell(p.mapCell(x, y), row, col));
          shown.push_back(p.mapAttribute(x, y, row, col));
        }
  return shown;
}

TEST(CtmFiles, ColoursPerScreenCellAreWrittenPerTileCellShowingTheSame) {
  TempDir dir("mosaiker_ctm_files");
  Document d(std::make_unique<ProjectData>());
  ProjectData& p = d.unrecorded();
  p.tileWidth = 2;
  p.tileHeight = 1;
  p.charCount = 2;
  // Byte 8 is the top row of character 1, at 8 bytes a character, which makes it differ from the
  // blank character 0.
  p.charset[8] = 0xF0;
  p.tileCount = 1;
  p.tileData[1] = 1;
  p.mapWidth = 3;
  p.mapHeight = 1;
  p.attributeSource = AttributeSource::ScreenCell;
  // Tile 0 in three places, twice in the same colours.
  const std::uint8_t colours[] = {1, 2, 3, 4, 1, 2};
  // The map is 3 cells of 2 x 1 characters, so the colours fall into the pairs (1,2), (3,4),
  // (1,2). Two of them differ, hence the 2 tiles expected below.
  std::copy(std::begin(colours), std::end(colours), p.screenColours.begin());
  const auto before = encodeProject(p, false);

  const auto exported = exportCtm(d, dir.path("s.ctm"));
  ASSERT_TRUE(std::holds_alternative<CtmNotes>(exported)) << std::get<Failure>(exported).text;
  EXPECT_EQ(std::get<CtmNotes>(exported), CtmNotes{"The colours per screen cell are written per tile cell, in 2 tiles."});
  EXPECT_EQ(encodeProject(d.data(), false), before) << "the document itself stays as it is";

  Document back(std::make_unique<ProjectData>());
  // Turned on first, so that finding it off afterwards shows that the import did it.
  back.setTrigMapUnrecorded(true);
  ASSERT_TRUE(std::holds_alternative<CtmNotes>(importCtm(back, dir.path("s.ctm"))));
  EXPECT_FALSE(back.trigMapOn()) << "a CTM project has no trigger map";
  EXPECT_EQ(back.data().attributeSource, AttributeSource::TileCell);
  EXPECT_EQ(back.data().tileCount, 2);
  EXPECT_EQ(screen(back.data()), screen(d.data()));
  EXPECT_EQ(back.data().name, "s");
}

TEST(CtmFiles, ScreenColoursThatNeedMoreThan256TilesAreRefused) {
  TempDir dir("mosaiker_ctm_files");
  Document d(std::make_unique<ProjectData>());
  ProjectData& p = d.unrecorded();
  p.tileWidth = p.tileHeight = 1;
  p.mapWidth = 257;
  p.mapHeight = 2;
  p.attributeSource = AttributeSource::ScreenCell;
  // 512 pairs of character and colour: more than 256 tiles of 1 x 1.
  for (int i = 0; i < 514; ++i) p.screenColours[i] = static_cast<std::uint8_t>((i / 32) % 16);
  p.charCount = 32;
  for (int i = 0; i < 514; ++i) p.mapData[i] = static_cast<std::uint8_t>(i % 32);
  p.tileCount = 32;
  for (int t = 0; t < 32; ++t) p.tileData[t] = static_cast<std::uint8_t>(t);
  const auto exported = exportCtm(d, dir.path("s.ctm"));
  ASSERT_TRUE(std::holds_alternative<Failure>(exported));
  // rfind from position 0 tests the beginning only; the reason that setAttributeSource adds after
  // it is left open.
  EXPECT_EQ(std::get<Failure>(exported).text.rfind("A CTM file keeps no colours per screen cell, and per tile cell they do not fit: ", 0), 0u)
      << std::get<Failure>(exported).text;
  EXPECT_TRUE(TempDir::read(dir.path("s.ctm")).empty());
}

}  // namespace
}  // namespace editor
