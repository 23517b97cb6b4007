/*
 * Drives whole batch runs through batchMain and judges them by exit status, the exact text on
 * `err` and the bytes of the files written. Pictures are drawn in code and saved to the fixture's
 * folder, then imported, converted and exported again. Each run starts from a new document, so
 * state passes between two runs only through files, while run() empties `out` and `err` first. One
 * test repeats its steps in the editor's window on a fake toolkit and expects the same project
 * file.
 */
#include "editor/batch/batch_run.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include <gtest/gtest.h>

#include "editor/batch/testing/batch_run_fixture.h"
#include "editor/convert/colour_numbering.h"
#include "editor/convert/published_palettes.h"
#include "editor/data/palette.h"
#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "platform/files/atomic_file.h"
#include "platform/files/testing/temp_dir.h"
#include "platform/gfx/bmp_writer.h"
#include "platform/gfx/testing/bmp_builder.h"
#include "platform/gfx/picture_loader.h"
#include "platform/gui/fake_toolkit.h"

namespace editor {
namespace {

using files::testing::TempDir;

// The tests rely on the first published palette being the one that messages call Pepto PAL.
const std::array<gfx::Rgb, 16>& pepto() { return publishedPalettes()[0].colours; }

// A full-border screenshot in the Pepto palette whose screen needs the shared colours 6, 11
// and 12: multicolour cells of those and one character colour, and hi-res cells on blue.
gfx::Image screenshot(const std::array<gfx::Rgb, 16>& palette) {
  // The border is colour 14, and the 320 x 200 screen starts at (32, 35), the offset the pixel
  // comparison in the first test uses again.
  gfx::Image shot(384, 272, palette[14]);
  for (int cy = 0; cy < 25; ++cy)
    for (int cx = 0; cx < 40; ++cx) {
      // `own` runs from 1 to 5, so it never equals a shared colour 6, 11 or 12, and it stays
      // within the colours 0 to 7 that a multicolour character can have of its own.
      const int x = 32 + 8 * cx, y = 35 + 8 * cy, own = 1 + (cx + cy) % 5;
      // This holds where cx and cy leave the same remainder by 5. Cell (1, 1) gives 10 and is
      // hi-res; cell (1, 0) gives 7 and is multicolour.
      if ((cx * 7 + cy * 3) % 5 == 0) {
        // Stripes one pixel wide cannot be drawn with double-width pixels, which forces hi-res.
        // With cy = 0 columns 0, 3 and 6 have the own colour. Three shifts by cy and five own
        // colours make 15 different characters.
        for (int i = 0; i < 8; ++i) shot.fillRect(x + i, y, 1, 8, palette[(i + cy) % 3 == 0 ? own : 6]);
      } else {
        const int pairs[4] = {6, 11, 12, own};
        // Four double-width columns show all four colours, starting at a place that depends on cx
        // % 4. Four rotations and five own colours make 20 characters, which with the 15 hi-res
        // ones are the 35 in the expected message.
        for (int k = 0; k < 4; ++k) shot.fillRect(x + 2 * k, y, 2, 8, palette[pairs[(k + cx) % 4]]);
      }
    }
  return shot;
}

using BatchRun = editor::testing::BatchRunFixture;

TEST_F(BatchRun, ScreenshotInAnotherPaletteBecomesTheSameProjectAsInTheWindow) {
  save(screenshot(pepto()), "art.bmp");
  ASSERT_EQ(run({"--import", path("art.bmp"), "--crop", "auto", "--colours", "auto", "--save-project",
                 path("level.msk"), "--export-map-bmp", path("check.bmp")}),
            0)
      << err.str();
  EXPECT_EQ(err.str(),
            "Shared colours: background 6, multicolour 0 11, multicolour 1 12 (35 characters)\n"
            "Colour source: per character\n"
            "Image colours taken from the Pepto PAL palette\n"
            "Left out of the map, as they fill no whole tile of 4 x 4: character rows 24-24\n")
      << "each line once";

  // The exported map shows the screen in the editor's palette, pixel for pixel over whole tiles.
  const auto check = gfx::loadPicture(path("check.bmp"));
  ASSERT_TRUE(std::holds_alternative<gfx::Image>(check));
  const gfx::Image& map = std::get<gfx::Image>(check);
  ASSERT_EQ(map.width(), 320);
  // 25 character rows hold six whole tiles of 4 rows, so 24 rows of 8 pixels are left: 192.
  ASSERT_EQ(map.height(), 192);
  // The same drawing with the editor's own colours is what the export must show, since the import
  // turns palette colours into colour numbers.
  const gfx::Image source = screenshot(c64Palette);
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 320; ++x) ASSERT_EQ(map.pixel(x, y), source.pixel(32 + x, 35 + y)) << x << "," << y;

