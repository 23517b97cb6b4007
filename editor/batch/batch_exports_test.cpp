// Batch steps that shape the source exports: the project's name that begins every label, the C
// header's source file and ca65's segment; the PNG pictures and the preview program.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "editor/batch/testing/batch_run_fixture.h"
#include "editor/convert/map_export.h"
#include "editor/convert/preview_prg.h"
#include "editor/convert/sheets.h"
#include "editor/data/palette.h"
#include "editor/operations/files.h"
#include "platform/gfx/testing/png_reading.h"

namespace editor {
namespace {

using BatchExports = editor::testing::BatchRunFixture;

// Runs export steps through the batch fixture and reads back what they wrote. Text exports are
// searched for whole lines or declarations, while pictures and preview programs are compared with
// what the converters make of the same project. Failing runs are told apart by exit code: 2 for an
// argument refused in parsing, 1 for a step that failed when carried out. After refused or failed
// exports, several tests also check that no file was left behind.
std::string textOf(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST_F(BatchExports, TheNameGivenOrTheLoadedFilesBeginsEveryLabel) {
  // The project is saved while named level1, so the castle labels below show that loading takes
  // the name from the file.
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
    // The line breaks on both sides make the label fill a whole line, so a longer name with the
    // same ending does not match.
    EXPECT_NE(source.find(std::string("\n") + c.label + "\n"), std::string::npos) << c.label << "\n" << source;
  }

  for (const char* bad : {"my level", "1up", "_x", "", "caf\xc3\xa9", "a-b"}) {
    // A single bad name refuses the run with code 2, so the export after it leaves no file, as
    // checked below.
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
  // The tables would go into a .c file of the same name, here the header itself. The argument is
  // well formed, so the step fails with 1, not 2.
  EXPECT_EQ(run({"--export-c-header", path("tables.c")}), 1);
  EXPECT_EQ(err.str(), "ERROR: Name the C header .h: its tables go into a .c file of that name beside it\n");
  EXPECT_FALSE(std::ifstream(path("tables.c")));
}

TEST_F(BatchExports, Ca65TablesGoIntoTheSegmentNamed) {
  // Options after an export belong to that export: a.s names no segment and gets RODATA, b.s gets
  // LEVEL1. The dialect is accepted in capitals too.
  ASSERT_EQ(run({"--export-asm", path("a.s"), "--dialect", "ca65", "--export-asm", path("b.s"), "--segment", "LEVEL1",
                 "--dialect", "CA65"}),
            0)
      << err.str();
  EXPECT_NE(textOf(path("a.s")).find("\n.segment \"RODATA\"\n"), std::string::npos);
  EXPECT_NE(textOf(path("b.s")).find("\n.segment \"LEVEL1\"\n"), std::string::npos);
  EXPECT_EQ(textOf(path("b.s")).find("RODATA"), std::string::npos);
}

// A picture of a few different cells, imported; the project saved beside it shows what the
// exports should hold.
class BatchPictures : public BatchExports {
 protected:
  std::unique_ptr<ProjectData> imported() {
    // At 32 pixels to a map cell, 96 x 64 pixels make a map of 3 x 2 cells, which the --from cases
    // below count on.
    gfx::Image picture(96, 64, c64Palette[0]);
    picture.fillRect(8, 0, 8, 8, c64Palette[1]);
    picture.fillRect(40, 16, 4, 8, c64Palette[7]);
    picture.fillRect(64, 40, 2, 2, c64Palette[5]);
    save(picture, "art.bmp");
    EXPECT_EQ(run({"--import", path("art.bmp"), "--save-project", path("art.msk")}), 0) << err.str();
    Document document(std::make_unique<ProjectData>());
    EXPECT_EQ(loadProject(document, path("art.msk")), std::nullopt);
    // Returns a copy, because the document ends with this function.
    return std::make_unique<ProjectData>(document.data());
  }
};

TEST_F(BatchPictures, PngPicturesAtTheirScale) {
  const auto p = imported();
  // The PNG option writes PNG whatever the file is called, and the BMP option does so for a name
  // ending in .png. The scale "$3" is hexadecimal and applies to the character set only.
  ASSERT_EQ(run({"--import", path("art.bmp"), "--export-map-png", path("map.bin"), "--export-map-bmp", path("map.png"),
                 "--export-charset-png", path("chars.png"), "--scale", "$3", "--export-tiles-png", path("tiles.png")}),
            0)
      << err.str();
  EXPECT_EQ(gfx::testing::readPng(path("map.bin")), mapPicture(*p));
  EXPECT_EQ(gfx::testing::readPng(path("map.png")), mapPicture(*p)) << "named .png";
  EXPECT_EQ(gfx::testing::readPng(path("chars.png")), charsetSheet(*p, 3, 1));
  // 384 is a sheet 128 pixels wide at scale 3.
  EXPECT_EQ(gfx::testing::readPng(path("chars.png")).width(), 384);
  EXPECT_EQ(gfx::testing::readPng(path("tiles.png")), tileSheet(*p, 1, 1));

  // The values just outside 1..8 on either side, and one that is no number.
  for (const char* bad : {"0", "9", "two"}) {
    EXPECT_EQ(run({"--export-tiles-png", path("bad.png"), "--scale", bad}), 2) << bad;
    EXPECT_EQ(err.str(), "mosaiker: --scale " + std::string(bad) + ": expected a scale 1..8\n" + kBatchUsage + "\n");
  }
  EXPECT_EQ(run({"--export-charset-png", path("missing/c.png")}), 1);
  // rfind from position 0 compares only the start of the message, leaving the reason after the
  // colon open.
  EXPECT_EQ(err.str().rfind("ERROR: Cannot save file\n" + path("missing/c.png") + ": ", 0), 0u) << err.str();
  EXPECT_FALSE(std::ifstream(path("bad.png")));
}

TEST_F(BatchPictures, PreviewProgramFromTheCellGiven) {
  const auto p = imported();
  ASSERT_EQ(run({"--import", path("art.bmp"), "--export-preview-prg", path("a.prg"), "--export-preview-prg",
                 path("b.prg"), "--from", "2,1"}),
            0)
      << err.str();
  EXPECT_EQ(files::testing::TempDir::read(path("a.prg")), previewPrg(*p, {0, 0}));
  EXPECT_EQ(files::testing::TempDir::read(path("b.prg")), previewPrg(*p, {2, 1}));
  // Without this, the two comparisons above would also pass if the starting cell had no effect.
  EXPECT_NE(previewPrg(*p, {0, 0}), previewPrg(*p, {2, 1}));

  EXPECT_EQ(run({"--export-preview-prg", path("c.prg"), "--from", "2"}), 2);
  EXPECT_EQ(err.str(), std::string("mosaiker: --from 2: expected X,Y\n") + kBatchUsage + "\n");
  // "3,0" parses, and only the imported map shows it to be one past the last column, 2. Hence 1
  // here and 2 above.
  EXPECT_EQ(run({"--import", path("art.bmp"), "--export-preview-prg", path("c.prg"), "--from", "3,0"}), 1);
  EXPECT_EQ(err.str(), "ERROR: Map cell 3,0 lies outside the map\n");
  EXPECT_FALSE(std::ifstream(path("c.prg")));
}

}  // namespace
}  // namespace editor
