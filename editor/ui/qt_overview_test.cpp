// The "Map Overview" window on the real Qt toolkit, headless: Ctrl+M opens it, a click and a
// drag in it scroll the map view, its close box closes it.
#include <QCursor>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "editor/ui/ids.h"
#include "editor/ui/overview_window.h"
#include "editor/ui/testing/qt_editor.h"

namespace editor {
namespace {

TEST(EditorOnQt, CtrlMOpensTheOverviewAndAClickOrADragThereScrollsTheMapView) {
  testing::QtEditor app;
  gui::QtToolkit& qt = app.qt;
  Editor& editor = app.editor;
  ASSERT_TRUE(app.startActive());
  editor.project().mapWidth = 100;  // 400 x 240 characters: one pixel each
  editor.project().mapHeight = 60;
  editor.mapEditing().resetMapView();
  QWidget* window = app.mainWindow();

  QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
  ASSERT_TRUE(app.settleUntil([&] { return editor.overview().isOpen(); }));
  EXPECT_TRUE(qt.isMenuChecked(editor.window(), id::kMapOverview));
  QWidget* overview = qt.windowWidget(editor.overview().window());
  EXPECT_EQ(overview->windowTitle().toStdString(), "Map Overview");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(overview));

  // Map cell (50, 30) is at pixel (200..203, 120..123) of the picture, inside its border.
  QWidget* picture = qt.gadgetWidget(editor.overview().window(), id::kOverviewImage);
  const QPoint cell(2 + 202, 2 + 121);
  QCursor::setPos(picture->mapToGlobal(cell));
  QTest::mouseClick(picture, Qt::LeftButton, {}, cell);
  EXPECT_TRUE(app.settleUntil([&] { return editor.state().scrollX == 45 && editor.state().scrollY == 27; }));
  EXPECT_EQ(qt.value(editor.window(), id::kMapScrollX), 45);
  EXPECT_EQ(qt.text(editor.window(), id::kMapCoords), "Map coords:45,27");

  // A drag from there to cell (20, 10) takes the map view along.
  QTest::mousePress(picture, Qt::LeftButton, {}, cell);
  const QPoint other(2 + 82, 2 + 41);
  QCursor::setPos(picture->mapToGlobal(other));
  EXPECT_TRUE(app.settleUntil([&] { return editor.state().scrollX == 15 && editor.state().scrollY == 7; }));
  QTest::mouseRelease(picture, Qt::LeftButton, {}, other);

  // The close box closes it and unticks its menu item.
  overview->close();
  EXPECT_TRUE(app.settleUntil([&] { return !editor.overview().isOpen(); }));
  EXPECT_FALSE(qt.isMenuChecked(editor.window(), id::kMapOverview));
}

}  // namespace
}  // namespace editor
