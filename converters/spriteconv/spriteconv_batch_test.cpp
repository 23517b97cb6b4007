/*
 * Runs the sprite converter from batch arguments and checks its exit status, its messages and the
 * files it writes. The settings in force come from the flags, or from the window's initial state
 * where a flag is left out. One test therefore also drives the window through a scripted toolkit
 * and compares the files of both ways, so that a change to one of them alone shows up.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "converters/common/batch.h"
#include "converters/common/converter_window.h"
#include "converters/common/testing/batch_fixture.h"
#include "converters/common/testing/picture_fixtures.h"
#include "converters/common/testing/scripted_toolkit.h"
#include "platform/files/testing/temp_dir.h"
#include "converters/spriteconv/spriteconv_program.h"

namespace converters {
namespace {

using testing::filled;
using testing::Rows;
using testing::writeIndexedBmp;
namespace fs = std::filesystem;

using testing::BatchRun;

BatchRun batch(const std::vector<std::string>& args) { return testing::runBatchCaptured(spriteconvProgram(), args); }

class SpriteconvBatch : public testing::InFreshFolder {};

// Six sprites in two rows: an empty one, one of multicolour 0 and 1 only, and others in
// several colours, with uneven pixel pairs so that hi-res and multicolour differ.
Rows sixSprites() {
  // 72x42 pixels hold three sprites of 24x21 across and two down. The first keeps colour 0
  // throughout and is the one that skipping leaves out.
  Rows rows = filled(72, 42, 0);
  for (int y = 0; y < 21; ++y) {
    rows[y][24 + y] = 1;
    rows[y][25 + y] = 2;
    rows[y][48] = 5;
    rows[21 + y][y] = 7;
    // x runs from 24 to 64 in steps of two, so the line starts in the fifth sprite and crosses
    // into the sixth at y = 12, where x is 48.
    rows[21 + y][24 + 2 * y] = 3;
    rows[21 + y][70] = static_cast<std::uint8_t>(y);
  }
  return rows;
}

TEST_F(SpriteconvBatch, OptionsLeftOutTakeTheWindowsInitialState) {
  // The default output names keep the source name up to its first dot: six.sprites.bmp gives
  // six_c64_sprites.bin.
  BatchRun run = batch({"--batch", writeIndexedBmp("six.sprites.bmp", sixSprites())});
  EXPECT_EQ(run.status, kBatchSuccess) << run.err;
  EXPECT_EQ(run.err, "Converted and saved 5 multicolour C64 sprite blocks\n");
  // Skipping empty sprites is on by default, so five of the six are stored, at 64 bytes a block.
  EXPECT_EQ(files::testing::TempDir::read("six_c64_sprites.bin").size(), 5u * 64);
  EXPECT_EQ(files::testing::TempDir::read("six_colours.bin").size(), 5u);
}

TEST_F(SpriteconvBatch, WritesTheSameBytesAsTheWindowForTheSameOptions) {
  const std::string source = writeIndexedBmp("six.bmp", sixSprites());
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> window;  // gadget, value
    std::vector<std::string> flags;
  } cases[] = {
      {"initial settings", {}, {}},
      {"hi-res, every sprite, transparent 5", {{0, 0}, {2, 0}, {10, 5}},
       {"--hires", "--keep-empty", "--transparent", "5"}},
      {"multicolour with other shared colours", {{11, 7}, {12, 3}},
       {"--multicolour", "--colours", "--skip-empty", "--multicolour0", "7", "--multicolour1", "3"}},
  };
  for (const Case& c : cases) {
    testing::ScriptedToolkit toolkit;
    for (auto [gadget, value] : c.window) toolkit.userChanges(gadget, value);
    // The script is queued before the window runs. The answers must stand in the order in which
    // the dialogs ask: source, sprites, colours.
    toolkit.userPresses(kConvertButton);
    toolkit.answerFile(source);
    toolkit.answerFile(folder + "/window_sprites.bin");
    toolkit.answerFile(folder + "/window_colours.bin");
    toolkit.userCloses();
    ASSERT_EQ(ConverterWindow(toolkit, spriteconvProgram(), "").run(), ConverterWindow::Ending::Closed) << c.name;

    std::vector<std::string> args = {"--batch", source, "-o", "batch_sprites.bin", "--colours-out", "batch_colours.bin"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    BatchRun run = batch(args);
    EXPECT_EQ(run.status, kBatchSuccess) << c.name << ": " << run.err;
    // Two empty files would compare equal, so the result must hold something before the comparison
    // means anything.
    EXPECT_FALSE(files::testing::TempDir::read("batch_sprites.bin").empty()) << c.name;
    EXPECT_EQ(files::testing::TempDir::read("batch_sprites.bin"), files::testing::TempDir::read(folder + "/window_sprites.bin")) << c.name;
    EXPECT_EQ(files::testing::TempDir::read("batch_colours.bin"), files::testing::TempDir::read(folder + "/window_colours.bin")) << c.name;
  }
}

TEST_F(SpriteconvBatch, FailuresGiveANonZeroStatus) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"--batch", writeIndexedBmp("tiny.bmp", filled(16, 16, 0))}, kBatchFailed, "ERROR: Cannot create colours buffer!\n"},
      {{"--batch", writeIndexedBmp("wide.bmp", filled(12, 21, 0))}, kBatchFailed,
       "Error! Image width must be a multiple of 8 pixels!\n"},
      {{"--batch", "x.bmp", "--background", "1"}, kBatchBadOption, "spriteconv: unknown option --background\n"},
      {{"--batch", "x.bmp", "--transparent", "x"}, kBatchBadOption, "spriteconv: --transparent needs a colour number"},
  };
  for (const Case& c : cases) {
    BatchRun run = batch(c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    // The expected text is compared as a prefix, because the message about a bad colour number
    // goes on after the part given here.
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
  }
  // A failed run must leave no output behind, not even a partly written file.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(SpriteconvBatch, HelpDocumentsEveryOption) {
  BatchRun run = batch({"--help"});
  EXPECT_EQ(run.status, kBatchSuccess);
  // The space after "--multicolour" and "--colours" keeps these from being found inside
  // "--multicolour0" and "--colours-out".
  for (const char* option : {"--batch SOURCE.bmp", "--hires", "--multicolour ", "--colours ", "--no-colours",
                             "--skip-empty", "--keep-empty", "--transparent N", "--multicolour0 N", "--multicolour1 N",
                             "-o FILE", "--colours-out FILE", "multicolour sprites (default)"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace converters
