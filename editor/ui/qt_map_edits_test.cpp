// The map edits in a real Qt window, headless: Ctrl+Shift and the arrows at the cell under the
// pointer, Alt and the arrows for the whole map, and the menu's items where the pointer rested.
#include <QCursor>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "editor/ui/ids.h"
#include "editor/ui/testing/qt_editor.h"
#include "platform/gui/testing/qt_menus.h"

namespace editor {
namespace {

TEST(EditorOnQt, MapEditKeysActAtThePointerAndOnTheWholeMap) {
  testing::QtEditor app;
  Editor& editor = app.editor;
  ASSERT_TRUE(app.startActive());
  QWidget* window = app.mainWindow();
  QWidget* map = app.gadget(id::kMapImage);
  ProjectData& p = editor.project();
  for (int i = 0; i < 60; ++i) p.mapData[i] = static_cast<std::uint8_t>(i);
  const auto settleUntil = [&](const std::function<bool()>& done) { return app.settleUntil(done); };

  // The pointer on view cell (3, 2): the hover frame has to follow it before the key.
  QCursor::setPos(map->mapToGlobal(testing::QtEditor::inMapCell(3, 2)));
  ASSERT_TRUE(settleUntil([&] { return editor.views().map().hoveredMapCell() == gui::Point{3, 2}; }));
  QTest::keyClick(window, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(settleUntil([&] { return p.mapHeight == 7; }));
  EXPECT_EQ(p.mapCell(3, 2), 0);
  EXPECT_EQ(p.mapCell(3, 3), 23);
  QTest::keyClick(window, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(settleUntil([&] { return p.mapWidth == 9; }));
  EXPECT_EQ(p.mapCell(3, 0), 4);

  // Alt+Left moves every cell one to the left; the first column comes back at the right.
  QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
  ASSERT_TRUE(settleUntil([&] { return p.mapCell(0, 0) == 1; }));
  EXPECT_EQ(p.mapCell(8, 0), 0);
  QTest::keyClick(window, Qt::Key_Up, Qt::AltModifier);
  EXPECT_TRUE(settleUntil([&] { return p.mapCell(0, 0) == 11; }));
}

// Chosen from the menu with the mouse, Delete Row takes the row the pointer rested on before it
// went to the menu, not the row under the menu item, which lies over the map.
TEST(EditorOnQt, DeleteRowFromTheMenuTakesTheRowThePointerRestedOn) {
  testing::QtEditor app;
  Editor& editor = app.editor;
  ASSERT_TRUE(app.startActive());
  QWidget* map = app.gadget(id::kMapImage);
  ProjectData& p = editor.project();
  for (int i = 0; i < 60; ++i) p.mapData[i] = static_cast<std::uint8_t>(i);
  const auto settleUntil = [&](const std::function<bool()>& done) { return app.settleUntil(done); };

  QCursor::setPos(map->mapToGlobal(testing::QtEditor::inMapCell(7, 4)));
  ASSERT_TRUE(settleUntil([&] { return editor.views().map().restingMapCell() == gui::Point{7, 4}; }));
  QAction* item = app.qt.menuAction(editor.window(), id::kDeleteMapRow);
  QMenu* menu = gui::testing::openMenuHolding(app.qt, editor.window(), id::kDeleteMapRow);
  ASSERT_NE(menu, nullptr);

  // The pointer on the item: the loop sees it over a map cell of another row.
  const QPoint onItem = menu->actionGeometry(item).center();
  QCursor::setPos(menu->mapToGlobal(onItem));
  const QPoint overMap = map->mapFromGlobal(menu->mapToGlobal(onItem)) - QPoint(2, 2);
  const gui::Point under{overMap.x() / 64, overMap.y() / 64};
  ASSERT_TRUE(map->rect().contains(overMap) && under.y != 4) << "the item lies over row " << under.y;
  ASSERT_TRUE(settleUntil([&] { return editor.views().map().hoveredMapCell() == under; }));
  QTest::mouseClick(menu, Qt::LeftButton, {}, onItem);
  ASSERT_TRUE(settleUntil([&] { return p.mapHeight == 5; }));
  EXPECT_EQ(p.mapCell(0, 4), 50) << "row 4 went";
  EXPECT_EQ(p.mapCell(0, under.y), 10 * under.y) << "the row under the menu item stayed";
}

}  // namespace
}  // namespace editor
