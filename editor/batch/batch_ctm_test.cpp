// CharPad project files read and written by batch steps.
#include <gtest/gtest.h>

#include "editor/batch/testing/batch_run_fixture.h"
#include "editor/data/testing/ctm_builder.h"

namespace editor {
namespace {

using BatchRun = editor::testing::BatchRunFixture;
using files::testing::TempDir;

// Tests CTM files through whole runs: a file built in memory is saved to a temporary directory,
// loaded by a step, and judged by the files written and the messages in err. Both tests start from
// this spec, whose lists must agree with its sizes: 16 bytes make two characters, and two tiles of
// 1 x 2 need four tile cells and two colours.
testing::CtmSpec perTileProject() {
  testing::CtmSpec s;
  s.version = 8;
  s.colouring = 1;
  s.mode = 0;
  s.charset.assign(16, 0x81);
  s.charAttributes = {0, 0};
  s.tileWidth = 1;
  s.tileHeight = 2;
  s.tileCells = {0, 1, 1, 0};
  s.tileColours = {5, 14};
  s.mapWidth = 2;
  s.mapHeight = 2;
  s.map = {0, 1, 1, 0};
  return s;
}

TEST_F(BatchRun, ACtmFileIsLoadedWithItsNotesAndWrittenBack) {
  TempDir::write(path("a.ctm"), testing::ctmFile(perTileProject()));
  ASSERT_EQ(run({"--load-ctm", path("a.ctm"), "--save-ctm", path("b.ctm"), "--load-ctm", path("b.ctm"),
                 "--save-ctm", path("c.ctm")}),
            0)
      << err.str();
  EXPECT_NE(err.str().find("Each tile's colour is the colour of each of its cells."), std::string::npos) << err.str();
  const auto b = TempDir::read(path("b.ctm"));
  ASSERT_GT(b.size(), 4u);
  EXPECT_EQ(b[3], 5) << "colours per tile written as version 5's";
  // The second round trip is compared with the first save, not with a.ctm, which was built as
  // version 8 while b.ctm is version 5.
  EXPECT_EQ(TempDir::read(path("c.ctm")), b);
}

TEST_F(BatchRun, ACtmFileThatCannotBeReadOrWrittenStopsTheRun) {
  testing::CtmSpec bitmap = perTileProject();
  bitmap.mode = 3;
  TempDir::write(path("bitmap.ctm"), testing::ctmFile(bitmap));
  EXPECT_NE(run({"--load-ctm", path("bitmap.ctm"), "--save-project", path("p.msk")}), 0);
  EXPECT_NE(err.str().find("This CTM project uses bitmap mode, which mosaiker does not edit."), std::string::npos)
      << err.str();
  // The save follows the failing load, so it must not have run.
  EXPECT_TRUE(TempDir::read(path("p.msk")).empty()) << "the run stopped there";

  EXPECT_NE(run({"--save-ctm", path("nowhere/s.ctm")}), 0);
  EXPECT_NE(err.str().find("Cannot create file"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace editor
