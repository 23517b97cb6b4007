#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/data/project_file.h"
#include "editor/commands/command_ids.h"
#include "editor/ui/testing/editor_fixture.h"
#include "platform/files/testing/temp_dir.h"

namespace editor::testing {

class UndoFixture;

// A command of the undo table: the step's name in the Edit menu, and what the user does.
struct UndoCommand {
  const char* label;
  std::function<void(UndoFixture&)> run;
};

// A document with something in every part, the trigger map on, and an empty history.
class UndoFixture : public EditorFixture {
 public:
  // The command table drives the editor through these.
  using EditorFixture::click;
  using EditorFixture::editor;
  using EditorFixture::menu;
  using EditorFixture::pass;
  using EditorFixture::ui;
  using EditorFixture::window;
  files::testing::TempDir dir{"mosaiker_undo"};

  void SetUp() override {
    EditorFixture::SetUp();
    ProjectData& p = editor.project();
    p.charCount = 5;  // no tile uses character 4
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
    editor.runCommand(id::kUseTrigMap);
    editor.document().clearHistory();
    editor.views().redrawAll();
  }

  // The same document with tiles of width x height cells and its colours from `source`: tile 2
  // still repeats tile 0, colours and all, and every cell of the tiles and of the map has a
  // colour of its own.
  void useModel(int width, int height, AttributeSource source) {
    ProjectData& p = editor.project();
    p.tileWidth = static_cast<std::uint8_t>(width);
    p.tileHeight = static_cast<std::uint8_t>(height);
    p.attributeSource = source;
    const int cells = p.tileCells();
    for (int i = 0; i < 2 * cells; ++i) {
      p.tileData[i] = static_cast<std::uint8_t>(i / 5 % 4);
      p.tileColours[i] = static_cast<std::uint8_t>(i * 7 % 16);
    }
    std::copy_n(&p.tileData[0], cells, &p.tileData[2 * cells]);
    std::copy_n(&p.tileColours[0], cells, &p.tileColours[2 * cells]);
    for (int i = 0; i < 60 * cells; ++i) p.screenColours[i] = static_cast<std::uint8_t>((i * 3 + i / cells) % 16);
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
  // A menu item that works on the selected character, run on character c.
  void onChar(int c, int menuId) {
    editor.state().selectedChar = c;
    menu(menuId);
  }
  // Cells (1, 0) to (3, 2) with the "Select Area" tool, which is then unticked again.
  void selectArea() {
    menu(id::kSelectArea);
    pointAt(id::kMapImage, 64 + 5, 5);
    ui.pressLeft();
    click(id::kMapImage, gui::Click::Left);
    pointAt(id::kMapImage, 64 * 3 + 5, 64 * 2 + 5);
    ui.releaseLeft();
    pass();
    menu(id::kSelectArea);
  }
  void tilePage() {
    ui.switchPage(window, id::kPanel, kTilePage);
    pass();
  }
  // Page "Map Editor" with the pointer on map view cell (column, row).
  void pointAtMapCell(int column, int row) {
    ui.switchPage(window, id::kPanel, kMapPage);
    pointAt(id::kMapImage, 64 * column + 5, 64 * row + 5);
  }
  std::string file(const char* name, const std::vector<std::uint8_t>& bytes) {
    files::testing::TempDir::write(dir.path(name), bytes);
    return dir.path(name);
  }

  // Each command is one step named after it, which undo and redo take back and bring again byte
  // for byte; the paint after it is a step of its own.
  void expectOneStepEach(std::span<const UndoCommand> commands) {
    const std::vector<std::uint8_t> start = snapshot();
    for (const UndoCommand& command : commands) {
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
};

}  // namespace editor::testing
