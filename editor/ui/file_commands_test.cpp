/*
 * Checks saving and loading of components and projects through the menu, with a fake toolkit
 * giving the answers and a temporary directory holding the files. Answers for message boxes, input
 * boxes and file dialogs are queued before the command that uses them, and the dialogs and
 * messages recorded afterwards show what was asked and in what order. Many tests write to the
 * project directly, which sets up contents without recording an undo step; where an unsaved change
 * matters, a test makes one with a command or an Edit.
 */
#include <cerrno>
#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "editor/data/project_file.h"
#include "editor/commands/command_ids.h"
#include "editor/ui/testing/editor_fixture.h"
#include "platform/files/testing/temp_dir.h"

namespace editor {
namespace {

class FileCommandsTest : public testing::EditorFixture {
 protected:
  files::testing::TempDir dir{"mosaiker_files"};

  std::string path(const char* name) const { return dir.path(name); }
  static std::vector<std::uint8_t> read(const std::string& file) { return files::testing::TempDir::read(file); }
  static void write(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    files::testing::TempDir::write(file, bytes);
  }
};

TEST_F(FileCommandsTest, SavingAComponentProposesTheProjectNameAndWritesThePartInUse) {
  editor.project().charCount = 3;
  editor.project().charset[8] = 0x42;
  ui.answerFile(path("chars.bin"));
  menu(id::kSaveCharset);
  const auto& dialog = ui.dialogs().back();
  EXPECT_EQ(dialog.title, "Mosaiker - Save Character Set As..");
  EXPECT_EQ(dialog.text, "New_Charset.bin");
  EXPECT_EQ(dialog.filters, "All files (*.*)|*.*");
  const auto bytes = read(path("chars.bin"));
  // Three characters of eight bytes each; byte 8 is the first row of character 1.
  ASSERT_EQ(bytes.size(), 24u);
  EXPECT_EQ(bytes[8], 0x42);

  ui.answerFile("");  // cancelled: nothing happens
  menu(id::kSaveMapData);
  EXPECT_TRUE(ui.messages().empty());
  // The message says why, naming the file.
  const std::string nowhere = (dir.root() / "missing" / "map.bin").string();
  ui.answerFile(nowhere);
  menu(id::kSaveMapData);
  EXPECT_EQ(ui.messages(),
            (std::vector<std::string>{"ERROR: Cannot create file\r" + nowhere + ": " + std::strerror(ENOENT) + "\r"}));
}

TEST_F(FileCommandsTest, LoadingAComponentChecksItsLengthAndCountsWhatItGot) {
  // One byte more than 256 characters of 8 bytes, which is 2048. The file is refused whole, and
  // the count stays at 1.
  write(path("big.bin"), std::vector<std::uint8_t>(2049, 1));
  ui.answerFile(path("big.bin"));
  menu(id::kLoadCharset);
  EXPECT_EQ(ui.messages().back(), "ERROR: File too big (256 characters max)\r");
  EXPECT_EQ(ui.dialogs()[0].title, "Mosaiker - Load Character Set..");
  EXPECT_EQ(editor.project().charCount, 1);

  write(path("chars.bin"), std::vector<std::uint8_t>(2048, 1));
  ui.answerFile(path("chars.bin"));
  editor.state().selectedChar = 0;
  menu(id::kLoadCharset);
  EXPECT_EQ(editor.project().charCount, 256);
  // The state holds 256, the index after the last character, which the gadget cannot show.
  EXPECT_EQ(gadget(id::kCopyCharTarget).value, 255) << "the spin stops at its maximum of 255";
  EXPECT_EQ(gadget(id::kCharCount).text, "Char Count:256");

  // An empty file is accepted: it gives zero tiles, and the copy target follows the count down to
  // 0.
  write(path("tiles.bin"), {});
  ui.answerFile(path("tiles.bin"));
  menu(id::kLoadTileData);
  EXPECT_EQ(editor.project().tileCount, 0);
  EXPECT_EQ(gadget(id::kCopyTileTarget).value, 0);

  ui.answerFile(path("nothing-here.bin"));
  menu(id::kLoadMapData);
  EXPECT_EQ(ui.messages().back(), "ERROR: Couldnt load file\r");

  // Loading is a change the next New Project asks about.
  ui.answerMessage(gui::Answer::Cancel);
  menu(id::kNewProject);
  EXPECT_EQ(ui.messages().back(), "Save changes?");
}

TEST_F(FileCommandsTest, AComponentOfAnotherSizeIsLoadedAsItIsWithAWarningAfterwards) {
  // The map has 64 x 32 = 2048 cells, row after row. The file's 60 bytes end at cell (59, 0), so
  // (60, 0) is the first cell that must keep its value.
  editor.project().mapWidth = 64;
  editor.project().mapHeight = 32;
  editor.project().mapCell(60, 0) = 9;
  editor.project().mapCell(5, 1) = 8;
  write(path("short_map.bin"), std::vector<std::uint8_t>(60, 3));
  ui.answerFile(path("short_map.bin"));
  menu(id::kLoadMapData);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.dialogs().back().title, "Warning");
  EXPECT_EQ(ui.messages()[0], "WARNING: The file holds 60 bytes, but the document holds 2048 (the 64 x 32 map): the rest keeps what it held\r");
  EXPECT_EQ(editor.project().mapCell(59, 0), 3);
  EXPECT_EQ(editor.project().mapCell(60, 0), 9) << "the bytes are laid out as ever";
  // Cell (5, 1) is byte 69 in a map 64 wide. Had the 60 bytes been laid out as six rows of ten,
  // byte 15 would have landed here and replaced the 8.
  EXPECT_EQ(editor.project().mapCell(5, 1), 8);
  EXPECT_TRUE(editor.document().history().canUndo()) << "loaded all the same";

