/*
 * Runs the sprite converter's window against a fake toolkit, with the user's actions scripted in
 * advance. A test queues presses, changes and file dialog answers first and then calls run(),
 * which plays them whenever the program waits for an event and returns how the window ended.
 * Afterwards the test inspects what the toolkit recorded: gadgets, dialogs, messages and opened
 * pages, as well as the files written. A failure that only abandons a conversion leaves the window
 * open for the next action, while one that quits ends the loop without a scripted close.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "converters/common/converter_window.h"
#include "converters/common/testing/picture_fixtures.h"
#include "converters/common/testing/scripted_toolkit.h"
#include "platform/files/testing/temp_dir.h"
#include "converters/spriteconv/spriteconv_program.h"
#include "platform/gfx/testing/bmp_builder.h"

namespace converters {
namespace {

using gui::FakeToolkit;
using testing::filled;
using testing::Rows;
using testing::writeIndexedBmp;
using Kind = FakeToolkit::Kind;
using Dialog = FakeToolkit::Dialog;
using Ending = ConverterWindow::Ending;

// Dialog titles begin with this text, which has spaces around the arrow; the window's own title,
// tested below, has none.
const std::string kTitle = "Vintrix .BMP -> C64 Sprites Converter V1.01";
const std::string kAboutUrl = "https://about.example/spriteconv";

// One multicolour sprite: the left pixel pair of row 0 in the sprite's own colour 6.
Rows oneSprite() {
  // Exactly one sprite of 24 x 21 pixels. Index 6 is none of the default shared colours 0, 1 and
  // 2, so the pair is encoded as 10, the sprite's own colour.
  Rows rows = filled(24, 21, 0);
  rows[0][0] = rows[0][1] = 6;
  return rows;
}

class SpriteconvWindow : public ::testing::Test {
 protected:
  // Blocks until the window ends, so the script has to be complete before this call.
  Ending run() { return ConverterWindow(toolkit, spriteconvProgram(), kAboutUrl).run(); }

  testing::ScriptedToolkit toolkit;
  const gui::WindowId window = 1;
  // Must stay above folder, which is initialised from it.
  files::testing::TempDir dir{"spriteconv_window"};
  const std::string folder = dir.root().string();
};

TEST_F(SpriteconvWindow, OpensWithTheElementsOfItsTable) {
  // Without a scripted close, nothing in this test would end the window.
  toolkit.userCloses();
  EXPECT_EQ(run(), Ending::Closed);

  const gui::WindowSpec& spec = toolkit.window(window).spec;
  EXPECT_EQ(spec.title, "Vintrix .BMP->C64 Sprites Converter V1.01");
  EXPECT_EQ(spec.clientWidth, 310);
  EXPECT_EQ(spec.clientHeight, 200);
  EXPECT_EQ(spec.position, (gui::Point{350, 325}));
  EXPECT_TRUE(spec.resizable);

  struct Expected {
    int id;
    Kind kind;
    gui::Rect rect;
    std::string text;
    int value;
  } table[] = {
      {0, Kind::CheckBox, {20, 30, 20, 20}, "", 1},
      {1, Kind::CheckBox, {20, 60, 20, 20}, "", 1},
      {2, Kind::CheckBox, {20, 90, 20, 20}, "", 1},
      {3, Kind::Text, {40, 30, 90, 20}, "Multicolour mode?", 0},
      {4, Kind::Text, {40, 60, 120, 20}, "Save colours?", 0},
      {5, Kind::Text, {40, 90, 120, 20}, "Skip empty sprites?", 0},
      {6, Kind::Text, {180, 20, 70, 20}, "Transparent:", 0},
      {7, Kind::Text, {180, 70, 130, 20}, "Multicolour 0:", 0},
      {8, Kind::Text, {180, 120, 100, 20}, "Multicolour 1:", 0},
      {9, Kind::Button, {10, 120, 130, 40}, "Convert", 0},
      {10, Kind::DropDown, {180, 40, 100, 20}, "00 - Black", 0},
      {11, Kind::DropDown, {180, 90, 100, 20}, "01 - White", 1},
      {12, Kind::DropDown, {180, 140, 100, 20}, "02 - Red", 2},
      {13, Kind::Link, {270, 180, 50, 20}, "About", 0},
  };
  // The loop below looks gadgets up by the table's ids, so only this count reveals one that the
  // table lacks.
  EXPECT_EQ(toolkit.window(window).gadgets.size(), std::size(table));
  for (const Expected& e : table) {
    const FakeToolkit::Gadget& g = toolkit.gadget(window, e.id);
    EXPECT_EQ(g.kind, e.kind) << e.id;
    EXPECT_EQ(g.rect.x, e.rect.x) << e.id;
    EXPECT_EQ(g.rect.y, e.rect.y) << e.id;
    EXPECT_EQ(g.rect.w, e.rect.w) << e.id;
    EXPECT_EQ(g.rect.h, e.rect.h) << e.id;
    EXPECT_EQ(toolkit.text(window, e.id), e.text) << e.id;
    EXPECT_EQ(g.value, e.value) << e.id;
    EXPECT_TRUE(g.enabled) << e.id;
  }
  EXPECT_EQ(toolkit.gadget(window, 10).entries.size(), 16u);
  EXPECT_TRUE(toolkit.gadget(window, 13).alwaysRed);
}

TEST_F(SpriteconvWindow, UntickingMulticolourDisablesItsChoosersAndAboutOpensTheWebPage) {
  // Adds the expectations to the script instead of testing them now, so they run between the
  // user's actions. The lambda outlives this call and therefore copies `enabled`. The chooser for
  // the transparent colour, 10, stays enabled in both modes.
  auto choosersEnabled = [&](bool enabled) {
    toolkit.check([=, this] {
      EXPECT_TRUE(toolkit.isEnabled(window, 10));
      EXPECT_EQ(toolkit.isEnabled(window, 11), enabled);
      EXPECT_EQ(toolkit.isEnabled(window, 12), enabled);
    });
  };
  toolkit.userChanges(0, 0);
  choosersEnabled(false);
  toolkit.userChanges(0, 1);
  choosersEnabled(true);
  toolkit.userPresses(13);
  toolkit.userCloses();
  EXPECT_EQ(run(), Ending::Closed);
  EXPECT_EQ(toolkit.openedUrls(), std::vector<std::string>{kAboutUrl});
}

TEST_F(SpriteconvWindow, ConvertsAndSavesWithTheDialogsOfItsTitle) {
  const std::string sprites = folder + "/s.bin", colours = folder + "/c.bin";
  toolkit.userPresses(9);
  // Answers are used up in the order the dialogs open: the source first, then the sprite data and
  // the colours, as convertSprites lists its outputs.
  toolkit.answerFile(writeIndexedBmp("ship.hull.bmp", oneSprite()));
  toolkit.answerFile(sprites);
  toolkit.answerFile(colours);
  toolkit.userCloses();
  EXPECT_EQ(run(), Ending::Closed);

  const auto& dialogs = toolkit.dialogs();
  ASSERT_EQ(dialogs.size(), 4u);
  EXPECT_EQ(dialogs[0].title, kTitle + " - Select source file");
  EXPECT_EQ(dialogs[1].title, kTitle + " - Save Sprite Data As..");
  // The base name ends at the first dot, so "ship.hull.bmp" gives "ship".
  EXPECT_EQ(dialogs[1].text, "ship_c64_sprites.bin");
  EXPECT_EQ(dialogs[1].filters, "Binary (.bin)|*.bin|All files (*.*)|*.*");
  EXPECT_EQ(dialogs[2].title, kTitle + " - Save Colour Data As..");
  EXPECT_EQ(dialogs[2].text, "ship_colours.bin");
  EXPECT_EQ(dialogs[3].title, kTitle);
  EXPECT_EQ(dialogs[3].text, "Converted and saved 1 multicolour C64 sprite blocks\r");

  std::vector<std::uint8_t> expected(64, 0);
  // Pair 10 lands in bits 7 and 6 of byte 0, which makes 0x80. The other pixels are transparent
  // and give 0, as does the pad byte at 63.
  expected[0] = 0x80;
  EXPECT_EQ(files::testing::TempDir::read(sprites), expected);
  // One byte per stored sprite: the picture's index for its last own-colour pixel, here 6.
  EXPECT_EQ(files::testing::TempDir::read(colours), std::vector<std::uint8_t>{6});
}

TEST_F(SpriteconvWindow, ShowsItsOwnWordsForPicturesItCannotRead) {
  auto bmpWith = [](size_t offset, std::uint8_t value) {
    auto bytes = files::testing::TempDir::read(writeIndexedBmp("plain.bmp", oneSprite()));
    // One byte is enough for each refusal: offset 0 is in the signature, 28 is the low byte of the
    // bits per pixel and 30 that of the compression.
    bytes[offset] = value;
    return bytes;
  };
  toolkit.userPresses(9);
  toolkit.answerFile(gfx::testing::writeTempFile("signature.bmp", bmpWith(0, 'X')));
  toolkit.userPresses(9);
  toolkit.answerFile(gfx::testing::writeTempFile("bits.bmp", bmpWith(28, 4)));
  toolkit.userPresses(9);
  toolkit.answerFile(gfx::testing::writeTempFile("rle.bmp", bmpWith(30, 1)));
  toolkit.userCloses();
  // Each refusal only abandons its conversion, so the next press still reaches an open window.
  EXPECT_EQ(run(), Ending::Closed);
  EXPECT_EQ(toolkit.messages(), (std::vector<std::string>{
                                    "Error! Not a .BMP format file\r",
                                    "Error! Must be 256 colour pic!\r",
                                    "Error! Pic must have no compression!\r",
                                }));
}

TEST_F(SpriteconvWindow, FailuresThatEndTheProgram) {
  const std::string ship = writeIndexedBmp("ship.bmp", oneSprite());
  // An empty answer stands for a cancelled dialog. The 16 x 16 picture has 256 pixels, and 256 /
  // 504 rounds down to a colour list of 0 bytes, which counts as a failed allocation. Sprite data
  // is saved before the colour dialog opens, so cancelling that dialog leaves the first file in
  // place.
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    std::string lastMessage;
    bool spritesWritten;
  } cases[] = {
      {"picture smaller than a sprite", {writeIndexedBmp("tiny.bmp", filled(16, 16, 0))},
       "ERROR: Cannot create colours buffer!\r", false},
      {"negative height", {[] {
         auto bytes = files::testing::TempDir::read(writeIndexedBmp("flip.bmp", filled(24, 21, 0)));
         bytes[22] = static_cast<std::uint8_t>(-21);  // -21 in all four bytes of the field
         bytes[23] = bytes[24] = bytes[25] = 0xFF;
         return gfx::testing::writeTempFile("flip.bmp", bytes);
       }()},
       "ERROR: Cannot create work buffer!\r", false},
      {"sprite dialog cancelled", {ship, ""}, "ERROR: Cannot create file\r", false},
      {"colour dialog cancelled", {ship, folder + "/kept.bin", ""}, "ERROR: Cannot create file\r", true},
  };
  for (const Case& c : cases) {
    // A new toolkit for each case keeps unused answers and old messages out of the next one.
    testing::ScriptedToolkit fresh;
    fresh.userPresses(9);
    for (const auto& answer : c.answers) fresh.answerFile(answer);
    // Removed before the run, so that the file's existence afterwards tells only about this case;
    // a missing file is no error here.
    std::filesystem::remove(folder + "/kept.bin");
    // No close is scripted: the loop has to end by itself.
    EXPECT_EQ(ConverterWindow(fresh, spriteconvProgram(), kAboutUrl).run(), Ending::Quit) << c.name;
    EXPECT_EQ(fresh.messages().back(), c.lastMessage) << c.name;
    EXPECT_EQ(std::filesystem::exists(folder + "/kept.bin"), c.spritesWritten) << c.name;
  }
}

}  // namespace
}  // namespace converters
