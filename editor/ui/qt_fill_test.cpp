// The fill tool in a real Qt window, headless: Shift+click fills at once, F ticks the tool.
#include <QCursor>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "editor/ui/flood_filler.h"
#include "editor/ui/ids.h"
#include "editor/ui/testing/qt_editor.h"

namespace editor {
namespace {

// Tile 1 stands as a wall down column 3 of the 10 by 6 map, so each fill should cover just one
// side: Shift+click takes the left, then a plain click with the tool ticked takes the right. The
// count of tile 2 tells how far they got.
TEST(EditorOnQt, ShiftClickFillsAndTheFKeyTicksTheFillTool) {
  testing::QtEditor app;
  gui::QtToolkit& qt = app.qt;
  Editor& editor = app.editor;
  ASSERT_TRUE(app.startActive());
  QWidget* window = app.mainWindow();
  QWidget* map = app.gadget(id::kMapImage);
  ProjectData& p = editor.project();
  p.tileCount = 3;
  for (int y = 0; y < p.mapHeight; ++y) p.mapCell(3, y) = 1;  // a wall down column 3
  // The cells above were written straight into the project, not through an edit, so the views have
  // to be redrawn by hand.
  editor.views().redrawAll();
  editor.state().selectedTile = 2;
  const auto atCell = &testing::QtEditor::inMapCell;
  const auto holding = [&](int tile) { return static_cast<int>(std::count(p.mapData.begin(), p.mapData.begin() + 60, tile)); };

  QCursor::setPos(map->mapToGlobal(atCell(1, 4)));
  ASSERT_TRUE(app.settleUntil([&] { return editor.views().map().hoveredMapCell() == gui::Point{1, 4}; }));
  QTest::mouseClick(map, Qt::LeftButton, Qt::ShiftModifier, atCell(1, 4));
  // Columns 0 to 2 over six rows make 18 cells.
  EXPECT_TRUE(app.settleUntil([&] { return holding(2) == 3 * 6; })) << holding(2);
  EXPECT_EQ(p.mapCell(5, 0), 0) << "the wall stops the fill";

  QTest::keyClick(window, Qt::Key_F);
  EXPECT_TRUE(app.settleUntil([&] { return qt.isMenuChecked(editor.window(), id::kFloodFill); }));
  EXPECT_EQ(editor.state().tool, Tool::Fill);
  QCursor::setPos(map->mapToGlobal(atCell(7, 2)));
  ASSERT_TRUE(app.settleUntil([&] { return editor.views().map().hoveredMapCell() == gui::Point{7, 2}; }));
  QTest::mouseClick(map, Qt::LeftButton, {}, atCell(7, 2));
  // The right side adds 6 x 6 = 36 cells to the 18; the wall's 6 cells keep tile 1.
  EXPECT_TRUE(app.settleUntil([&] { return holding(2) == 60 - 6; })) << "a plain click fills while the tool is ticked";

  QTest::keyClick(window, Qt::Key_F);
  EXPECT_TRUE(app.settleUntil([&] { return !qt.isMenuChecked(editor.window(), id::kFloodFill); }));
  EXPECT_EQ(editor.state().tool, Tool::Paint);
}

}  // namespace
}  // namespace editor
