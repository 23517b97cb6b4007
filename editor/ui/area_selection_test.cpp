#include <string>

#include <gtest/gtest.h>

#include "editor/commands/command_ids.h"
#include "editor/ui/testing/editor_fixture.h"

namespace editor {
namespace {

constexpr gfx::Rgb kBlack = gfx::rgb(0, 0, 0);
constexpr gfx::Rgb kWhite = gfx::rgb(255, 255, 255);

class AreaSelectionTest : public testing::EditorFixture {
 protected:
  // A 40 x 20 map whose cell (x, y) holds tile 10y + x % 10 and trigger byte 100 + x; every
  // character shows the blue background, so the frame's black and white stand out.
  void SetUp() override {
    EditorFixture::SetUp();
    auto& p = editor.project();
    p.mapWidth = 40;
    p.mapHeight = 20;
    p.tileCount = 200;
    p.background = 6;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 40; ++x) {
        p.mapCell(x, y) = static_cast<std::uint8_t>(10 * y + x % 10);
        p.trigCell(x, y) = static_cast<std::uint8_t>(100 + x);
      }
    editor.mapEditing().resetMapView();
    editor.views().redrawAll();
  }
  void key(const char* keys) {
    ui.pressKey(window, keys);
    pass();
  }
  void pointAtCell(int column, int row) { pointAtMap(64 * column + 20, 64 * row + 30); }
  // Holds the left button from one view cell to another.
  void drag(gui::Point from, gui::Point to) {
    pointAtCell(from.x, from.y);
    ui.pressLeft();
    click(id::kMapImage, gui::Click::Left);
    pointAtCell(to.x, to.y);
    ui.releaseLeft();
    pass();
  }
  std::optional<MapArea> selected() { return editor.state().selectedArea; }
  gfx::Rgb viewPixel(int x, int y) const { return gadget(id::kMapImage).image->pixel(x, y); }
  bool enabled(int item) const { return ui.isMenuEnabled(window, item); }
  std::string undoText() const { return ui.window(window).menuItems.at(id::kUndo).text; }
};

TEST_F(AreaSelectionTest, ADragSpansARectangleFramedOverTheMapThatFollowsScrolling) {
  key("R");
  ASSERT_EQ(editor.state().tool, Tool::Select);
  EXPECT_TRUE(ui.isMenuChecked(window, id::kSelectArea));

  drag({4, 3}, {2, 1});
  EXPECT_EQ(selected(), (MapArea{2, 1, 3, 3})) << "dragged up and left";
  EXPECT_EQ(editor.project().mapCell(4, 3), 34) << "selecting paints nothing";
  EXPECT_FALSE(enabled(id::kUndo));

  // The frame: dashes of four black and four white pixels, two pixels thick, inside the cells.
  EXPECT_EQ(viewPixel(128, 64), kBlack);
  EXPECT_EQ(viewPixel(132, 65), kWhite);
  EXPECT_EQ(viewPixel(129, 96), kBlack);
  EXPECT_EQ(viewPixel(129, 100), kWhite);
  EXPECT_EQ(viewPixel(319, 252), kWhite) << "bottom right corner";
  EXPECT_EQ(viewPixel(312, 255), kBlack);
  EXPECT_EQ(viewPixel(130, 100), gfx::rgb(49, 41, 123)) << "inside the frame the tiles show";
  EXPECT_EQ(viewPixel(321, 100), gfx::rgb(49, 41, 123)) << "right of it too";

  menu(id::kScrollRight);
  EXPECT_EQ(viewPixel(64, 64), kBlack) << "the frame moved with the map";
  EXPECT_EQ(viewPixel(255, 96), kBlack);
  EXPECT_EQ(viewPixel(319, 100), gfx::rgb(49, 41, 123)) << "a tile where the frame's right edge was";

  // A click without moving selects the one cell, at the scroll position.
  pointAtCell(7, 4);
  click(id::kMapImage, gui::Click::Left);
  EXPECT_EQ(selected(), (MapArea{8, 4, 1, 1}));

  // Cells beyond the map's edge cannot be selected.
  auto& p = editor.project();
  p.mapWidth = 3;
  p.mapHeight = 2;
  editor.mapEditing().resetMapView();
  drag({1, 0}, {6, 4});
  EXPECT_EQ(selected(), (MapArea{1, 0, 2, 2}));
  drag({5, 0}, {6, 4});
  EXPECT_EQ(selected(), std::nullopt);

  // The brush's commands take the tool back to painting.
  menu(id::kMakeBrush);
  EXPECT_EQ(editor.state().tool, Tool::Paint);
  EXPECT_FALSE(ui.isMenuChecked(window, id::kSelectArea));
}

TEST_F(AreaSelectionTest, EscDropsTheSelectionAndItemsThatNeedOneAreDisabledWithoutIt) {
  for (int item : {id::kCut, id::kCopy, id::kDelete, id::kDropSelection}) EXPECT_FALSE(enabled(item)) << item;
  EXPECT_TRUE(enabled(id::kPaste));
  menu(id::kSelectArea);
  drag({1, 1}, {2, 2});
  for (int item : {id::kCut, id::kCopy, id::kDelete, id::kDropSelection}) EXPECT_TRUE(enabled(item)) << item;

  // On the tile page the map's selection is out of sight: its keys do nothing there.
  ui.switchPage(window, id::kPanel, kTilePage);
  pass();
  for (int item : {id::kCut, id::kCopy, id::kDelete, id::kPaste}) EXPECT_FALSE(enabled(item)) << item;
  key("Delete");
  key("Ctrl+X");
  EXPECT_EQ(editor.project().mapCell(1, 1), 11);
  EXPECT_FALSE(enabled(id::kUndo));
  ui.switchPage(window, id::kPanel, kMapPage);
  pass();
  EXPECT_TRUE(enabled(id::kCut));

  key("Esc");
  EXPECT_EQ(selected(), std::nullopt);
  EXPECT_EQ(viewPixel(64, 100), gfx::rgb(80, 80, 80)) << "the frame is gone";
  for (int item : {id::kCut, id::kCopy, id::kDelete, id::kDropSelection}) EXPECT_FALSE(enabled(item)) << item;
  key("Delete");
  key("Ctrl+C");
  EXPECT_EQ(editor.project().mapCell(1, 1), 11);
  EXPECT_FALSE(enabled(id::kUndo));
  EXPECT_EQ(ui.clipboardText(), "") << "nothing was copied";

  // While trigger bytes are edited there is no brush to paste into.
  editor.runCommand(id::kUseTrigMap);
  ui.setValue(window, id::kEditTrigs, 1);
  click(id::kEditTrigs);
  EXPECT_FALSE(enabled(id::kPaste));
}

TEST_F(AreaSelectionTest, CutAndDeleteFillWithZerosAndTakeTriggerBytesOnlyWhileTheTriggerMapIsOn) {
  auto& p = editor.project();
  menu(id::kSelectArea);
  drag({1, 1}, {2, 2});
  key("Ctrl+X");
  EXPECT_EQ(undoText(), "Undo Cut");
  EXPECT_EQ(ui.clipboardText(), "mosaiker cells 2x2\n11,12\n21,22\ntrigs\n101,102\n101,102\n");
  for (const gui::Point cell : {gui::Point{1, 1}, {2, 1}, {1, 2}, {2, 2}}) {
    EXPECT_EQ(p.mapCell(cell.x, cell.y), 0);
    EXPECT_EQ(p.trigCell(cell.x, cell.y), 100 + cell.x) << "the trigger map is off";
  }
  EXPECT_EQ(p.mapCell(3, 1), 13);

  editor.runCommand(id::kUseTrigMap);
  drag({3, 3}, {3, 4});
  key("Delete");
  EXPECT_EQ(undoText(), "Undo Delete");
  EXPECT_EQ(p.mapCell(3, 3), 0);
  EXPECT_EQ(p.trigCell(3, 4), 0);
  EXPECT_EQ(p.trigCell(4, 4), 104);
  EXPECT_EQ(ui.clipboardText(), "mosaiker cells 2x2\n11,12\n21,22\ntrigs\n101,102\n101,102\n") << "Delete copies nothing";
}

TEST_F(AreaSelectionTest, PastedCellsBecomeTheBrushInAnyDocumentAndFromAnyWindow) {
  menu(id::kSelectArea);
  drag({2, 1}, {3, 2});
  key("Ctrl+C");
  ui.answerInput("Next");
  menu(id::kNewProject);
  ASSERT_EQ(editor.project().mapWidth, 10);
  EXPECT_EQ(selected(), std::nullopt) << "a new document has nothing selected";
  EXPECT_FALSE(editor.state().brushCaptured);

  // Text that another program put on the clipboard: the cells this editor copied.
  ui.setClipboardText("a shopping list");
  key("Ctrl+V");
  EXPECT_EQ(editor.state().brushState, BrushState::Stamping);
  EXPECT_EQ(gadget(id::kUseBrush).value, 1);
  EXPECT_TRUE(gadget(id::kUseBrush).enabled);
  EXPECT_EQ(editor.state().tool, Tool::Paint) << "Paste leaves the tool for the brush";
  EXPECT_FALSE(ui.isMenuChecked(window, id::kSelectArea));
  pointAtCell(8, 4);
  click(id::kMapImage, gui::Click::Left);
  auto& p = editor.project();
  EXPECT_EQ(p.mapCell(8, 4), 12);
  EXPECT_EQ(p.mapCell(9, 5), 23);
  EXPECT_EQ(p.mapCell(7, 4), 0);
  EXPECT_EQ(undoText(), "Undo Stamp Brush");

  // Cells from another window come as text, and win over this editor's own.
  ui.setClipboardText("mosaiker cells 1x2\r\n7\r\n8\r\n");
  key("Ctrl+V");
  pointAtCell(0, 0);
  click(id::kMapImage, gui::Click::Left);
  EXPECT_EQ(p.mapCell(0, 0), 7);
  EXPECT_EQ(p.mapCell(0, 1), 8);
  EXPECT_EQ(p.mapCell(1, 0), 0) << "one column wide";

  // Broken cells are refused with what is wrong; the brush stays.
  ui.setClipboardText("mosaiker cells 2x2\n1,2\n");
  key("Ctrl+V");
  ASSERT_FALSE(ui.messages().empty());
  EXPECT_EQ(ui.messages().back(), "Cannot paste the clipboard's cells: line 3 does not fit a block of 2 x 2.");
  pointAtCell(5, 0);
  click(id::kMapImage, gui::Click::Left);
  EXPECT_EQ(p.mapCell(5, 0), 7);
  EXPECT_EQ(p.mapCell(5, 1), 8);
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

// The tools are one choice, and with the selection tool a Shift+click selects instead of filling.
TEST_F(AreaSelectionTest, TheToolsAreOneChoiceAndShiftSelectsWithTheSelectionTool) {
  const auto ticked = [&] {
    return std::pair{ui.isMenuChecked(window, id::kFloodFill), ui.isMenuChecked(window, id::kSelectArea)};
  };
  key("F");
  EXPECT_EQ(ticked(), std::pair(true, false));
  key("R");
  EXPECT_EQ(ticked(), std::pair(false, true));
  EXPECT_EQ(editor.state().tool, Tool::Select);
  key("F");
  EXPECT_EQ(ticked(), std::pair(true, false));
  key("F");
  EXPECT_EQ(ticked(), std::pair(false, false));
  EXPECT_EQ(editor.state().tool, Tool::Paint);

  key("R");
  editor.state().selectedTile = 7;
  pointAtCell(1, 1);
  ui.click(window, id::kMapImage, gui::Click::Left, /*shift*/ true);
  pass();
  EXPECT_EQ(selected(), (MapArea{1, 1, 1, 1}));
  EXPECT_EQ(editor.project().mapCell(1, 1), 11) << "nothing filled";
}

// A selection never reaches past the map: after the map shrinks (here by undoing a larger size)
// only its part on the map stays, and a selection wholly off the map goes.
TEST_F(AreaSelectionTest, TheSelectionKeepsToTheMapWhenItsSizeChanges) {
  key("R");
  drag({7, 1}, {9, 3});
  ASSERT_EQ(selected(), (MapArea{7, 1, 3, 3}));
  {
    const Edit step(editor.document(), "Set Map Size", {});
    editor.document().setMapSize(8, 20);
  }
  EXPECT_EQ(selected(), (MapArea{7, 1, 1, 3}));
  {
    const Edit step(editor.document(), "Set Map Size", {});
    editor.document().setMapSize(5, 20);
  }
  EXPECT_EQ(selected(), std::nullopt);
  pass();
  EXPECT_FALSE(enabled(id::kCopy));
}

}  // namespace
}  // namespace editor
