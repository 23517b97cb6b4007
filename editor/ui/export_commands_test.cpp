/*
 * Runs the export menu commands against a fake toolkit and compares the files they write into a
 * temporary directory. Each test queues its answers first, then triggers the menu entry, then
 * looks at the dialogs, messages and bytes that resulted. The lists of dialogs and messages grow
 * through a test, so an index or size counts from its start. Source exports are compared with the
 * output of the converters, backed by a few literal strings; PRG files are compared byte by byte.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "editor/convert/export_tables.h"
#include "editor/convert/source_export.h"
#include "editor/ui/testing/editor_fixture.h"
#include "platform/files/testing/temp_dir.h"

namespace editor {
namespace {

using files::testing::TempDir;

class ExportCommandsTest : public testing::EditorFixture {
 protected:
  TempDir dir{"mosaiker_exports"};
  std::string path(const char* name) const { return dir.path(name); }
  static std::string text(const std::string& file) {
    const auto bytes = TempDir::read(file);
    return {bytes.begin(), bytes.end()};
  }
  // Two characters make 16 bytes of character set, and byte 9, the second row of character 1, is
  // set so that shifted or shortened output shows.
  void SetUp() override {
    EditorFixture::SetUp();
    editor.project().name = "level";
    editor.project().charCount = 2;
    editor.project().charset[9] = 0x81;
  }
};

TEST_F(ExportCommandsTest, AssemblerSourceInTheDialectAskedFor) {
  // "dasm" is not a known dialect and costs a second question; "ca65" ends the loop. Dialogs 0 and
  // 1 are therefore prompts and dialog 2 is the save dialog.
  for (const char* answer : {"dasm", "ca65"}) ui.answerInput(answer);
  ui.answerFile(path("level.s"));
  menu(id::kExportAssembler);
  EXPECT_EQ(ui.dialogs()[0].text, "Assembler (acme, 64tass, ca65 or kickass)?");
  EXPECT_EQ(ui.dialogs()[1].text, "Assembler (acme, 64tass, ca65 or kickass)?") << "an unknown name is asked again";
  EXPECT_EQ(ui.dialogs()[2].title, "Mosaiker - Save Assembler Source As..");
  EXPECT_EQ(ui.dialogs()[2].text, "level.asm");
  EXPECT_EQ(text(path("level.s")), assemblerSource(exportContent(editor.project(), false), AsmDialect::Ca65));
  EXPECT_NE(text(path("level.s")).find("level_charset:\n\t.byte $00,$00,$00,$00,$00,$00,$00,$00,$00,$81"),
            std::string::npos);

  ui.answerInput("");
  menu(id::kExportAssembler);  // cancelled: no file dialog
  // Three dialogs from the first export and one more prompt; a file dialog would make five.
  EXPECT_EQ(ui.dialogs().size(), 4u);
}

TEST_F(ExportCommandsTest, CHeaderAndItsSourceWithTheTriggerMapWhileItIsOn) {
  menu(id::kUseTrigMap);
  ui.answerFile(path("level.h"));
  menu(id::kExportCHeader);
  EXPECT_EQ(ui.dialogs()[0].title, "Mosaiker - Save C Header As.. (its tables go into a .c beside it)");
  EXPECT_EQ(ui.dialogs()[0].text, "level.h");
  const CSources expected = cSources(exportContent(editor.project(), true), "LEVEL_MOSAIKER_H", "level.h");
  EXPECT_EQ(text(path("level.h")), expected.header);
  EXPECT_EQ(text(path("level.c")), expected.source);
  EXPECT_NE(expected.header.find("#define LEVEL_TRIGMAP_LENGTH 60\n"), std::string::npos);

  // A header named .c would be its own source: refused before anything is written.
  ui.answerFile(path("tables.c"));
  menu(id::kExportCHeader);
  ui.answerFile(path("missing/level.h"));
  menu(id::kExportCHeader);
  // The second message names level.c although level.h was chosen: the source file is attempted
  // before the header.
  EXPECT_EQ(ui.messages(),
            (std::vector<std::string>{"ERROR: Name the C header .h: its tables go into a .c file of that name beside it\r",
                                      "ERROR: Cannot create file\r" + path("missing/level.c") + ": " +
                                          std::strerror(ENOENT) + "\r"}));
  EXPECT_FALSE(std::filesystem::exists(path("tables.c")));
}

TEST_F(ExportCommandsTest, RawBinariesAsPrgFiles) {
  // 70000 is above $FFFF and is asked again. $0801 goes into the file low byte first, as 01 08.
  for (const char* answer : {"70000", "$0801"}) ui.answerInput(answer);
  ui.answerFile(path("chars.prg"));
  menu(id::kSaveCharsetPrg);
  EXPECT_EQ(ui.dialogs()[2].title, "Mosaiker - Save PRG File As..");
  EXPECT_EQ(ui.dialogs()[2].text, "level_Charset.prg");
  std::vector<std::uint8_t> expected{0x01, 0x08};
  expected.resize(2 + 16);
  // Byte 9 of the character set moves to 11 behind the two address bytes.
  expected[2 + 9] = 0x81;
  EXPECT_EQ(TempDir::read(path("chars.prg")), expected);

  // From $FFF8 there is room for 8 bytes and the set has 16, so the command ends before its file
  // dialog and no file answer is queued.
  ui.answerInput("$FFF8");
  menu(id::kSaveCharsetPrg);
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"ERROR: The data would run past $FFFF from that load address\r"}));

  EXPECT_FALSE(ui.isMenuEnabled(window, id::kSaveTrigmapDataPrg));
  menu(id::kUseTrigMap);
  EXPECT_TRUE(ui.isMenuEnabled(window, id::kSaveTrigmapDataPrg));

  // Width 1, height 2, then the load address in decimal: 49152 is $C000, stored as 00 C0 ahead of
  // the two cells.
  for (const char* answer : {"1", "2", "49152"}) ui.answerInput(answer);
  ui.answerFile(path("charmap.prg"));
  menu(id::kExportCharMapPrg);
  EXPECT_EQ(ui.dialogs().back().text, "level_Charmap.prg");
  EXPECT_EQ(TempDir::read(path("charmap.prg")), (std::vector<std::uint8_t>{0x00, 0xC0, 0, 0}));
}

}  // namespace
}  // namespace editor
