// Batch runs at other tile sizes and colour sources.
#include <gtest/gtest.h>

#include "editor/batch/testing/batch_run_fixture.h"
#include "editor/convert/crop.h"
#include "editor/convert/testing/shape_pictures.h"
#include "platform/files/testing/temp_dir.h"
#include "platform/gfx/picture_loader.h"

namespace editor {
namespace {

using BatchTileModels = editor::testing::BatchRunFixture;
using files::testing::TempDir;

// A character-mode screen of 350 pairs of shape and colour but only 50 shapes.
gfx::Image screen() { return editor::testing::shapesInColours(40, 25, 50, 7); }

TEST_F(BatchTileModels, AScreenOfMorePairsThanCharactersComesBackWholeInItsColours) {
  save(screen(), "screen.bmp");
  const struct {
    const char* size;
    int height;  // of the complete tiles
    const char* source;
  } cases[] = {{"1x1", 200, "screen cell"}, {"2x2", 192, "tile cell"}, {"4x4", 192, "tile cell"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    ASSERT_EQ(run({"--tile-size", c.size, "--import", path("screen.bmp"), "--crop", "auto", "--colours", "auto",
                   "--export-map-bmp", path("out.bmp")}),
              0)
        << err.str();
    EXPECT_NE(err.str().find(std::string("Colour source: per ") + c.source + "\n"), std::string::npos) << err.str();
    const auto exported = gfx::loadPicture(path("out.bmp"));
    ASSERT_TRUE(std::holds_alternative<gfx::Image>(exported));
    EXPECT_EQ(std::get<gfx::Image>(exported), cropPicture(screen(), {0, 0, 320, c.height}));
  }
}

TEST_F(BatchTileModels, TileSizeAndColourSourceRecutADocumentAndItsColoursAreSaved) {
  save(screen(), "screen.bmp");
  ASSERT_EQ(run({"--tile-size", "8x5", "--colour-source", "tile", "--import", path("screen.bmp"), "--tile-size",
                 "2x5", "--colour-source", "screen", "--save-screen-colours", path("s.bin"), "--save-tiles",
                 path("t.bin"), "--export-charmap", path("c.bin"), "--export-colourmap", path("m.bin"),
                 "--charmap-size", "12x2", "--export-map-bmp", path("out.bmp")}),
            0)
      << err.str();
  EXPECT_EQ(TempDir::read(path("s.bin")).size(), 1000u) << "one attribute per character of the screen";
  EXPECT_EQ(TempDir::read(path("t.bin")).size() % 10, 0u) << "10 cells a tile";
  EXPECT_EQ(TempDir::read(path("c.bin")).size(), 1000u);
  // Cell i of the screen has colour 1 + (i / 50) % 7.
  std::vector<std::uint8_t> colours(24, 1);
  colours[22] = colours[23] = 2;
  EXPECT_EQ(TempDir::read(path("m.bin")), colours);
  const auto exported = gfx::loadPicture(path("out.bmp"));
  ASSERT_TRUE(std::holds_alternative<gfx::Image>(exported));
  EXPECT_EQ(std::get<gfx::Image>(exported), screen()) << "the 200 rows kept through both changes";
  EXPECT_EQ(run({"--tile-size", "9x1"}), 2);
}

TEST_F(BatchTileModels, ColoursAutoChoosesTheSourceForThePictureNotForTheDocumentItReplaces) {
  // A loaded project whose screen shows 350 pairs of shape and colour cannot keep its picture with
  // colours per character; the import replaces it anyway, so a small picture that suits colours
  // per character must still come in.
  save(screen(), "screen.bmp");
  ASSERT_EQ(run({"--tile-size", "1x1", "--colour-source", "screen", "--import", path("screen.bmp"), "--save-project",
                 path("screen.msk")}),
            0)
      << err.str();
  save(editor::testing::shapesInColours(8, 8, 4, 1), "small.bmp");
  EXPECT_EQ(run({"--load-project", path("screen.msk"), "--import", path("small.bmp"), "--colours", "auto",
                 "--export-map-bmp", path("out.bmp")}),
            0)
      << err.str();
}

}  // namespace
}  // namespace editor