  write(path("map.bin"), std::vector<std::uint8_t>(2048, 4));
  ui.answerFile(path("map.bin"));
  menu(id::kLoadMapData);
  // The one message is still the warning about the short file.
  EXPECT_EQ(ui.messages().size(), 1u) << "a file of the map's size loads without a word";
  EXPECT_EQ(editor.project().mapCell(63, 31), 4);
}

TEST_F(FileCommandsTest, APrgFileLoadsWithoutItsLoadAddress) {
  std::vector<std::uint8_t> prg{0x00, 0x20};
  // The file is 2050 bytes long, over the 2048 limit, so it loads only if the address is taken off
  // before the length is checked. The upper-case extension must be recognised as well.
  prg.resize(2 + 2048, 7);
  write(path("chars.PRG"), prg);
  ui.answerFile(path("chars.PRG"));
  menu(id::kLoadCharset);
  // The address is stored low byte first: 00 20 reads as $2000.
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"PRG file: load address $2000 skipped\r"}));
  EXPECT_EQ(editor.project().charCount, 256) << "2048 bytes of data after the address";
  EXPECT_EQ(editor.project().charset[0], 7);

  // Four bytes in the file, two of them data: 3 and 4 must arrive at colours 0 and 1, not at 2 and
  // 3.
  write(path("colours.prg"), {0x00, 0xD8, 3, 4});
  ui.answerFile(path("colours.prg"));
  menu(id::kLoadColourData);
  EXPECT_EQ(editor.project().colourData[0], 3);
  EXPECT_EQ(editor.project().colourData[1], 4);

  // Now 2049 bytes follow the address, one too many even without it.
  prg.push_back(7);
  write(path("big.prg"), prg);
  ui.answerFile(path("big.prg"));
  menu(id::kLoadCharset);
  EXPECT_EQ(ui.messages().back(), "ERROR: File too big (256 characters max)\r");
  // A single byte cannot hold the two-byte address, which is an error of its own and not an empty
  // file.
  write(path("short.prg"), {0x00});
  ui.answerFile(path("short.prg"));
  menu(id::kLoadMapData);
  EXPECT_EQ(ui.messages().back(), "ERROR: PRG file without a load address\r");
}

