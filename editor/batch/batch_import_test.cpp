// Batch imports that fail, pictures whose characters fill no whole tiles, and component files of
// another size than the document holds.
#include <sstream>
#include <variant>

#include <gtest/gtest.h>

#include "editor/batch/batch_session.h"
#include "editor/batch/testing/batch_run_fixture.h"
#include "editor/convert/testing/shape_pictures.h"
#include "editor/data/palette.h"
#include "platform/files/testing/temp_dir.h"

namespace editor {
namespace {

using BatchImport = editor::testing::BatchRunFixture;
using files::testing::TempDir;

TEST_F(BatchImport, AnImportThatDoesNotConvertLeavesTheDocumentAsItWas) {
  Document document(std::make_unique<ProjectData>());
  ProjectData& p = document.unrecorded();
  p.charCount = 2;
  p.charset[8] = 0x3C;
  p.tileCount = 2;
  p.mapCell(3, 2) = 1;
  document.clearHistory();
  // Cells that convert, and a last hi-res cell with two colours besides the background.
  gfx::Image picture(64, 32, c64Palette[0]);
  picture.fillRect(8, 0, 8, 8, c64Palette[5]);
  picture.setPixel(56, 24, c64Palette[2]);
  picture.setPixel(58, 24, c64Palette[3]);
  save(picture, "two_colours.bmp");
  const BatchPlan plan = parseBatchArguments({"--batch", "--import", path("two_colours.bmp")});
  ASSERT_TRUE(std::holds_alternative<std::vector<BatchStep>>(plan));
  std::ostringstream messages;
  BatchSession session(document, messages);
  EXPECT_FALSE(session.perform(std::get<std::vector<BatchStep>>(plan).at(0)));
  EXPECT_EQ(messages.str(), "ERROR:Too many colours for hi-res character at coords 56,24\n");
  EXPECT_FALSE(document.modified());
  EXPECT_FALSE(document.history().canUndo());
  EXPECT_EQ(p.mapCell(3, 2), 1);
  EXPECT_EQ(p.charset[8], 0x3C);
  EXPECT_EQ(p.charCount, 2);
  EXPECT_EQ(p.tileCount, 2);
}

TEST_F(BatchImport, CharactersOfPartialTilesAreLeftOutAndSaidOrCompletedWithBackground) {
  const gfx::Image screen = editor::testing::shapesInColours(40, 25, 20, 3);
  save(screen, "screen.bmp");
  const struct {
    const char* size;
    int completedWidth, completedHeight;  // pixels of the map when completed
    const char* leftOut;
  } cases[] = {
      {"4x4", 320, 224, "Left out of the map, as they fill no whole tile of 4 x 4: character rows 24-24\n"},
      {"8x8", 320, 256, "Left out of the map, as they fill no whole tile of 8 x 8: character rows 24-24\n"},
      {"3x5", 336, 200, "Left out of the map, as they fill no whole tile of 3 x 5: character columns 39-39\n"},
      {"3x2", 336, 208,
       "Left out of the map, as they fill no whole tile of 3 x 2: character rows 24-24 and character columns "
       "39-39\n"},
      {"8x5", 320, 200, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    ASSERT_EQ(run({"--tile-size", c.size, "--import", path("screen.bmp"), "--save-project", path("left.msk")}), 0)
        << err.str();
    EXPECT_EQ(err.str(), c.leftOut);
    ASSERT_EQ(run({"--tile-size", c.size, "--import", path("screen.bmp"), "--complete-tiles", "--save-project",
                   path("completed.msk")}),
              0)
        << err.str();
    EXPECT_EQ(err.str(), "") << "nothing is left out";
    // The completed map is the screen on a background to the edge of its tiles, the cells added
    // there made and shared as blank cells of a picture are.
    gfx::Image padded(c.completedWidth, c.completedHeight, c64Palette[0]);
    for (int y = 0; y < 200; ++y) padded.putRow(0, y, &screen.pixels()[static_cast<std::size_t>(y) * 320], 320);
    save(padded, "padded.bmp");
    ASSERT_EQ(run({"--tile-size", c.size, "--import", path("padded.bmp"), "--save-project", path("padded.msk")}), 0)
        << err.str();
    EXPECT_EQ(TempDir::read(path("completed.msk")), TempDir::read(path("padded.msk")));
    if (*c.leftOut) {
      EXPECT_NE(TempDir::read(path("left.msk")), TempDir::read(path("padded.msk")));
    }
  }
}

TEST_F(BatchImport, ColoursAutoChoosesTheSourceForTheTilesAsCompleted) {
  // 256 pairs of shape and colour in 32 x 16 cells (128 shapes in two colours), and a 17th row
  // like the first. In tiles of 1 x 2 the 17th row fills no whole tile: left out, the 256
  // characters fit with colours per character; completed, the blank cells under it are a 257th.
  save(editor::testing::shapesInColours(32, 17, 128, 2), "pairs.bmp");
  ASSERT_EQ(run({"--tile-size", "1x2", "--import", path("pairs.bmp"), "--colours", "auto"}), 0) << err.str();
  EXPECT_NE(err.str().find("Colour source: per character\n"), std::string::npos) << err.str();
  ASSERT_EQ(run({"--tile-size", "1x2", "--import", path("pairs.bmp"), "--colours", "auto", "--complete-tiles"}), 0)
      << err.str();
  EXPECT_NE(err.str().find("Colour source: per tile cell\n"), std::string::npos) << err.str();
}

TEST_F(BatchImport, AComponentOfAnotherSizeIsLoadedWithALineOnStandardError) {
  TempDir::write(path("short_map.bin"), std::vector<std::uint8_t>(60, 3));
  ASSERT_EQ(run({"--map-size", "64x32", "--load-map", path("short_map.bin"), "--save-map", path("out.bin")}), 0)
      << err.str();
  EXPECT_EQ(err.str(), "WARNING: The file holds 60 bytes, but the document holds 2048 (the 64 x 32 map): the rest keeps what it held\n");
  std::vector<std::uint8_t> expected(2048, 0);
  std::fill_n(expected.begin(), 60, 3);
  EXPECT_EQ(TempDir::read(path("out.bin")), expected);
  TempDir::write(path("chars.bin"), std::vector<std::uint8_t>(16, 1));
  ASSERT_EQ(run({"--load-charset", path("chars.bin"), "--load-colours", path("chars.bin")}), 0) << err.str();
  EXPECT_EQ(err.str(), "WARNING: The file holds 16 bytes, but the document holds 2 (the colours of 2 characters): the last 14 are left over\n")
      << "the character set matches, its colours do not";
}

// A picture is decoded once for the choice of colours and the import after it; a later step that
// writes the file makes the next import read it anew.
TEST_F(BatchImport, APictureWrittenByAnEarlierStepIsReadAgain) {
  gfx::Image first(32, 32, c64Palette[0]);
  first.fillRect(0, 0, 8, 8, c64Palette[5]);
  save(first, "level.bmp");
  // The map, grown to 3 x 2 cells, is written over the file as a picture of 96 x 64 pixels,
  // which the second import takes as it is.
  EXPECT_EQ(run({"--import", path("level.bmp"), "--colours", "auto", "--map-size", "3x2", "--export-map-bmp",
                 path("level.bmp"), "--import", path("level.bmp"), "--save-map", path("map.bin")}),
            0)
      << err.str();
  EXPECT_EQ(TempDir::read(path("map.bin")).size(), 6u) << "the second import saw the 96 x 64 picture";
}

}  // namespace
}  // namespace editor
