// The map's selection in a real Qt window, headless: R, a drag with the mouse, Ctrl+C, Ctrl+V
// and Esc as a user does them.
#include <QCursor>
#include <QTest>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>

#include "editor/ui/ids.h"
#include "editor/ui/testing/qt_editor.h"

namespace editor {
namespace {

TEST(EditorOnQt, SelectionDragCopyAndPasteWithTheMouseAndKeys) {
  testing::QtEditor app;
  gui::QtToolkit& qt = app.qt;
  Editor& editor = app.editor;
  ASSERT_TRUE(app.startActive());
  QWidget* window = app.mainWindow();
  QWidget* map = app.gadget(id::kMapImage);
  ProjectData& p = editor.project();
  p.tileCount = 100;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) p.mapCell(x, y) = static_cast<std::uint8_t>(10 * y + x);
  editor.views().redrawAll();
  const auto atCell = &testing::QtEditor::inMapCell;
  const auto settleUntil = [&](const std::function<bool()>& done) { return app.settleUntil(done); };
  const auto pointAt = [&](int column, int row) {
    QCursor::setPos(map->mapToGlobal(atCell(column, row)));
    editor.loopPass();  // every pass reads the pointer
  };

  QTest::keyClick(window, Qt::Key_R);
  ASSERT_TRUE(settleUntil([&] { return editor.state().tool == Tool::Select; }));

  // Pressed on (1, 1), dragged to (3, 2), let go: three by two cells.
  pointAt(1, 1);
  QTest::mousePress(map, Qt::LeftButton, {}, atCell(1, 1));
  ASSERT_TRUE(settleUntil([&] { return editor.state().selectedArea == MapArea{1, 1, 1, 1}; }));
  QCursor::setPos(map->mapToGlobal(atCell(3, 2)));
  EXPECT_TRUE(settleUntil([&] { return editor.state().selectedArea == MapArea{1, 1, 3, 2}; }));
  QTest::mouseRelease(map, Qt::LeftButton, {}, atCell(3, 2));
  pointAt(6, 4);
  EXPECT_EQ(editor.state().selectedArea, (MapArea{1, 1, 3, 2})) << "the drag ended with the button";
  EXPECT_EQ(p.mapCell(1, 1), 11) << "selecting paints nothing";

  QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
  const std::string copied = "mosaiker cells 3x2\n11,12,13\n21,22,23\ntrigs\n0,0,0\n0,0,0\n";
  EXPECT_TRUE(settleUntil([&] { return qt.clipboardText() == copied; })) << qt.clipboardText();

  // Pasted, the cells are the brush: a click on (6, 4) stamps them there, as far as the map goes.
  QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(settleUntil([&] { return editor.state().brushState == BrushState::Stamping; }));
  EXPECT_EQ(editor.state().tool, Tool::Paint);
  QTest::mouseClick(map, Qt::LeftButton, {}, atCell(6, 4));
  EXPECT_TRUE(settleUntil([&] { return p.mapCell(6, 4) == 11 && p.mapCell(8, 5) == 23; }));

  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(settleUntil([&] { return !editor.state().selectedArea; }));
}

}  // namespace
}  // namespace editor
