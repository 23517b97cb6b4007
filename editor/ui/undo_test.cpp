#include <functional>

#include <gtest/gtest.h>

#include "editor/data/palette.h"
#include "editor/data/project_file.h"
#include "editor/ui/commands.h"
#include "editor/ui/testing/editor_fixture.h"
#include "platform/files/testing/temp_dir.h"
#include "platform/gfx/bmp_writer.h"

namespace editor {
namespace {

// A document with something in every part, the trigger map on, and an empty history.
class Undo : public testing::EditorFixture {
 public:
  // The command table drives the editor through these.
  using EditorFixture::click;
  using EditorFixture::editor;
  using EditorFixture::menu;
  using EditorFixture::ui;
  using EditorFixture::window;
  files::testing::TempDir dir{"mosaiker_undo"};

  void SetUp() override {
    EditorFixture::SetUp();
    ProjectData& p = editor.project();
    p.charCount = 4;
    p.tileCount = 3;
    for (int i = 0; i < 32; ++i) p.charset[i] = static_cast<std::uint8_t>(i * 13);
    std::copy_n(&p.charset[0], 8, &p.charset[24]);  // character 3 repeats character 0
    p.colourData[1] = 9;
    for (int i = 0; i < 48; ++i) p.tileData[i] = static_cast<std::uint8_t>(i / 5 % 4);
    std::copy_n(&p.tileData[0], 16, &p.tileData[32]);  // tile 2 repeats tile 0
    for (int i = 0; i < 60; ++i) {
      p.mapData[i] = static_cast<std::uint8_t>(i % 2);
      p.trigData[i] = static_cast<std::uint8_t>(i);
    }
    editor.commands().wholeDocument.setTrigMap(true);
    editor.document().clearHistory();
    editor.views().redrawAll();
  }

