/*
 * Runs the charconv window against a scripted toolkit and checks what a user would see: its
 * gadgets, its dialogs and messages, and the files it saves. A test queues user actions and dialog
 * answers first, then calls run(), which plays them until the window closes or the program quits,
 * and then inspects what the toolkit recorded. The returned Ending separates failures that leave
 * the window open from those that end the program.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

#include "converters/charconv/charconv_program.h"
#include "converters/common/converter_window.h"
#include "converters/common/testing/picture_fixtures.h"
#include "converters/common/testing/scripted_toolkit.h"
#include "platform/files/testing/temp_dir.h"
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

// The caption of the dialogs, with spaces around the arrow. The window's own title has none, so
// the two cannot share one constant.
const std::string kTitle = "Vintrix .BMP -> C64 Charset Converter V1.00";
const std::string kAboutUrl = "https://about.example/charconv";

// Two equal hi-res cells: an arrow in colour 1 on background 0.
Rows twinArrows() {
  // One byte per row with the leftmost pixel in the top bit: 0x18 sets pixels 3 and 4. Hi-res
  // encoding uses the same bit order, so these 8 bytes are also the expected character data.
  const std::uint8_t arrow[8] = {0x18, 0x3C, 0x7E, 0xFF, 0x18, 0x18, 0x18, 0x18};
  Rows rows = filled(16, 8, 0);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if (arrow[r] & (0x80 >> c)) rows[r][c] = rows[r][c + 8] = 1;
  return rows;
}

class CharconvWindow : public ::testing::Test {
 protected:
  // Returns only when the script ends the session, so actions and answers have to be queued before
  // the call.
  Ending run() { return ConverterWindow(toolkit, charconvProgram(), kAboutUrl).run(); }

  testing::ScriptedToolkit toolkit;
  const gui::WindowId window = 1;
  files::testing::TempDir dir{"charconv_window"};
  const std::string folder = dir.root().string();
};

TEST_F(CharconvWindow, OpensWithTheElementsOfItsTable) {
  toolkit.userCloses();
  EXPECT_EQ(run(), Ending::Closed);

  const gui::WindowSpec& spec = toolkit.window(window).spec;
  EXPECT_EQ(spec.title, "Vintrix .BMP->C64 Charset Converter V1.00");
  EXPECT_EQ(spec.clientWidth, 330);
  EXPECT_EQ(spec.clientHeight, 200);
  EXPECT_EQ(spec.position, (gui::Point{350, 325}));
  EXPECT_TRUE(spec.resizable);

  // `value` is 0 or 1 for a check box and the chosen entry's index for a drop-down, whose `text`
  // is that entry. The initial state is therefore multicolour allowed, no colour list, duplicates
  // skipped and shared colours 0, 1 and 2.
  struct Expected {
    int id;
    Kind kind;
    gui::Rect rect;
    std::string text;
    int value;
  } table[] = {
      {0, Kind::CheckBox, {30, 30, 20, 20}, "", 0},
      {1, Kind::CheckBox, {30, 60, 20, 20}, "", 0},
      {2, Kind::CheckBox, {30, 90, 20, 20}, "", 1},
      {3, Kind::Text, {50, 30, 90, 20}, "Hi-res only?", 0},
      {4, Kind::Text, {50, 60, 120, 20}, "Save char colour list?", 0},
      {5, Kind::Text, {50, 90, 120, 20}, "Skip duplicate chars?", 0},
      {6, Kind::Text, {190, 20, 70, 20}, "Background:", 0},
      {7, Kind::Text, {190, 70, 130, 20}, "Multicolour 0:", 0},
      {8, Kind::Text, {190, 120, 100, 20}, "Multicolour 1:", 0},
      {9, Kind::Button, {20, 120, 130, 40}, "Convert", 0},
      {10, Kind::DropDown, {190, 40, 100, 20}, "00 - Black", 0},
      {11, Kind::DropDown, {190, 90, 100, 20}, "01 - White", 1},
      {12, Kind::DropDown, {190, 140, 100, 20}, "02 - Red", 2},
      {13, Kind::Link, {280, 180, 50, 20}, "About", 0},
  };
  // Without the count, a gadget missing from the table would go unnoticed.
  EXPECT_EQ(toolkit.window(window).gadgets.size(), std::size(table));
  for (const Expected& e : table) {
    const FakeToolkit::Gadget& g = toolkit.gadget(window, e.id);
    EXPECT_EQ(g.kind, e.kind) << e.id;
    EXPECT_EQ(g.page, gui::kNoPage) << e.id;
    EXPECT_EQ(g.rect.x, e.rect.x) << e.id;
    EXPECT_EQ(g.rect.y, e.rect.y) << e.id;
    EXPECT_EQ(g.rect.w, e.rect.w) << e.id;
    EXPECT_EQ(g.rect.h, e.rect.h) << e.id;
    EXPECT_EQ(toolkit.text(window, e.id), e.text) << e.id;
    EXPECT_EQ(g.value, e.value) << e.id;
    EXPECT_TRUE(g.enabled) << e.id;
  }
  const auto& entries = toolkit.gadget(window, 12).entries;
  ASSERT_EQ(entries.size(), 16u);
  EXPECT_EQ(entries[11], "11 - Grey 1");
  EXPECT_EQ(entries[15], "15 - Grey 3");
  EXPECT_TRUE(toolkit.gadget(window, 13).alwaysRed);
}

TEST_F(CharconvWindow, HiResOnlyDisablesTheMulticolourChoosersAndAboutOpensTheWebPage) {
  // Queues a check that runs between the user actions around it. `enabled` is captured by copy
  // because the check runs inside run(), long after this call has returned. The background
  // chooser, 10, stays enabled either way, since hi-res cells need a background too.
  auto choosersEnabled = [&](bool enabled) {
    toolkit.check([=, this] {
      EXPECT_TRUE(toolkit.isEnabled(window, 10));
      EXPECT_EQ(toolkit.isEnabled(window, 11), enabled);
      EXPECT_EQ(toolkit.isEnabled(window, 12), enabled);
    });
  };
  toolkit.userChanges(0, 1);
  choosersEnabled(false);
  toolkit.userChanges(0, 0);
  choosersEnabled(true);
  toolkit.userPresses(13);
  toolkit.userCloses();
  EXPECT_EQ(run(), Ending::Closed);
  EXPECT_EQ(toolkit.openedUrls(), std::vector<std::string>{kAboutUrl});
}

TEST_F(CharconvWindow, ConvertsAndSavesWithTheDialogsOfItsTitle) {
  // Both suggested names come from the part before the first dot, so twins.v1.bmp gives
  // twins_chars.bin and twins_colours.bin.
  const std::string source = writeIndexedBmp("twins.v1.bmp", twinArrows());
  const std::string characters = folder + "/out_chars.bin", colours = folder + "/out_colours.bin";
  toolkit.userChanges(1, 1);  // save the colour list
  toolkit.userPresses(9);
  // One press of Convert uses three answers, in the order source, characters, colours.
  toolkit.answerFile(source);
  toolkit.answerFile(characters);
  toolkit.answerFile(colours);
  toolkit.userCloses();
  EXPECT_EQ(run(), Ending::Closed);

  const std::string bins = "Binary (.bin)|*.bin|All files (*.*)|*.*";
  const auto& dialogs = toolkit.dialogs();
  // Three file dialogs and the closing message.
  ASSERT_EQ(dialogs.size(), 4u);
  EXPECT_EQ(dialogs[0].type, Dialog::Type::Open);
  EXPECT_EQ(dialogs[0].title, kTitle + " - Select source file");
  EXPECT_EQ(dialogs[0].text, "");
  EXPECT_EQ(dialogs[0].filters, "BMP files (.bmp)|*.bmp|All Files(*.*)|*.*");
  EXPECT_EQ(dialogs[1].type, Dialog::Type::Save);
  EXPECT_EQ(dialogs[1].title, kTitle + " - Save Character Data As..");
  EXPECT_EQ(dialogs[1].text, "twins_chars.bin");
  EXPECT_EQ(dialogs[1].filters, bins);
  EXPECT_EQ(dialogs[2].type, Dialog::Type::Save);
  EXPECT_EQ(dialogs[2].title, kTitle + " - Save Colour Data As..");
  EXPECT_EQ(dialogs[2].text, "twins_colours.bin");
  EXPECT_EQ(dialogs[2].filters, bins);
  EXPECT_EQ(dialogs[3].type, Dialog::Type::Message);
  EXPECT_EQ(dialogs[3].title, kTitle);
  EXPECT_EQ(dialogs[3].text, "Converted and saved 1 multicolour C64 8x8 characters\r");

  // Two cells give one character, because the twin is skipped. Its colour byte is plain 1, without
  // the multicolour flag 8, as the arrow's uneven pairs make it a hi-res cell.
  EXPECT_EQ(files::testing::TempDir::read(characters), (std::vector<std::uint8_t>{0x18, 0x3C, 0x7E, 0xFF, 0x18, 0x18, 0x18, 0x18}));
  EXPECT_EQ(files::testing::TempDir::read(colours), std::vector<std::uint8_t>{1});
}

TEST_F(CharconvWindow, AFailedConversionLeavesTheWindowOpen) {
  Rows threeColours = twinArrows();
  // Pixels 3 and 4 of row 0 were both colour 1. Now 3 is colour 2, so the first cell needs two
  // colours besides the background.
  threeColours[0][3] = 2;
  const std::string good = writeIndexedBmp("good.bmp", twinArrows());
  toolkit.userPresses(9);  // converted and saved
  toolkit.answerFile(good);
  toolkit.answerFile(folder + "/good_chars.bin");
  // An empty answer stands for a cancelled dialog. The failing conversions get only a source
  // answer: one that still asked for an output name would take the answer meant for the next press
  // and upset the messages below.
  toolkit.userPresses(9);  // cancelled source dialog
  toolkit.answerFile("");
  toolkit.userPresses(9);  // a folder chosen as the source: it says what is wrong
  toolkit.answerFile(folder);
  toolkit.userPresses(9);  // a cell that cannot be encoded: nothing is saved
  toolkit.answerFile(writeIndexedBmp("three.bmp", threeColours));
  toolkit.userPresses(9);  // a picture 12 pixels wide
  // 12 pixels are one cell and a half, so the width is refused.
  toolkit.answerFile(writeIndexedBmp("wide.bmp", filled(12, 2, 0)));
  toolkit.userCloses();
  EXPECT_EQ(run(), Ending::Closed);

  std::vector<std::string> captions;
  // The list of dialogs also holds the file dialogs of these conversions, so only the messages are
  // picked out.
  for (const auto& d : toolkit.dialogs())
    if (d.type == Dialog::Type::Message) captions.push_back(d.title);
  EXPECT_EQ(toolkit.messages(), (std::vector<std::string>{
                                    "Converted and saved 1 multicolour C64 8x8 characters\r",
                                    "ERROR: No Source File Selected\r",
                                    "ERROR: Cannot read " + folder + ": " + std::strerror(EISDIR) + "\r",
                                    "ERROR:Too many colours for hi-res character at coords 0,0\r",
                                    "Error! Image width must be a multiple of 8 pixels!\r",
                                }));
  EXPECT_EQ(captions, std::vector<std::string>(5, kTitle));
}

TEST_F(CharconvWindow, ChoosingTheSourcePictureAsOutputIsRefusedAndTheWindowStays) {
  // The picture is copied to a known path, which the second answer can then spell in another way.
  const std::string source = folder + "/pic.bmp";
  const auto original = files::testing::TempDir::read(writeIndexedBmp("pic.bmp", twinArrows()));
  files::testing::TempDir::write(source, original);
  toolkit.userPresses(9);
  toolkit.answerFile(source);
  toolkit.answerFile(folder + "/./pic.bmp");  // the same file, written differently
  toolkit.userPresses(9);                     // and the next conversion still works
  // Succeeds only if the refusal above left the window running and the source picture readable.
  toolkit.answerFile(source);
  toolkit.answerFile(folder + "/pic_chars.bin");
  toolkit.userCloses();
  EXPECT_EQ(run(), Ending::Closed);
  EXPECT_EQ(toolkit.messages(), (std::vector<std::string>{"ERROR: The output file is the source picture\r",
                                                          "Converted and saved 1 multicolour C64 8x8 characters\r"}));
  EXPECT_EQ(files::testing::TempDir::read(source), original);
}

TEST_F(CharconvWindow, ShowsItsOwnWordsForPicturesItCannotRead) {
  // Changes one byte of a valid 8x8 picture, so that a single header check fails. In the BMP
  // header, offset 0 starts the signature, 28 holds the bits per pixel and 30 the compression,
  // where 1 means 8-bit run-length coding.
  auto bmpWith = [](size_t offset, std::uint8_t value) {
    auto bytes = files::testing::TempDir::read(writeIndexedBmp("plain.bmp", filled(8, 8, 0)));
    bytes[offset] = value;
    return bytes;
  };
  toolkit.userPresses(9);
  toolkit.answerFile(gfx::testing::writeTempFile("signature.bmp", bmpWith(0, 'X')));
  toolkit.userPresses(9);
  toolkit.answerFile(gfx::testing::writeTempFile("bits.bmp", bmpWith(28, 24)));
  toolkit.userPresses(9);
  toolkit.answerFile(gfx::testing::writeTempFile("rle.bmp", bmpWith(30, 1)));
  toolkit.userPresses(9);
  // An empty file has no header to judge, so it gets the general file error.
  toolkit.answerFile(gfx::testing::writeTempFile("zero.bmp", {}));
  toolkit.userCloses();
  EXPECT_EQ(run(), Ending::Closed);

  EXPECT_EQ(toolkit.messages(), (std::vector<std::string>{
                                    "Error! Not a .BMP format image!\r",
                                    "Error! Must be 256 colour image!\r",
                                    "Error! Image must not have compression!\r",
                                    "File error\r",
                                }));
  // The last dialog, the one for the empty file, has a caption of its own instead of kTitle.
  EXPECT_EQ(toolkit.dialogs().back().title, "BMP converter");
}

TEST_F(CharconvWindow, FailuresThatEndTheProgram) {
  // `answers` is played to a single press of Convert with the colour list on. A cancelled save
  // dialog ends the program, whereas a cancelled source dialog leaves the window open. In the last
  // case the characters are already on disk when the colour dialog is cancelled, and they stay
  // there.
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    std::string lastMessage;
    bool charactersWritten;
  } cases[] = {
      {"no work buffer", {writeIndexedBmp("high0.bmp", Rows(0))}, "ERROR: Cannot create work buffer!\r", false},
      {"character dialog cancelled", {writeIndexedBmp("twins.bmp", twinArrows()), ""}, "ERROR: Cannot create file\r", false},
      {"colour dialog cancelled", {writeIndexedBmp("twins.bmp", twinArrows()), folder + "/kept_chars.bin", ""},
       "ERROR: Cannot create file\r", true},
  };
  for (const Case& c : cases) {
    // A new toolkit for each case, so that no unused answer or old message carries over.
    testing::ScriptedToolkit fresh;
    fresh.userChanges(1, 1);
    fresh.userPresses(9);
    for (const auto& answer : c.answers) fresh.answerFile(answer);
    // The cases share one folder, so the file is removed first and the check below speaks for this
    // case alone.
    std::filesystem::remove(folder + "/kept_chars.bin");
    // No close is scripted: the loop has to end by itself.
    EXPECT_EQ(ConverterWindow(fresh, charconvProgram(), kAboutUrl).run(), Ending::Quit) << c.name;
    EXPECT_EQ(fresh.messages().back(), c.lastMessage) << c.name;
    EXPECT_EQ(std::filesystem::exists(folder + "/kept_chars.bin"), c.charactersWritten) << c.name;
  }
}

}  // namespace
}  // namespace converters
