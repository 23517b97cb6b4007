/*
 * Checks the charconv program as run from the command line, by its exit status, its text on
 * standard error and the files it leaves behind. Small pictures built here are written as BMP
 * files and converted through runBatchCaptured. One test also drives the window through a scripted
 * toolkit with matching options and compares the bytes both ways produce. The ConverterCommandLine
 * tests call converterMain directly with a counting toolkit factory, to see when a window would be
 * made.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

#include "converters/charconv/charconv_program.h"
#include "converters/common/batch.h"
#include "converters/common/converter_main.h"
#include "converters/common/converter_window.h"
#include "converters/common/testing/batch_fixture.h"
#include "converters/common/testing/picture_fixtures.h"
#include "converters/common/testing/scripted_toolkit.h"
#include "platform/files/testing/temp_dir.h"

namespace converters {
namespace {

using testing::filled;
using testing::paste;
using testing::Rows;
using testing::writeIndexedBmp;
namespace fs = std::filesystem;

using testing::BatchRun;

BatchRun batch(const std::vector<std::string>& args) { return testing::runBatchCaptured(charconvProgram(), args); }

// `folder` is also the working directory: a picture written to folder + "/pic.bmp" is found again
// as plain pic.bmp. The pictures from writeIndexedBmp land elsewhere, so a test can make its
// sources and still expect the folder to be empty.
class CharconvBatch : public testing::InFreshFolder {};

// Cells in both modes and several colours, two of them equal, so that the options change the
// output: 5 characters with the initial settings.
Rows mixedCells() {
  // With shared colours 0, 1 and 2 the first rows of the painted cells encode as 0x81, 0x81, 0xD8,
  // 0x40, 0x81 and 0x55, and the last two cells stay all background. Dropping repeats leaves 0x81,
  // 0xD8, 0x40, 0x55 and the empty character, hence 5.
  Rows rows = filled(32, 16, 0);
  paste(rows, 0, 0, {{1, 0, 0, 0, 0, 0, 0, 1}});  // hi-res, colour 1
  paste(rows, 8, 0, {{1, 0, 0, 0, 0, 0, 0, 1}});  // its twin
  paste(rows, 16, 0, {{3, 3, 1, 1, 2, 2, 0, 0}}); // multicolour, all four pairs
  paste(rows, 24, 0, {{1, 1, 0, 0, 0, 0, 0, 0}}); // multicolour without character colour
  paste(rows, 0, 8, {{7, 0, 0, 0, 0, 0, 0, 7}});  // the twin's bytes in colour 7
  paste(rows, 8, 8, filled(8, 8, 1));             // all multicolour 0
  return rows;
}

// Hi-res cells on background 1: colour 5, its twin, colour 7 and an empty cell.
Rows hiresCells() {
  // These cells fit only with background 1. With background 0 the pixels of colour 1 would count
  // as ink beside colour 5 or 7, two colours in a hi-res cell.
  Rows rows = filled(32, 8, 1);
  paste(rows, 0, 0, {{5, 1, 1, 1, 1, 1, 1, 5}});
  paste(rows, 8, 0, {{5, 1, 1, 1, 1, 1, 1, 5}});
  paste(rows, 16, 0, {{7, 1, 1, 1, 1, 1, 1, 7}});
  return rows;
}

TEST_F(CharconvBatch, OptionsLeftOutTakeTheWindowsInitialState) {
  // The second dot matters: the default output name is cut at the first one, giving
  // twins_chars.bin and not twins.v2_chars.bin.
  const std::string source = writeIndexedBmp("twins.v2.bmp", mixedCells());
  BatchRun run = batch({"--batch", source});
  EXPECT_EQ(run.status, kBatchSuccess);
  EXPECT_EQ(run.err, "Converted and saved 5 multicolour C64 8x8 characters\n");
  EXPECT_TRUE(fs::exists("twins_chars.bin"));
  // 5 characters of 8 bytes each.
  EXPECT_EQ(files::testing::TempDir::read("twins_chars.bin").size(), 40u);
  EXPECT_FALSE(fs::exists("twins_colours.bin"));
}

TEST_F(CharconvBatch, WritesTheSameBytesAsTheWindowForTheSameOptions) {
  const std::string mixed = writeIndexedBmp("mixed.bmp", mixedCells());
  const std::string hires = writeIndexedBmp("hires.bmp", hiresCells());
  // `window` and `flags` must describe the same options; `window` lists only what differs from the
  // initial state. Gadgets 0, 1 and 2 are hi-res only, save colours and skip duplicates; 10, 11
  // and 12 choose the background and the two multicolours. In the last case the row 3 3 1 1 2 2 0
  // 0 becomes 01 10 11 00, 0x6C instead of 0xD8, so shared colours ignored by one side would show.
  struct Case {
    const char* name;
    std::string source;
    std::vector<std::pair<int, int>> window;  // gadget, value
    std::vector<std::string> flags;
  } cases[] = {
      {"initial settings with colours", mixed, {{1, 1}}, {"--colours"}},
      {"hi-res, every cell, background 1", hires,
       {{0, 1}, {1, 1}, {2, 0}, {10, 1}},
       {"--hires", "--colours", "--keep-duplicates", "--background", "1"}},
      {"multicolour with other shared colours", mixed,
       {{1, 1}, {11, 3}, {12, 1}},
       {"--multicolour", "--colours", "--skip-duplicates", "--background", "0", "--multicolour0", "3", "--multicolour1",
        "1"}},
  };
  for (const Case& c : cases) {
    const std::string& source = c.source;
    testing::ScriptedToolkit toolkit;
    // The whole session is queued before run(). The answers are used in order: source, characters,
    // colours; the third is needed because each case switches the colour list on.
    for (auto [gadget, value] : c.window) toolkit.userChanges(gadget, value);
    toolkit.userPresses(kConvertButton);
    toolkit.answerFile(source);
    toolkit.answerFile(folder + "/window_chars.bin");
    toolkit.answerFile(folder + "/window_colours.bin");
    toolkit.userCloses();
    ASSERT_EQ(ConverterWindow(toolkit, charconvProgram(), "").run(), ConverterWindow::Ending::Closed) << c.name;

    std::vector<std::string> args = {"--batch", source, "-o", "batch_chars.bin", "--colours-out", "batch_colours.bin"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    BatchRun run = batch(args);
    EXPECT_EQ(run.status, kBatchSuccess) << c.name << ": " << run.err;
    // The window's message ends in a carriage return, which is cut off here, and the batch line
    // ends in a newline.
    EXPECT_EQ(run.err, toolkit.messages().back().substr(0, toolkit.messages().back().size() - 1) + "\n") << c.name;
    // Two empty results would also compare equal, so this keeps the comparison below meaningful.
    EXPECT_FALSE(files::testing::TempDir::read("batch_chars.bin").empty()) << c.name;
    EXPECT_EQ(files::testing::TempDir::read("batch_chars.bin"), files::testing::TempDir::read(folder + "/window_chars.bin")) << c.name;
    EXPECT_EQ(files::testing::TempDir::read("batch_colours.bin"), files::testing::TempDir::read(folder + "/window_colours.bin")) << c.name;
  }
}

TEST_F(CharconvBatch, FailuresAndBadOptionsGiveANonZeroStatusAndWriteNothing) {
  Rows threeColours = mixedCells();
  // Row 0 of the first cell becomes 1 0 0 2 0 0 0 1. Its first pair is uneven, so it is encoded as
  // hi-res, where colours 1 and 2 over background 0 are one too many.
  threeColours[0][3] = 2;
  const std::string good = writeIndexedBmp("good.bmp", mixedCells());
  const std::string bad = writeIndexedBmp("bad.bmp", threeColours);
  // `err` is only the start of the expected text. /dev/zero has to be refused by its file type,
  // since reading it to the end would never finish.
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"--batch", bad}, kBatchFailed, "ERROR:Too many colours for hi-res character at coords 0,0\n"},
      {{"--batch", folder + "/missing.bmp"}, kBatchFailed, "ERROR: No Source File Selected\n"},
      {{"--batch", "/dev/zero"}, kBatchFailed, "ERROR: Cannot read /dev/zero: not a regular file\n"},
      {{"--batch", good, "-o", folder + "/no/such/folder/x.bin"}, kBatchFailed,
       "ERROR: Cannot create file\n" + folder + "/no/such/folder/x.bin: " + std::strerror(ENOENT) + "\n"},
      {{"--batch", good, "--background", "16"}, kBatchBadOption, "charconv: --background needs a colour number from 0 to 15\n"},
      {{"--batch", good, "--multicolour1", "-1"}, kBatchBadOption, "charconv: --multicolour1 needs a colour number from 0 to 15\n"},
      {{"--batch", good, "--multicolour0"}, kBatchBadOption, "charconv: --multicolour0 needs a colour number from 0 to 15\n"},
      {{"--batch", good, "--transparent", "1"}, kBatchBadOption, "charconv: unknown option --transparent\n"},
      {{"--batch", good, "--colours-out", "c.bin"}, kBatchBadOption,
       "charconv: --colours-out needs the colour list to be saved (--colours)\n"},
      {{"--hires", good}, kBatchBadOption, "charconv: unknown option " + good + "\n"},
      {{"--hires"}, kBatchBadOption, "charconv: --batch SOURCE.bmp is missing\n"},
      {{"--batch"}, kBatchBadOption, "charconv: --batch needs a file name\n"},
  };
  for (const Case& c : cases) {
    BatchRun run = batch(c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back();
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.args.back();
  }
  // Covers the conversions that failed as well as the bad options: neither may leave a partial
  // output behind.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(CharconvBatch, HelpDocumentsEveryOption) {
  BatchRun run = batch({"--help"});
  EXPECT_EQ(run.status, kBatchSuccess);
  // The space after --multicolour and --colours keeps them from being found inside --multicolour0
  // or --colours-out.
  for (const char* option : {"--batch SOURCE.bmp", "--hires", "--multicolour ", "--colours ", "--no-colours",
                             "--skip-duplicates", "--keep-duplicates", "--background N", "--multicolour0 N",
                             "--multicolour1 N", "-o FILE", "--colours-out FILE"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  EXPECT_NE(run.out.find("store equal characters once (default)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("the background colour (0-15, default 0)"), std::string::npos) << run.out;
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(ConverterCommandLine, BatchModeNeverMakesAToolkitTheWindowDoes) {
  int toolkitsMade = 0;
  // The factory counts its calls, and its toolkit refuses to open a window, so the run without
  // arguments ends with an error instead of waiting for a user.
  auto failingToolkit = [&] {
    ++toolkitsMade;
    auto toolkit = std::make_unique<gui::FakeToolkit>();
    toolkit->failNextWindow();
    return toolkit;
  };
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(converterMain(charconvProgram(), "", {"--help"}, failingToolkit), kBatchSuccess);
  ::testing::internal::GetCapturedStdout();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(converterMain(charconvProgram(), "", {"--batch", "/nonexistent.bmp"}, failingToolkit), kBatchFailed);
  EXPECT_EQ(toolkitsMade, 0);

  EXPECT_EQ(converterMain(charconvProgram(), "", {}, failingToolkit), kBatchFailed);
  EXPECT_EQ(toolkitsMade, 1);
  // The capture also holds the line of the failed batch run before it, so the text is compared
  // from after the first newline.
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.substr(err.find('\n') + 1), "charconv: cannot open the window\n") << err;
}

TEST(ConverterCommandLine, BatchOptionsWithoutBatchAreAUsageError) {
  int toolkitsMade = 0;
  auto toolkit = [&] {
    ++toolkitsMade;
    return std::make_unique<gui::FakeToolkit>();
  };
  // The first list spells out its type because the loop cannot deduce one from bare braces.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--hires"}, {"picture.bmp", "-o", "out.bin"}, {"--background", "3"}}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(converterMain(charconvProgram(), "", args, toolkit), kBatchBadOption) << args.front();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the program name and the first argument.
    EXPECT_EQ(err.rfind("charconv: " + args.front(), 0), 0u) << err;
    EXPECT_NE(err.find("--batch"), std::string::npos) << err;
  }
  EXPECT_EQ(toolkitsMade, 0) << "no window is opened";
}

TEST_F(CharconvBatch, TheSourcePictureIsNeverAnOutputFile) {
  const std::string source = folder + "/pic.bmp";
  // The picture is copied into the working folder so that relative names and the link can reach
  // it.
  const auto original = files::testing::TempDir::read(writeIndexedBmp("pic.bmp", mixedCells()));
  files::testing::TempDir::write(source, original);
  fs::create_symlink("pic.bmp", "alias.bin");
  // The same file is named in four ways: the same path, a relative path with a dot, a symbolic
  // link, and as the colour list. Comparing the names as text would miss some of them.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--batch", source, "-o", source},
                                              {"--batch", "pic.bmp", "-o", "./pic.bmp"},
                                              {"--batch", source, "-o", "alias.bin"},
                                              {"--batch", source, "--colours", "--colours-out", "pic.bmp"}}) {
    BatchRun run = batch(args);
    EXPECT_EQ(run.status, kBatchFailed) << args.back();
    EXPECT_EQ(run.err, "ERROR: The output file is the source picture\n") << args.back();
    EXPECT_EQ(files::testing::TempDir::read(source), original) << args.back();
    // With only --colours-out given, the characters would go to pic_chars.bin. Its absence shows
    // that both outputs are checked before the first is written.
    EXPECT_FALSE(fs::exists("pic_chars.bin")) << "nothing is written";
  }
}

}  // namespace
}  // namespace converters