  // The whole document as its project file holds it, and whether the trigger map is on.
  std::vector<std::uint8_t> snapshot() {
    std::vector<std::uint8_t> bytes = encodeProject(editor.project(), true);
    bytes.push_back(editor.trigMapOn());
    return bytes;
  }
  void pointAt(int image, int x, int y) {
    ui.movePointerTo(window, image, {x, y});
    pass();
  }
  void tilePage() {
    ui.switchPage(window, id::kPanel, kTilePage);
    pass();
  }
  std::string file(const char* name, const std::vector<std::uint8_t>& bytes) {
    files::testing::TempDir::write(dir.path(name), bytes);
    return dir.path(name);
  }
};

struct Command {
  const char* label;  // the step's name in the Edit menu
  std::function<void(Undo&)> run;
};

TEST_F(Undo, EveryCommandIsOneStepThatUndoesAndRedoesByteForByte) {
  const Command commands[] = {
      {"Paint Map",
       [](Undo& t) {
         t.editor.state().selectedTile = 2;
         t.pointAt(id::kMapImage, 64 * 3 + 5, 70);
         t.click(id::kMapImage, gui::Click::Left);
       }},
      {"Paint Trigs",
       [](Undo& t) {
         t.ui.setValue(t.window, id::kEditTrigs, 1);
         t.click(id::kEditTrigs);
         t.ui.userSets(t.window, id::kCurrentTrigSpin, 200);
         t.click(id::kCurrentTrigSpin);
         t.pointAt(id::kMapImage, 5, 5);
         t.click(id::kMapImage, gui::Click::Left);
       }},
      {"Stamp Brush",
       [](Undo& t) {
         t.ui.setValue(t.window, id::kEditMap, 1);
         t.click(id::kEditMap);
         t.menu(id::kIncludeTrigsInBrush);
         t.menu(id::kMakeBrush);
         t.pointAt(id::kMapImage, 5, 5);
         t.click(id::kMapImage, gui::Click::Left);
         t.pointAt(id::kMapImage, 64 + 5, 64 + 5);
         t.click(id::kMapImage, gui::Click::Left);
         t.pointAt(id::kMapImage, 64 * 5 + 5, 64 * 3 + 5);
         t.click(id::kMapImage, gui::Click::Left);
       }},
      {"Place Character",
       [](Undo& t) {
         t.tilePage();
         t.editor.state().selectedChar = 3;
         t.pointAt(id::kTileEditorImage, 40, 70);
         t.click(id::kTileEditorImage, gui::Click::Left);
       }},
      {"Paint Pixel",
       [](Undo& t) {
         t.tilePage();
         t.pointAt(id::kCharEditorImage, 16 * 7 + 3, 16 * 6 + 3);
         t.click(id::kCharEditorImage, gui::Click::Left);
       }},
      {"Set Character Colour",
       [](Undo& t) {
         t.tilePage();
         t.pointAt(id::kColourStrip, 16 * 5 + 2, 18);
         t.click(id::kColourStrip, gui::Click::Left);
       }},
      {"Set Shared Colours",
       [](Undo& t) {
         t.tilePage();
         t.ui.userSets(t.window, id::kMulticolour1Spin, 11);
         t.click(id::kMulticolour1Spin);
       }},
      {"Hi-Res Only",
       [](Undo& t) {
         t.ui.userSets(t.window, id::kHiResOnly, 1);
         t.click(id::kHiResOnly);
       }},
      {"Copy Tile",
       [](Undo& t) {
         t.ui.userTypes(t.window, id::kCopyTileTarget, "6");
         t.click(id::kCopyTile);
       }},
      {"Copy Character",
       [](Undo& t) {
         t.editor.state().selectedChar = 1;
         t.ui.userTypes(t.window, id::kCopyCharTarget, "7");
         t.click(id::kCopyChar);
       }},
      {"Add Tile", [](Undo& t) { t.click(id::kTileCountPlus); }},
      {"Add Character", [](Undo& t) { t.click(id::kCharCountPlus); }},
      {"Remove Tile", [](Undo& t) { t.click(id::kTileCountMinus); }},
      {"Remove Character",
       [](Undo& t) {
         t.ui.answerMessage(gui::Answer::Yes);  // tile 0 uses character 3
         t.click(id::kCharCountMinus);
       }},
      {"Set Tile Count",
       [](Undo& t) {
         t.ui.answerInput("9");
         t.click(id::kTileCount);
       }},
      {"Set Character Count",
       [](Undo& t) {
         t.ui.answerInput("2");
         t.ui.answerMessage(gui::Answer::Yes);
         t.ui.answerMessage(gui::Answer::Yes);
         t.click(id::kCharCount);
       }},
      {"Clear Charset", [](Undo& t) { t.ui.answerMessage(gui::Answer::Yes), t.menu(id::kClearCharset); }},
      {"Clear Colour Data", [](Undo& t) { t.ui.answerMessage(gui::Answer::Yes), t.menu(id::kClearColourData); }},
      {"Clear Tile Data", [](Undo& t) { t.ui.answerMessage(gui::Answer::Yes), t.menu(id::kClearTileData); }},
      {"Clear Map Data", [](Undo& t) { t.ui.answerMessage(gui::Answer::Yes), t.menu(id::kClearMapData); }},
      {"Clear Trigmap Data", [](Undo& t) { t.ui.answerMessage(gui::Answer::Yes), t.menu(id::kClearTrigmapData); }},
      {"Load Charset",
       [](Undo& t) {
         t.ui.answerFile(t.file("c.bin", std::vector<std::uint8_t>(20, 0xA5)));
         t.menu(id::kLoadCharset);
       }},
      {"Load Colour Data",
       [](Undo& t) {
         t.ui.answerFile(t.file("k.bin", {7, 7, 7}));
         t.menu(id::kLoadColourData);
       }},
      {"Load Tile Data",
       [](Undo& t) {
         t.ui.answerFile(t.file("t.bin", std::vector<std::uint8_t>(40, 1)));
         t.menu(id::kLoadTileData);
       }},
      {"Load Map Data",
       [](Undo& t) {
         t.ui.answerFile(t.file("m.bin", std::vector<std::uint8_t>(70, 2)));
         t.menu(id::kLoadMapData);
       }},
      {"Load Trigmap Data",
       [](Undo& t) {
         t.ui.answerFile(t.file("g.bin", std::vector<std::uint8_t>(10, 3)));
         t.menu(id::kLoadTrigmapData);
       }},
      {"Import Picture",
       [](Undo& t) {
         gfx::Image picture(64, 32, c64Palette[0]);
         picture.fillRect(8, 8, 8, 8, c64Palette[5]);
         ASSERT_TRUE(gfx::saveBmp24(picture, t.dir.path("art.bmp")));
         t.ui.answerMessage(gui::Answer::Yes);  // the document differs from the one at start-up
         t.ui.answerFile(t.dir.path("art.bmp"));
         t.menu(id::kImportPicture);
       }},
      {"Import Picture",  // a part of a picture
       [](Undo& t) {
         gfx::Image picture(96, 32, c64Palette[0]);
         picture.fillRect(40, 8, 8, 8, c64Palette[5]);
         ASSERT_TRUE(gfx::saveBmp24(picture, t.dir.path("wide.bmp")));
         t.ui.answerMessage(gui::Answer::Yes);
         t.ui.answerInput("32,0,64,32");
         t.ui.answerFile(t.dir.path("wide.bmp"));
         t.menu(id::kImportPicturePart);
       }},
      {"Choose Shared Colours",
       [](Undo& t) {
         // Single-pixel stripes of light colours on blue take hi-res only and background 6.
         gfx::Image picture(16, 8);
         for (int x = 0; x < 16; ++x) picture.fillRect(x, 0, 1, 8, c64Palette[x % 2 == 0 ? 6 : x < 8 ? 9 : 10]);
         ASSERT_TRUE(gfx::saveBmp24(picture, t.dir.path("colours.bmp")));
         t.ui.answerInput("");
         t.ui.answerFile(t.dir.path("colours.bmp"));
         t.ui.answerMessage(gui::Answer::Ok);
         t.menu(id::kChooseColoursForPicture);
         EXPECT_TRUE(t.editor.project().hiResOnly) << t.ui.messages().back();
         EXPECT_EQ(t.editor.project().background, 6);
       }},
      {"Remove Duplicate Characters", [](Undo& t) { t.menu(id::kRemoveDuplicateChars); }},
      {"Remove Duplicate Tiles", [](Undo& t) { t.menu(id::kRemoveDuplicateTiles); }},
      {"Set Map Size",
       [](Undo& t) {
         t.ui.answerInput("12");
         t.ui.answerInput("3");
         t.menu(id::kSetMapSize);
       }},
      {"Stop Trigger Map", [](Undo& t) { t.menu(id::kUseTrigMap); }},
  };
  const std::vector<std::uint8_t> start = snapshot();
  for (const Command& command : commands) {
    SCOPED_TRACE(command.label);
    command.run(*this);
    const std::vector<std::uint8_t> after = snapshot();
    ASSERT_NE(after, start) << "the command changed nothing";
    EXPECT_EQ(ui.window(window).menuItems.at(id::kUndo).text, std::string("Undo ") + command.label);
    // The next paint is a step of its own: undo takes back only the paint.
    const ProjectData& p = editor.project();
    const bool onMap = p.tileCount > 1;  // with one tile left a map paint could change nothing
    if (onMap) {
      ui.switchPage(window, id::kPanel, kMapPage);
      pass();
      ui.userSets(window, id::kUseBrush, 0);
      click(id::kUseBrush);
      ui.userSets(window, id::kEditMap, 1);
      click(id::kEditMap);
      const int cell = editor.state().scrollY * p.mapWidth + editor.state().scrollX;
      editor.state().selectedTile = (p.mapData[cell] + 1) % p.tileCount;
      pointAt(id::kMapImage, 5, 5);
      click(id::kMapImage, gui::Click::Left);
    } else {
      tilePage();
      pointAt(id::kCharEditorImage, 16 * 7 + 3, 16 * 6 + 3);
      click(id::kCharEditorImage, gui::Click::Left);
    }
    ASSERT_NE(snapshot(), after) << "the paint changed nothing";
    EXPECT_EQ(ui.window(window).menuItems.at(id::kUndo).text, onMap ? "Undo Paint Map" : "Undo Paint Pixel");
    menu(id::kUndo);
    ASSERT_EQ(snapshot(), after);
    EXPECT_EQ(ui.window(window).menuItems.at(id::kUndo).text, std::string("Undo ") + command.label);
    menu(id::kUndo);
    EXPECT_EQ(snapshot(), start);
    EXPECT_FALSE(ui.isMenuEnabled(window, id::kUndo)) << "one action is one step";
    EXPECT_EQ(ui.window(window).menuItems.at(id::kRedo).text, std::string("Redo ") + command.label);
    menu(id::kRedo);
    EXPECT_EQ(snapshot(), after);
    menu(id::kUndo);
    ASSERT_EQ(snapshot(), start);
    editor.document().clearHistory();
  }
}

TEST_F(Undo, KeysUndoAndRedoAndTheViewsShowTheRestoredDocument) {
  const auto shown = [&] {
    const auto pixels = editor.views().map().image().pixels();
    return std::vector<gfx::Rgb>(pixels.begin(), pixels.end());
  };
  pointAt(id::kMapImage, 5, 5);
  const auto before = shown();
  editor.state().selectedTile = 1;
  click(id::kMapImage, gui::Click::Left);
  const auto painted = shown();
  ASSERT_NE(painted, before);
  menu(ui.window(window).shortcuts.at(gui::Key::CtrlZ));
  EXPECT_EQ(editor.project().mapCell(0, 0), 0);
  EXPECT_EQ(shown(), before);
  for (gui::Key redoKey : {gui::Key::CtrlShiftZ, gui::Key::CtrlY}) {
    menu(ui.window(window).shortcuts.at(redoKey));
    EXPECT_EQ(editor.project().mapCell(0, 0), 1);
    EXPECT_EQ(shown(), painted);
    menu(id::kUndo);
  }
}

TEST_F(Undo, GoesBackToWhereTheChangeWasMade) {
  editor.project().mapWidth = 30;
  editor.mapEditing().resetMapView();
  ui.setValue(window, id::kMapScrollX, 7);
  pass();
  editor.state().selectedTile = 2;
  pointAt(id::kMapImage, 64 * 2 + 5, 5);
  click(id::kMapImage, gui::Click::Left);
  ASSERT_EQ(editor.project().mapCell(9, 0), 2);
  ui.setValue(window, id::kMapScrollX, 0);
  tilePage();
  menu(id::kUndo);
  EXPECT_EQ(editor.project().mapCell(9, 0), 1);
  EXPECT_EQ(gadget(id::kPanel).value, kMapPage);
  EXPECT_EQ(gadget(id::kMapScrollX).value, 7);
  EXPECT_EQ(editor.state().scrollX, 7);
}

TEST_F(Undo, NewProjectAndLoadProjectStartAFreshHistory) {
  const std::string project = file("p.msk", encodeProject(editor.project(), false));
  pointAt(id::kMapImage, 5, 5);
  editor.state().selectedTile = 2;
  click(id::kMapImage, gui::Click::Left);
  ASSERT_TRUE(ui.isMenuEnabled(window, id::kUndo));
  ui.answerMessage(gui::Answer::Yes);
  ui.answerInput("level");
  menu(id::kNewProject);
  const std::vector<std::uint8_t> fresh = snapshot();
  EXPECT_FALSE(ui.isMenuEnabled(window, id::kUndo));
  menu(id::kUndo);
  EXPECT_EQ(snapshot(), fresh);

  ui.answerFile(project);
  menu(id::kLoadProject);
  EXPECT_FALSE(ui.isMenuEnabled(window, id::kUndo));
  EXPECT_EQ(ui.window(window).menuItems.at(id::kUndo).text, "Undo");
}

TEST_F(Undo, CancelOnNewProjectsNameKeepsTheDocumentAndItsHistory) {
  const std::vector<std::uint8_t> start = snapshot();
  pointAt(id::kMapImage, 5, 5);
  editor.state().selectedTile = 2;
  click(id::kMapImage, gui::Click::Left);
  editor.state().brushCaptured = true;
  const std::vector<std::uint8_t> painted = snapshot();
  ui.answerMessage(gui::Answer::Yes);
  ui.cancelInput();
  menu(id::kNewProject);
  EXPECT_EQ(snapshot(), painted);
  EXPECT_EQ(editor.project().name, "New");
  EXPECT_TRUE(editor.state().brushCaptured);
  ASSERT_TRUE(ui.isMenuEnabled(window, id::kUndo));
  menu(id::kUndo);
  EXPECT_EQ(snapshot(), start);
}

TEST_F(Undo, DraggingPaintsEveryCellOnTheWayAsOneStep) {
  const std::vector<std::uint8_t> start = snapshot();
  editor.state().selectedTile = 2;
  pointAt(id::kMapImage, 5, 5);
  ui.pressLeft();
  click(id::kMapImage, gui::Click::Left);
  // One sample at the far corner: the cells between are filled in, the ones aside untouched.
  pointAt(id::kMapImage, 64 * 9 + 5, 64 * 3 + 5);
  ui.releaseLeft();
  pass();
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 6; ++y) {
      const bool onLine = y == (x * 3 + 4) / 9;  // the line from (0,0) to (9,3), rounded
      EXPECT_EQ(editor.project().mapCell(x, y) == 2, onLine) << x << "," << y;
    }
  EXPECT_EQ(ui.window(window).menuItems.at(id::kUndo).text, "Undo Paint Map");
  menu(id::kUndo);
  EXPECT_EQ(snapshot(), start);
  EXPECT_FALSE(ui.isMenuEnabled(window, id::kUndo));
}

TEST_F(Undo, DraggingPaintsCharacterPixelsAndStampsTheBrushAtEachCell) {
  tilePage();
  editor.state().selectedChar = 2;
  ProjectData& p = editor.project();
  std::fill_n(&p.charset[16], 8, 0);
  editor.views().redrawAll();
  pointAt(id::kCharEditorImage, 1, 1);
  ui.pressLeft();
  click(id::kCharEditorImage, gui::Click::Left);
  pointAt(id::kCharEditorImage, 16 * 7 + 1, 16 * 7 + 1);
  ui.releaseLeft();
  pass();
  for (int row = 0; row < 8; ++row) EXPECT_EQ(p.charset[16 + row], 0x80 >> row) << "the diagonal, no gaps";

  ui.switchPage(window, id::kPanel, kMapPage);
  pass();
  menu(id::kMakeBrush);
  pointAt(id::kMapImage, 5, 5);
  click(id::kMapImage, gui::Click::Left);
  click(id::kMapImage, gui::Click::Left);  // a 1 x 1 brush of tile 0
  std::fill_n(&p.mapData[0], 60, 1);
  pointAt(id::kMapImage, 5, 64 + 5);
  ui.pressLeft();
  click(id::kMapImage, gui::Click::Left);
  pointAt(id::kMapImage, 64 * 3 + 5, 64 + 5);
  ui.releaseLeft();
  pass();
  for (int x = 0; x < 5; ++x) EXPECT_EQ(p.mapCell(x, 1), x < 4 ? 0 : 1) << x;
  EXPECT_EQ(ui.window(window).menuItems.at(id::kUndo).text, "Undo Stamp Brush");
}

TEST_F(Undo, TitleNamesTheProjectAndMarksUnsavedChanges) {
  const std::string caption = "Mosaiker: A C64-Oriented 4x4 Tile Map Editor by Odran / Vintrix - New";
  EXPECT_EQ(ui.window(window).spec.title, caption);
  pointAt(id::kMapImage, 5, 5);
  editor.state().selectedTile = 2;
  click(id::kMapImage, gui::Click::Left);
  EXPECT_EQ(ui.window(window).spec.title, caption + " *");
  ui.answerFile(dir.path("saved.msk"));
  menu(id::kSaveProject);
  EXPECT_EQ(ui.window(window).spec.title, caption);
  menu(id::kUndo);
  EXPECT_EQ(ui.window(window).spec.title, caption + " *") << "the saved file holds the painted cell";
  menu(id::kRedo);
  EXPECT_EQ(ui.window(window).spec.title, caption);
  // A component file is no project: saving it leaves the marker.
  menu(id::kUndo);
  ui.answerFile(dir.path("map.bin"));
  menu(id::kSaveMapData);
  EXPECT_EQ(ui.window(window).spec.title, caption + " *");
}

TEST_F(Undo, AProjectNamedAtStartOpensAsLoadProjectWould) {
  ProjectData& p = editor.project();
  p.mapCell(4, 4) = 1;
  const std::string project = file("castle.one.msk", encodeProject(p, true));
  gui::FakeToolkit otherUi;
  Editor other(otherUi);
  ASSERT_TRUE(other.start());
  other.commands().files.openProjectFile(project);
  EXPECT_EQ(other.project().name, "castle");
  EXPECT_EQ(encodeProject(other.project(), true), encodeProject(p, true));
  EXPECT_TRUE(other.trigMapOn());
  EXPECT_EQ(otherUi.window(other.window()).spec.title,
            "Mosaiker: A C64-Oriented 4x4 Tile Map Editor by Odran / Vintrix - castle");

  gui::FakeToolkit badUi;
  Editor bad(badUi);
  ASSERT_TRUE(bad.start());
  const auto startup = encodeProject(bad.project(), false);
  bad.commands().files.openProjectFile(file("broken.msk", {1, 2, 3}));
  EXPECT_EQ(badUi.messages(), std::vector<std::string>{"ERROR: Project file is not in the correct format"});
  EXPECT_EQ(encodeProject(bad.project(), false), startup);
  EXPECT_EQ(bad.project().name, "New");
}

}  // namespace
}  // namespace editor
