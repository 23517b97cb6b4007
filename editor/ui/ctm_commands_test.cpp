/*
 * Runs the CTM import and export commands through the menu of a fixture editor and checks what
 * they leave in the project, in the messages and on disk. Answers to message boxes and file
 * dialogs are queued before the menu call that uses them, and the recorded dialogs and messages
 * are read afterwards. Whole projects are compared by their encoded bytes, so a difference in
 * anything the encoding covers fails a test.
 */
#include <gtest/gtest.h>

#include "editor/commands/command_ids.h"
#include "editor/data/ctm_fit.h"
#include "editor/data/project_file.h"
#include "editor/data/testing/ctm_builder.h"
#include "editor/ui/testing/editor_fixture.h"
#include "platform/files/testing/temp_dir.h"

namespace editor {
namespace {

using files::testing::TempDir;

class CtmCommands : public testing::EditorFixture {
 protected:
  TempDir dir{"mosaiker_ctm"};
  std::string path(const char* name) const { return dir.path(name); }

  // A version 7 project of two characters and one named 2 x 1 tile.
  static testing::CtmSpec level() {
    // The sizes have to agree: sixteen charset bytes make two characters of eight, the 2 x 1 tile
    // takes two cells, and the 3 x 2 map takes six entries, each naming tile 0.
    testing::CtmSpec s;
    s.version = 7;
    s.mode = 1;
    s.charset = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    s.charAttributes = {9, 3};
    s.tileWidth = 2;
    s.tileHeight = 1;
    s.tileCells = {1, 0};
    s.tileNames = {"floor"};
    s.mapWidth = 3;
    s.mapHeight = 2;
    s.map = {0, 0, 0, 0, 0, 0};
    return s;
  }
  // Leaves an unsaved change, so that an import has something to ask about. The step closes when
  // the function returns, and the byte has to be written before that to belong to it.
  void changePixel() {
    const Edit paint(editor.document(), "Paint Pixel", Place{});
    editor.document().byte(Buffer::Charset, 0) = 0x3C;
  }
};

TEST_F(CtmCommands, ImportReplacesTheProjectAndSaveThenAsksForAProjectFile) {
  TempDir::write(path("level.ctm"), testing::ctmFile(level()));
  changePixel();
  ui.answerMessage(gui::Answer::Discard);  // lose the changed pixel
  ui.answerFile(path("level.ctm"));
  menu(id::kImportCtmProject);
  // The question about the unsaved change is entry 0 here, which puts the file dialog at entry 1.
  EXPECT_EQ(ui.dialogs()[1].title, "Mosaiker - Import CTM Project..");
  // The name "floor" in the fixture's tile causes this message.
  EXPECT_EQ(ui.messages().back(), "The tiles' names are not kept.\r");
  const ProjectData& p = editor.project();
  EXPECT_EQ(p.name, "level");
  EXPECT_EQ(std::vector<int>({p.charCount, p.tileWidth, p.tileHeight, p.mapWidth}), std::vector<int>({2, 2, 1, 3}));
  EXPECT_EQ(p.charset[0], 1);
  EXPECT_TRUE(editor.changesMayGo()) << "a project just imported counts as unchanged";
  EXPECT_FALSE(editor.document().undo()) << "and has no history";

  ui.answerFile(path("level.msk"));
  // The import gave the project a name but no project file to write to, so Save asks, and proposes
  // "level" with the project extension.
  menu(id::kSave);
  EXPECT_EQ(ui.dialogs().back().title, "Mosaiker - Save Project As..");
  EXPECT_EQ(ui.dialogs().back().text, "level.msk");
  EXPECT_EQ(TempDir::read(path("level.ctm")), testing::ctmFile(level())) << "the CTM file is left as it was";
  EXPECT_EQ(TempDir::read(path("level.msk")), encodeProject(p, false));
}

TEST_F(CtmCommands, ARefusedFileChangesNothing) {
  testing::CtmSpec ecm = level();
  ecm.mode = 2;
  TempDir::write(path("ecm.ctm"), testing::ctmFile(ecm));
  changePixel();
  // Switched on before the snapshot is taken, so that a refused import which reset the switch
  // would be noticed.
  editor.document().setTrigMapUnrecorded(true);
  const auto before = encodeProject(editor.project(), true);
  // The user agrees to lose the changes before the file is read and refused, yet the changed pixel
  // must still be there afterwards.
  ui.answerMessage(gui::Answer::Discard);
  ui.answerFile(path("ecm.ctm"));
  menu(id::kImportCtmProject);
  EXPECT_EQ(ui.messages().back(), "This CTM project uses extended colour mode, which mosaiker does not edit yet.");
  EXPECT_EQ(encodeProject(editor.project(), true), before);
  EXPECT_EQ(editor.project().name, "New");
  EXPECT_TRUE(editor.document().trigMapOn());
 
}

TEST_F(CtmCommands, ExportWritesTheProjectAndTellsWhatItPlacedOtherwise) {
  editor.document().setTrigMapUnrecorded(true);
  ui.answerFile(path("out.ctm"));
  menu(id::kExportCtmProject);
  EXPECT_EQ(ui.dialogs()[0].title, "Mosaiker - Export CTM Project..");
  EXPECT_EQ(ui.messages().back(), "The trigger map is not written: a CTM file has no place for it.\r");
  // Reads the file back through the import's own two stages. The assertions stop the test before
  // std::get could throw on the other alternative.
  auto read = readCtm(TempDir::read(path("out.ctm")));
  ASSERT_TRUE(std::holds_alternative<CtmProject>(read));
  auto back = fitCtm(std::get<CtmProject>(read));
  ASSERT_TRUE(std::holds_alternative<CtmDocument>(back));
  EXPECT_EQ(encodeProject(*std::get<CtmDocument>(back).data, false), encodeProject(editor.project(), false));

  // The directory "nowhere" was not created, so the file cannot be. Searching backwards from
  // position 0 matches only at the start, which leaves the rest of the message open.
  ui.answerFile(path("nowhere/out.ctm"));
  menu(id::kExportCtmProject);
  EXPECT_EQ(ui.messages().back().rfind("ERROR: Cannot create file", 0), 0u) << ui.messages().back();

  // With the trigger map off again, its message no longer appears beside the one about colours.
  editor.document().setTrigMapUnrecorded(false);
  editor.project().attributeSource = AttributeSource::ScreenCell;
  ui.answerFile(path("screen.ctm"));
  menu(id::kExportCtmProject);
  EXPECT_EQ(ui.messages().back(), "The colours per screen cell are written per tile cell, in 1 tile.\r");
  EXPECT_EQ(TempDir::read(path("screen.ctm"))[3], 5);
}

}  // namespace
}  // namespace editor