TEST_F(FileCommandsTest, ProjectSavesAndLoadsBackWithItsNameAndTriggerMap) {
  auto& p = editor.project();
  p.charCount = 2;
  p.charset[9] = 0x81;
  p.mapCell(3, 2) = 0;
  p.trigCell(4, 4) = 9;
  editor.runCommand(id::kUseTrigMap);
  // The second dot matters further down: the loaded project is called "level", the file name up to
  // its first dot, although it was saved while named "New".
  ui.answerFile(path("level.one.msk"));
  menu(id::kSaveProject);
  EXPECT_EQ(ui.dialogs().back().title, "Mosaiker - Save Project As..");
  EXPECT_EQ(ui.dialogs().back().text, "New.msk");
  EXPECT_EQ(ui.dialogs().back().filters, "Mosaiker Project file (.msk)|*.msk|All files (*.*)|*.*");
  EXPECT_EQ(read(path("level.one.msk")).size(), 18u + 18 + 16 + 120);
  EXPECT_EQ(p.name, "New") << "saving keeps the name";

  // A fresh editor with the trigger map off loads it: the trigger map comes on.
  gui::FakeToolkit ui2;
  // A second editor with its own toolkit shares nothing with the first, so what it shows after
  // loading can come from the file alone.
  Editor other(ui2);
  ASSERT_TRUE(other.start());
  {
    // The block ends the Edit before the load. The step it leaves is the unsaved change that
    // brings up the question answered with Discard below.
    const Edit widen(other.document(), "Set Map Size", Place{});  // scrolled over a wide map before loading
    other.document().setMapSize(30, 6);
  }
  other.mapEditing().resetMapView();
  // Column 15 exists in the widened map, 30 across. Loading has to bring the view back to 0,0, or
  // it would keep a position from the old map.
  ui2.userMoves(other.window(), id::kMapScrollX, 15);
  other.loopPass();
  ASSERT_EQ(ui2.gadget(other.window(), id::kMapCoords).text, "Map coords:15,0");
  ui2.answerMessage(gui::Answer::Discard);
  ui2.answerFile(path("level.one.msk"));
  // The fixture's menu helper serves the first editor's window, so here the event is queued by
  // hand and one loop pass handles it.
  ui2.queueEvent({gui::EventKind::Menu, other.window(), id::kLoadProject});
  other.loopPass();
  EXPECT_EQ(ui2.dialogs().back().filters, "Mosaiker Project File (.msk)|*.msk|All files (*.*)|*.*");
  EXPECT_EQ(other.project().name, "level");
  EXPECT_EQ(other.project().charCount, 2);
  EXPECT_EQ(other.project().charset[9], 0x81);
  EXPECT_EQ(other.project().trigCell(4, 4), 9);
  EXPECT_TRUE(other.trigMapOn());
  EXPECT_TRUE(ui2.gadget(other.window(), id::kEditTrigs).enabled);
  EXPECT_TRUE(other.changesMayGo()) << "a loaded project counts as unchanged";
  EXPECT_EQ(ui2.gadget(other.window(), id::kMapCoords).text, "Map coords:0,0");
  EXPECT_EQ(ui2.messages().size(), 1u) << "only the question about the widened map";
}

TEST_F(FileCommandsTest, ABadProjectFileChangesNothing) {
  // A valid encoding with its first byte lowered by one, so the rest of the file gives no other
  // reason to refuse it.
  auto file = encodeProject(editor.project(), false);
  file[0] -= 1;
  write(path("bad.msk"), file);
  {
    // Serves twice: as the unsaved change the load asks about, and as the value that must still be
    // there after the load has failed.
    const Edit paint(editor.document(), "Paint Pixel", Place{});
    editor.document().byte(Buffer::Charset, 0) = 0x3C;
  }
  ui.answerMessage(gui::Answer::Discard);  // the changed pixel
  ui.answerFile(path("bad.msk"));
  menu(id::kLoadProject);
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Save changes?",
                                                     "ERROR: Project file is not in the correct format"}));
  EXPECT_EQ(editor.project().charset[0], 0x3C);
  EXPECT_EQ(editor.project().name, "New");
}

// A name chosen without an extension gets ".msk"; one with an extension keeps it.
TEST_F(FileCommandsTest, SaveProjectAddsTheExtensionToANameWithoutOne) {
  auto& p = editor.project();
  const std::pair<const char*, const char*> cases[] = {
      {"level", "level.msk"}, {"level.v2", "level.v2"}, {"level.msk", "level.msk"}};
  for (const auto& [chosen, written] : cases) {
    // Flipping a bit makes the contents differ in each round. The third case writes to level.msk
    // again, and without the change the file left by the first case would pass the comparison.
    p.charset[0] ^= 0x01;
    ui.answerFile(path(chosen));
    menu(id::kSaveProject);
    EXPECT_EQ(read(path(written)), encodeProject(p, false)) << chosen;
    // The window title must show the name as written, extension included.
    EXPECT_TRUE(ui.window(window).spec.title.find(written) != std::string::npos) << ui.window(window).spec.title;
    // Save goes on writing to the file with its extension.
    p.charset[1] ^= 0x01;
    menu(id::kSave);
    EXPECT_EQ(read(path(written)), encodeProject(p, false)) << chosen;
  }
}