  // The same steps in the window give the same project file.
  gui::FakeToolkit ui;
  Editor editor(ui);
  ASSERT_TRUE(editor.start());
  // The answers have to be set up before this is called, because the command asks its questions
  // during the one loop pass made here.
  const auto menu = [&](int id) {
    ui.queueEvent({gui::EventKind::Menu, editor.window(), id});
    editor.loopPass();
  };
  ui.answerInput("");
  ui.answerFile(path("art.bmp"));
  ui.answerMessage(gui::Answer::Yes);
  menu(id::kChooseColoursForPicture);
  ui.answerMessage(gui::Answer::Discard);  // the shared colours chosen: discard them
  ui.answerFile(path("art.bmp"));
  ui.answerMessage(gui::Answer::Yes);
  ui.answerMessage(gui::Answer::No);  // leave out the 25th row, as the batch run does
  menu(id::kImportPicture);
  ui.answerFile(path("window.msk"));
  menu(id::kSaveProject);
  // Comparing whole files also covers what the exported picture cannot show, such as the numbering
  // of characters and tiles.
  EXPECT_EQ(TempDir::read(path("window.msk")), TempDir::read(path("level.msk")));
}

TEST_F(BatchRun, AnErrorEndsTheRunAndSoDoesAWarningThatDataWasLeftOut) {
  // This grey is in no palette the import recognises, so a question comes up that only --nearest
  // answers.
  gfx::Image foreign(32, 32, gfx::rgb(3, 3, 3));
  save(foreign, "foreign.bmp");
  EXPECT_EQ(run({"--import", path("foreign.bmp"), "--save-map", path("map.bin")}), 1);
  EXPECT_EQ(err.str(), "mosaiker: --import: the arguments give no (acceptable) answer to \"" + paletteQuestion() + "\"\n");
  EXPECT_FALSE(std::filesystem::exists(path("map.bin"))) << "nothing is written after an error";
  EXPECT_EQ(run({"--import", path("foreign.bmp"), "--nearest", "--save-map", path("map.bin")}), 0) << err.str();
  EXPECT_EQ(err.str(), "Image colours numbered by the C64's colour structure (closest to C64HQ): #030303 0\n");
  // 32 x 32 pixels are 4 x 4 characters, exactly one tile, so the map is a single byte with tile
  // number 0.
  EXPECT_EQ(TempDir::read(path("map.bin")), std::vector<std::uint8_t>{0});

  // 272 different hi-res characters: the run ends after the warning, unless truncation is allowed.
  gfx::Image many(136, 128, c64Palette[0]);
  // Each cell draws its own number in binary, which makes all 272 differ: bits 0 to 7 go in the
  // top pixel row and bit 8 at the start of the second. Cell 257 sets bits 0 and 8, so its pixels
  // (0, 0) and (0, 1) are lit. Nine bits reach 511, enough for 272 cells.
  for (int cell = 0; cell < 272; ++cell)
    for (int bit = 0; bit < 9; ++bit)
      if (cell & (1 << bit)) many.setPixel(8 * (cell % 17) + bit % 8, 8 * (cell / 17) + bit / 8, c64Palette[1]);
  save(many, "many.bmp");
  EXPECT_EQ(run({"--import", path("many.bmp"), "--save-charset", path("chars.bin")}), 1);
  EXPECT_EQ(err.str(),
            "WARNING: More than 256 unique chars in image!\n"
            "Left out of the map, as they fill no whole tile of 4 x 4: character columns 16-16\n");
  EXPECT_FALSE(std::filesystem::exists(path("chars.bin")));
  EXPECT_EQ(run({"--import", path("many.bmp"), "--allow-truncation", "--save-charset", path("chars.bin")}), 0)
      << err.str();
  // A full set of 256 characters at 8 bytes each.
  EXPECT_EQ(TempDir::read(path("chars.bin")).size(), 2048u);
}

TEST_F(BatchRun, CropAutoTakesTheScreenOfTheKnownSizesAndRefusesOthersFirst) {
  gfx::Image shot(384, 272, c64Palette[0]);
  shot.fillRect(32, 35, 320, 200, c64Palette[6]);
  // With the sprite there the frame is no longer of one colour, so the screen has to be found by
  // the 384 x 272 size of the picture.
  shot.fillRect(0, 0, 24, 21, c64Palette[1]);  // a sprite in the border
  save(shot, "shot.bmp");
  ASSERT_EQ(run({"--import", path("shot.bmp"), "--crop", "auto", "--save-project", path("shot.msk")}), 0) << err.str();
  EXPECT_EQ(err.str(), "Left out of the map, as they fill no whole tile of 4 x 4: character rows 24-24\n");
  save(gfx::Image(320, 200, c64Palette[6]), "screen.bmp");
  ASSERT_EQ(run({"--import", path("screen.bmp"), "--crop", "auto", "--save-project", path("screen.msk")}), 0)
      << err.str();
  // Equal projects show that neither the border nor the sprite left a character, tile or colour
  // behind.
  EXPECT_EQ(TempDir::read(path("shot.msk")), TempDir::read(path("screen.msk")));
  // Without --crop a screenshot is imported whole, border and all.
  ASSERT_EQ(run({"--import", path("shot.bmp"), "--export-map-bmp", path("whole.bmp")}), 0) << err.str();
  const auto whole = gfx::loadPicture(path("whole.bmp"));
  ASSERT_TRUE(std::holds_alternative<gfx::Image>(whole));
  EXPECT_EQ(std::get<gfx::Image>(whole).width(), 384);
  // 272 pixels are 34 character rows, of which eight tiles of 4 take 32, or 256 pixels. The width
  // of 48 characters is twelve tiles and loses nothing.
  EXPECT_EQ(std::get<gfx::Image>(whole).height(), 256);
  EXPECT_EQ(std::get<gfx::Image>(whole).pixel(0, 0), c64Palette[1]);

  // Refused before the shared colours are chosen or anything is converted.
  save(gfx::Image(64, 40, c64Palette[6]), "small.bmp");
  // The exact text below matters here: a line about shared colours ahead of the error would mean
  // that work had begun before the refusal.
  EXPECT_EQ(run({"--import", path("small.bmp"), "--crop", "auto", "--colours", "auto"}), 1);
  EXPECT_EQ(err.str(),
            "ERROR: Cannot find the 320 x 200 screen of a 64 x 40 image; known are 320 x 200 pictures, 384 x 272 "
            "full-border screenshots and a 320 x 200 screen in a frame of one colour\n");
}

TEST_F(BatchRun, APrgFileWrittenLoadsBack) {
  gfx::Image picture(32, 32, c64Palette[0]);
  picture.fillRect(0, 0, 8, 8, c64Palette[5]);
  save(picture, "art.bmp");
  // --prg-address belongs to the save before it, so c.prg starts with a load address and c.bin,
  // saved from the same characters, does not.
  ASSERT_EQ(run({"--import", path("art.bmp"), "--save-charset", path("c.prg"), "--prg-address", "$2000",
                 "--save-charset", path("c.bin")}),
            0)
      << err.str();
  ASSERT_EQ(run({"--load-charset", path("c.prg"), "--save-charset", path("back.bin")}), 0) << err.str();
  EXPECT_EQ(err.str(), "PRG file: load address $2000 skipped\n");
  // Had the two address bytes been read as character data, everything after them would be shifted
  // and the files would differ.
  EXPECT_EQ(TempDir::read(path("back.bin")), TempDir::read(path("c.bin")));
}

TEST_F(BatchRun, SettingsCommandsAndSavesActLikeTheControls) {
  // A modifier applies to the step it follows. --dialect 64tass reaches a.asm only, and the second
  // --export-asm falls back on the default.
  ASSERT_EQ(run({"--background", "3", "--hires-only", "--map-size", "12x3", "--trigger-map", "on", "--save-trigs",
                 path("t.bin"), "--save-project", path("p.msk"), "--save-charset", path("c.prg"), "--prg-address",
                 "0x2000", "--export-charmap", path("m.bin"), "--charmap-size", "5x2", "--export-asm", path("a.asm"),
                 "--dialect", "64tass", "--export-asm", path("b.asm")}),
            0)
      << err.str();
  const auto project = TempDir::read(path("p.msk"));
  // Stops the test before the single bytes below are read from a file that is too short.
  ASSERT_GE(project.size(), 8u);
  EXPECT_EQ(project[4], 1) << "hi-res only";
  EXPECT_EQ(project[5], 3) << "background";
  // 18 fixed bytes, 9 for the one character, 16 for the one tile, and 36 each for the map and the
  // trigger map: 115 in all.
  EXPECT_EQ(project.size(), 18u + 9 + 16 + 2 * 36) << "12 x 3 map with its trigger map";
  EXPECT_EQ(TempDir::read(path("t.bin")).size(), 36u);
  // The load address comes low byte first, so $2000 is 00 20. The 8 bytes of the single blank
  // character follow.
  EXPECT_EQ(TempDir::read(path("c.prg")), (std::vector<std::uint8_t>{0x00, 0x20, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(TempDir::read(path("m.bin")).size(), 10u);
  const auto source = TempDir::read(path("a.asm"));
  EXPECT_NE(std::string(source.begin(), source.end()).find("New_trigmap:\n\t.byte $00"), std::string::npos);
  const auto acme = TempDir::read(path("b.asm"));
  EXPECT_NE(std::string(acme.begin(), acme.end()).find("New_trigmap:\n\t!byte $00"), std::string::npos)
      << "without --dialect the source is for acme";
}

TEST_F(BatchRun, SharedColourSettingsReachTheProject) {
  // --multicolour-allowed has to come before the multicolour steps, which are refused while hi-res
  // only is on.
  ASSERT_EQ(run({"--hires-only", "--multicolour-allowed", "--background", "3", "--multicolour0", "4",
                 "--multicolour1", "5", "--save-project", path("p.msk")}),
            0)
      << err.str();
  const auto project = TempDir::read(path("p.msk"));
  ASSERT_GE(project.size(), 8u);
  EXPECT_EQ(project[4], 0) << "multicolour allowed again";
  EXPECT_EQ(project[5], 3);
  EXPECT_EQ(project[6], 4);
  EXPECT_EQ(project[7], 5);
}

TEST_F(BatchRun, TheTriggerMapIsSwitchedToTheStateAskedAndLoadsItsOwnFile) {
  // The second "on" must change nothing. If the step merely toggled, the trigger map would be off
  // again and --save-trigs would be refused.
  ASSERT_EQ(run({"--map-size", "2x1", "--trigger-map", "on", "--trigger-map", "on", "--save-trigs", path("t.bin")}),
            0)
      << err.str();
  ASSERT_EQ(run({"--map-size", "2x1", "--trigger-map", "on", "--trigger-map", "off", "--save-project", path("p.msk")}),
            0)
      << err.str();
  // 45 bytes; the trigger map of a 2 x 1 map would add two more.
  EXPECT_EQ(TempDir::read(path("p.msk")).size(), 18u + 9 + 16 + 2) << "no trigger map in the project";

  // One byte for each cell of the 2 x 1 map, with values that differ from each other and from the
  // zeros of a new map, so a mix-up of the two maps would show.
  TempDir::write(path("trigs.bin"), {7, 9});
  ASSERT_EQ(run({"--map-size", "2x1", "--trigger-map", "on", "--load-trigs", path("trigs.bin"), "--save-trigs",
                 path("back.bin"), "--save-map", path("map.bin")}),
            0)
      << err.str();
  EXPECT_EQ(TempDir::read(path("back.bin")), (std::vector<std::uint8_t>{7, 9}));
  EXPECT_EQ(TempDir::read(path("map.bin")), (std::vector<std::uint8_t>{0, 0})) << "the map is left alone";
}

// A load after a change replaces the changed document: batch mode has nobody to ask about it.
TEST_F(BatchRun, AProjectLoadsOverUnsavedChangesAndTheTriggerMapSavesAsPrg) {
  ASSERT_EQ(run({"--background", "3", "--map-size", "4x2", "--save-project", path("p.msk")}), 0) << err.str();
  // Background and map size both differ from those in p.msk, so the files match only if the load
  // replaces the whole document.
  ASSERT_EQ(run({"--background", "5", "--map-size", "6x6", "--load-project", path("p.msk"), "--save-project",
                 path("q.msk")}),
            0)
      << err.str();
  EXPECT_EQ(TempDir::read(path("q.msk")), TempDir::read(path("p.msk")));

  ASSERT_EQ(run({"--map-size", "4x2", "--trigger-map", "on", "--save-trigs", path("t.prg"), "--prg-address", "$C000"}),
            0)
      << err.str();
  // $C000 low byte first, then the 4 x 2 trigger map of eight zeros.
  EXPECT_EQ(TempDir::read(path("t.prg")), (std::vector<std::uint8_t>{0x00, 0xC0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(BatchRun, StepsTheDocumentCannotTakeAreRefused) {
  // A new document has no trigger map, so BatchSession::perform refuses the step by its table row
  // before the command runs.
  EXPECT_EQ(run({"--save-trigs", path("t.bin")}), 1);
  EXPECT_EQ(err.str(), "mosaiker: --save-trigs needs the trigger map (--trigger-map on)\n");
  EXPECT_EQ(run({"--load-trigs", path("t.bin")}), 1);
  EXPECT_EQ(err.str(), "mosaiker: --load-trigs needs the trigger map (--trigger-map on)\n");
  // The argument parser lets 41x1 through, as the status is 1 and not 2. The width is refused only
  // when the command asks for it.
  EXPECT_EQ(run({"--export-charmap", path("m.bin"), "--charmap-size", "41x1"}), 1);
  EXPECT_EQ(err.str(), "mosaiker: --export-charmap: the arguments give no (acceptable) answer to \"Charmap width?\"\n");
  EXPECT_EQ(run({"--hires-only", "--multicolour0", "4"}), 1);
  EXPECT_EQ(err.str(), "mosaiker: --multicolour0 cannot be set while hi-res only is on\n");
  // 256 x 257 is 65792 cells, 256 more than allowed, while 256 x 256 further down meets the limit
  // of 65536 exactly and must pass.
  EXPECT_EQ(run({"--map-size", "256x257"}), 1);
  EXPECT_EQ(err.str(), "Map can be 65536 bytes max!\n");
  ASSERT_EQ(run({"--map-size", "256x256", "--save-map", path("full.bin")}), 0) << err.str();
  EXPECT_EQ(TempDir::read(path("full.bin")).size(), 65536u);

}

TEST_F(BatchRun, FailuresOfCommandsEndTheRunWithTheEditorsMessage) {
  save(gfx::Image(32, 32, gfx::rgb(3, 3, 3)), "foreign.bmp");
  const std::vector<std::uint8_t> junk{1, 2, 3};
  // Three bytes that are neither a project nor a picture, so one file serves both failing loads.
  ASSERT_TRUE(files::writeFileAtomically(path("junk.msk"), junk));
  ASSERT_TRUE(files::writeFileAtomically(path("huge.bmp"), gfx::testing::buildBmp({16384, 16384, 24, 0, {}, {}, {}})));
  // Every case must fail with exactly this text. In the $FF00 case the map is 255 x 255 = 65025
  // bytes, but only 256 addresses are left up to $FFFF. Its --map-size step succeeds, and the save
  // after it ends the run.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--load-charset", path("none.bin")}, "ERROR: Couldnt load file\n"},
      {{"--load-project", path("junk.msk")}, "ERROR: Project file is not in the correct format\n"},
      {{"--save-map", path("no/such/folder/m.bin")},
       "ERROR: Cannot create file\n" + path("no/such/folder/m.bin") + ": " + std::strerror(ENOENT) + "\n"},
      {{"--map-size", "255x255", "--save-map", path("m.prg"), "--prg-address", "$FF00"},
       "ERROR: The data would run past $FFFF from that load address\n"},
      {{"--import", path("junk.msk")}, "ERROR: Cannot load image file\n"},
      // Refused from the header of a picture that declares 16384 x 16384 pixels and holds none.
      {{"--import", path("huge.bmp"), "--crop", "16380,0,8,8"}, "ERROR: The part lies outside the image\n"},
      {{"--import", path("foreign.bmp"), "--colours", "auto"},
       "mosaiker: --colours: the arguments give no (acceptable) answer to \"" + paletteQuestion() + "\"\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.args), 1) << c.args[0];
    EXPECT_EQ(err.str(), c.err) << c.args[0];
  }
  // The length is checked against the load address before a file is made, so no partial one stays
  // behind.
  EXPECT_FALSE(std::filesystem::exists(path("m.prg")));
}

TEST_F(BatchRun, AScreenshotWithoutCropIsTakenWholeAndTheAnswerIsShownOnce) {
  gfx::Image shot(384, 272, c64Palette[0]);
  shot.fillRect(32, 35, 320, 200, c64Palette[6]);
  save(shot, "shot.bmp");
  ASSERT_EQ(run({"--import", path("shot.bmp"), "--colours", "auto", "--save-project", path("p.msk")}), 0) << err.str();
  // Skips the first line, the one on the shared colours, which this test leaves open. Without a
  // line break find() gives npos, npos + 1 wraps to 0, and the whole text is compared.
  EXPECT_EQ(err.str().substr(err.str().find('\n') + 1),
            "Colour source: per character\n"
            "This is a full-border screenshot. Take only its 320 x 200 screen? No\n"
            "Left out of the map, as they fill no whole tile of 4 x 4: character rows 32-33\n");
  const auto project = TempDir::read(path("p.msk"));
  EXPECT_EQ(project.size(), 18u + 9 * 4 + 16 * 4 + 12 * 8) << "four characters, four tiles, a 12 x 8 map";
}

TEST_F(BatchRun, HelpAndBadArguments) {
  // This calls batchMain directly, and `out` must be read before the first run(), which empties
  // it.
  EXPECT_EQ(batchMain({"--help"}, out, err), 0);
  // Every step of the command table, its values and the modifiers it explains; the help's lines
  // are wrapped, so words are compared with the blanks between them made one.
  std::string help;
  // Leading blanks are dropped as well, because nothing is added while `help` is still empty.
  for (char c : out.str())
    if (c != ' ' && c != '\n') help += c;
    else if (!help.empty() && help.back() != ' ') help += ' ';
  for (const CommandMenu& menu : commandTable())
    for (const CommandRow& row : menu.rows) {
      // Rows without a batch step or without help text are left out of the check.
      if (!row.batch.step || row.batch.help.empty()) continue;
      std::string usage = row.batch.step;
      // A step whose first value is a Word is looked up by its name alone; the on|off form is
      // checked on its own below.
      if (!row.batch.values.empty() && row.batch.values[0].form != BatchValue::Form::Word)
        for (const BatchValue& value : row.batch.values) usage += std::string(" ") + value.shown;
      // The blanks on both sides keep a name from being found inside a longer one.
      EXPECT_NE(help.find(" " + usage + " "), std::string::npos) << usage;
      for (const BatchModifier& m : row.batch.modifiers) {
        if (!m.help.empty()) {
          EXPECT_NE(help.find(std::string(" ") + m.name + " "), std::string::npos) << m.name;
        }
      }
    }
  EXPECT_NE(help.find("--replace-tile A B"), std::string::npos);
  EXPECT_NE(help.find("--trigger-map on|off"), std::string::npos);
  EXPECT_NE(help.find(publishedPaletteNames()), std::string::npos);
  // Status 2 marks arguments that could not be read; no step has run by then. The usage line
  // follows the message on `err`.
  EXPECT_EQ(run({"--import"}), 2);
  EXPECT_EQ(err.str(), "mosaiker: --import needs a value\nusage: mosaiker --batch STEP... (mosaiker --help lists the steps)\n");
}

}  // namespace
}  // namespace editor
