// The map edits' keys in a real Qt window, headless: Ctrl+Shift and the arrows at the cell under
// the pointer, Alt and the arrows for the whole map.
#include <QCursor>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "editor/ui/ids.h"
#include "editor/ui/testing/qt_editor.h"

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

}  // namespace
}  // namespace editor