TEST_F(FileCommandsTest, SaveWritesToTheProjectsFileWithoutADialogOnceItHasOne) {
  auto& p = editor.project();
  // Compares a file with the project as it is now, so a file written before the latest change
  // counts as not saved.
  const auto saved = [&](const char* name) { return read(path(name)) == encodeProject(p, false); };
  const auto dialogs = [&] { return ui.dialogs().size(); };
  // No file yet: Save asks as Save Project does.
  ui.answerFile(path("first.msk"));
  menu(id::kSave);
  ASSERT_EQ(dialogs(), 1u);
  EXPECT_EQ(ui.dialogs().back().title, "Mosaiker - Save Project As..");
  p.charset[0] = 0x42;
  menu(id::kSave);
  EXPECT_EQ(dialogs(), 1u);
  EXPECT_TRUE(saved("first.msk"));

  // Save Project still asks; Save then follows the file it chose.
  ui.answerFile(path("second.msk"));
  menu(id::kSaveProject);
  EXPECT_EQ(dialogs(), 2u);
  p.charset[0] = 0x43;
  menu(id::kSave);
  EXPECT_EQ(dialogs(), 2u);
  EXPECT_TRUE(saved("second.msk"));
  // first.msk still holds 0x42 while the project has 0x43: Save has moved on to the second file.
  EXPECT_FALSE(saved("first.msk"));

  // A project opened from a file is saved back there.
  ui.answerFile(path("first.msk"));
  menu(id::kLoadProject);
  p.charset[0] = 0x44;
  menu(id::kSave);
  // Two save dialogs and one open dialog. The direct write to the character set is not a recorded
  // change, so loading put no question in between.
  EXPECT_EQ(dialogs(), 3u);
  EXPECT_TRUE(saved("first.msk"));

  // A new project has no file until it is saved.
  ui.answerInput("fresh");
  menu(id::kNewProject);
  ui.answerFile("");
  menu(id::kSave);
  EXPECT_EQ(ui.dialogs().back().title, "Mosaiker - Save Project As..");
  EXPECT_EQ(ui.dialogs().back().text, "fresh.msk");
}

TEST_F(FileCommandsTest, NewProjectResetsTheDocumentButNotHiResOnly) {
  auto& p = editor.project();
  // The values differ from those of a new project, so each check below shows either a reset or,
  // for hiResOnly, that the setting was kept.
  p.hiResOnly = true;
  p.background = 9;
  p.charCount = 30;
  p.mapWidth = 40;
  editor.runCommand(id::kUseTrigMap);
  editor.state().brushCaptured = true;
  ui.answerMessage(gui::Answer::Discard);
  // An empty answer that is confirmed differs from Cancel: the project is created with an empty
  // name, and the proposed file name later is just "_Charset.bin".
  ui.answerInput("");
  menu(id::kNewProject);
  EXPECT_EQ(p.name, "");
  EXPECT_EQ(p.charCount, 1);
  EXPECT_EQ(p.mapWidth, 10);
  EXPECT_EQ(p.background, 0);
  EXPECT_EQ(gadget(id::kBackgroundSpin).value, 0);
  EXPECT_TRUE(p.hiResOnly);
  EXPECT_FALSE(editor.trigMapOn());
  EXPECT_FALSE(editor.state().brushCaptured);
  EXPECT_FALSE(gadget(id::kUseBrush).enabled);
  ui.answerFile("");
  menu(id::kSaveCharset);
  EXPECT_EQ(ui.dialogs().back().text, "_Charset.bin");
  // The history was cleared at the end, so the new project can be left without a question.
  EXPECT_TRUE(editor.changesMayGo());
}

}  // namespace
}  // namespace editor
