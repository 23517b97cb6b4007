// Batch steps that shape the source exports: the project's name that begins every label, the C
// header's source file and ca65's segment.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "editor/batch/testing/batch_run_fixture.h"

namespace editor {
namespace {

using BatchExports = editor::testing::BatchRunFixture;

std::string textOf(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST_F(BatchExports, TheNameGivenOrTheLoadedFilesBeginsEveryLabel) {
  ASSERT_EQ(run({"--name", "level1", "--save-project", path("castle.one.msk"), "--export-asm", path("a.asm")}), 0)
      << err.str();
  const struct {
    std::vector<std::string> steps;
    const char* label;
  } cases[] = {
      {{"--map-size", "3x2"}, "New_map:"},
      {{"--name", "level1"}, "level1_map:"},
      // A loaded project is named after its file up to the first "."; a name given later wins.
      {{"--load-project", path("castle.one.msk")}, "castle_map:"},
      {{"--load-project", path("castle.one.msk"), "--name", "Level_2b"}, "Level_2b_map:"},
      {{"--name", "level3", "--load-project", path("castle.one.msk")}, "castle_map:"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> steps = c.steps;
    steps.insert(steps.end(), {"--export-asm", path("out.asm")});
    ASSERT_EQ(run(steps), 0) << err.str();
    const std::string source = textOf(path("out.asm"));
    EXPECT_NE(source.find(std::string("\n") + c.label + "\n"), std::string::npos) << c.label << "\n" << source;
  }

  for (const char* bad : {"my level", "1up", "_x", "", "caf\xc3\xa9", "a-b"}) {
    EXPECT_EQ(run({"--name", bad, "--export-asm", path("bad.asm")}), 2) << bad;
    EXPECT_EQ(err.str(), "mosaiker: --name " + std::string(bad) +
                             ": expected letters, digits and _, starting with a letter\n" + kBatchUsage + "\n");
  }
  EXPECT_FALSE(std::ifstream(path("bad.asm")));
}

TEST_F(BatchExports, TheCHeaderHasItsTablesInASourceBesideIt) {
  ASSERT_EQ(run({"--name", "level", "--export-c-header", path("level.h")}), 0) << err.str();
  EXPECT_NE(textOf(path("level.h")).find("extern const unsigned char level_map[LEVEL_MAP_LENGTH];"),
            std::string::npos);
  EXPECT_NE(textOf(path("level.c")).find("#include \"level.h\"\n"), std::string::npos);
  EXPECT_EQ(run({"--export-c-header", path("tables.c")}), 1);
  EXPECT_EQ(err.str(), "ERROR: Name the C header .h: its tables go into a .c file of that name beside it\n");
  EXPECT_FALSE(std::ifstream(path("tables.c")));
}

TEST_F(BatchExports, Ca65TablesGoIntoTheSegmentNamed) {
  ASSERT_EQ(run({"--export-asm", path("a.s"), "--dialect", "ca65", "--export-asm", path("b.s"), "--segment", "LEVEL1",
                 "--dialect", "CA65"}),
            0)
      << err.str();
  EXPECT_NE(textOf(path("a.s")).find("\n.segment \"RODATA\"\n"), std::string::npos);
  EXPECT_NE(textOf(path("b.s")).find("\n.segment \"LEVEL1\"\n"), std::string::npos);
  EXPECT_EQ(textOf(path("b.s")).find("RODATA"), std::string::npos);
}

}  // namespace
}  // namespace editor
