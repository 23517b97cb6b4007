// Batch steps that change the document as a whole: unused characters and tiles, tile replacement.
#include <filesystem>

#include <gtest/gtest.h>

#include "editor/batch/testing/batch_run_fixture.h"

namespace editor {
namespace {

using BatchRun = editor::testing::BatchRunFixture;
using files::testing::TempDir;

// Every run that uses the load list reads the three original files again, so the replacements do
// not build on the removal before them.
TEST_F(BatchRun, UnusedCharactersAndTilesGoAndATileIsReplaced) {
  // Characters 0-3 (first byte n + 1); tile 1 uses character 3, tile 2 character 2; the map
  // uses tiles 0 and 2.
  std::vector<std::uint8_t> charset(32, 0), tiles(48, 0), map(60, 0);
  for (int n = 0; n < 4; ++n) charset[n * 8] = static_cast<std::uint8_t>(n + 1);
  // A tile has 16 cells of one byte, so offset 16 is the first cell of tile 1 and 32 + 5 is cell 5
  // of tile 2.
  tiles[16] = 3;
  tiles[32 + 5] = 2;
  map[7] = 2;
  TempDir::write(path("c.bin"), charset);
  TempDir::write(path("t.bin"), tiles);
  TempDir::write(path("m.bin"), map);
  const std::vector<std::string> load = {"--load-charset", path("c.bin"), "--load-tiles", path("t.bin"),
                                         "--load-map", path("m.bin")};
  // Takes the steps by value and puts the loading in front, as steps are carried out in the order
  // given.
  auto with = [&](std::vector<std::string> steps) {
    steps.insert(steps.begin(), load.begin(), load.end());
    return steps;
  };
  // The tiles have to go first: character 3 is used by tile 1 alone and becomes unused only when
  // that tile is gone.
  ASSERT_EQ(run(with({"--remove-unused-tiles", "--remove-unused-chars", "--save-charset", path("c2.bin"),
                      "--save-tiles", path("t2.bin"), "--save-map", path("m2.bin")})),
            0)
      << err.str();
  EXPECT_EQ(err.str(), "");
  const auto chars = TempDir::read(path("c2.bin"));
  ASSERT_EQ(chars.size(), 16u) << "characters 0 and 2 are left";
  // Old character 2 has moved to number 1, and its first byte was 2 + 1 = 3.
  EXPECT_EQ(chars[8], 3);
  const auto tilesAfter = TempDir::read(path("t2.bin"));
  ASSERT_EQ(tilesAfter.size(), 32u);
  EXPECT_EQ(tilesAfter[16 + 5], 1) << "old tile 2 is tile 1 and uses old character 2 as 1";
  EXPECT_EQ(TempDir::read(path("m2.bin"))[7], 1);

  // The second number is given in the "$" notation, which is accepted beside plain decimal.
  ASSERT_EQ(run(with({"--replace-tile", "2", "$1", "--save-map", path("m3.bin")})), 0) << err.str();
  auto replaced = map;
  replaced[7] = 1;
  EXPECT_EQ(TempDir::read(path("m3.bin")), replaced);

  // A step that fails gives status 1 and stops the run before the save, while arguments that
  // cannot be used give 2.
  EXPECT_EQ(run(with({"--replace-tile", "2", "3", "--save-map", path("m4.bin")})), 1);
  EXPECT_EQ(err.str(), "Tile 3 is not defined: tiles 0 to 2 are.\n");
  EXPECT_FALSE(std::filesystem::exists(path("m4.bin")));
  EXPECT_EQ(run({"--replace-tile", "2"}), 2);
  EXPECT_EQ(run({"--replace-tile", "two", "1"}), 2);
  EXPECT_EQ(err.str(),
            "mosaiker: --replace-tile two: expected a tile number 0..255\n" + std::string(kBatchUsage) + "\n");
}

}  // namespace
}  // namespace editor
