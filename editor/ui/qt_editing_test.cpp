// The editor in a real Qt window, headless: painting, a drag, Ctrl+Z, Ctrl+S and Ctrl+Shift+S as
// a user does.
#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QTest>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>

#include "editor/data/project_file.h"
#include "editor/ui/ids.h"
#include "editor/ui/testing/qt_editor.h"
#include "platform/files/testing/temp_dir.h"
#include "platform/gui/testing/qt_waiting.h"

namespace editor {
namespace {

TEST(EditorOnQt, PaintDragUndoAndSaveInTheRealWindow) {
  files::testing::TempDir dir{"mosaiker_qt_editing"};
  testing::QtEditor app;
  Editor& editor = app.editor;
  ASSERT_TRUE(app.startActive());
  QWidget* window = app.mainWindow();
  QWidget* map = app.gadget(id::kMapImage);
  editor.project().tileCount = 2;
  const auto atCell = &testing::QtEditor::inMapCell;
  const auto settleUntil = [&](const std::function<bool()>& done) { return app.settleUntil(done); };
  const auto cell = [&](int column, int row) { return editor.project().mapCell(column, row); };

  // A click paints the cell under the pointer.
  editor.state().selectedTile = 1;
  QCursor::setPos(map->mapToGlobal(atCell(1, 1)));
  QTest::mouseClick(map, Qt::LeftButton, {}, atCell(1, 1));
  EXPECT_TRUE(settleUntil([&] { return cell(1, 1) == 1; }));

  // A drag from (0, 3) to (6, 3) with one sample at its end paints the whole row between.
  QCursor::setPos(map->mapToGlobal(atCell(0, 3)));
  QTest::mousePress(map, Qt::LeftButton, {}, atCell(0, 3));
  ASSERT_TRUE(settleUntil([&] { return cell(0, 3) == 1; }));
  QCursor::setPos(map->mapToGlobal(atCell(6, 3)));
  ASSERT_TRUE(settleUntil([&] { return cell(6, 3) == 1; }));
  QTest::mouseRelease(map, Qt::LeftButton, {}, atCell(6, 3));
  editor.loopPass();  // every pass looks at the button: this one ends the stroke
  for (int x = 0; x <= 6; ++x) EXPECT_EQ(cell(x, 3), 1) << x;

  // Ctrl+Z takes the whole drag back.
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(settleUntil([&] { return cell(6, 3) == 0; }));
  for (int x = 0; x <= 6; ++x) EXPECT_EQ(cell(x, 3), 0) << x;
  EXPECT_EQ(cell(1, 1), 1);
  // Both redo keys bring it back.
  for (const auto modifiers : {Qt::ControlModifier | Qt::ShiftModifier, Qt::KeyboardModifiers(Qt::ControlModifier)}) {
    QTest::keyClick(window, modifiers & Qt::ShiftModifier ? Qt::Key_Z : Qt::Key_Y, modifiers);
    EXPECT_TRUE(settleUntil([&] { return cell(6, 3) == 1; }));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(settleUntil([&] { return cell(6, 3) == 0; }));
  }

  // Ctrl+S saves what is shown; the title loses its marker.
  EXPECT_TRUE(window->windowTitle().endsWith(" *"));
  const std::string path = dir.path("saved.msk");
  gui::testing::NextDialog saveAs([&](QWidget* dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) files->selectFile(QString::fromStdString(path));
    else ADD_FAILURE() << "not a file dialog";
    QMetaObject::invokeMethod(dialog, "accept");
  });
  QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(settleUntil([&] { return saveAs.answered() && !window->windowTitle().endsWith(" *"); }));
  EXPECT_EQ(files::testing::TempDir::read(path), encodeProject(editor.project(), false));

  // Now the project has a file: Ctrl+S writes there without a dialog. Window-wide keys reach
  // only the active window, which the closed dialog may not have handed back.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QCursor::setPos(map->mapToGlobal(atCell(2, 2)));
  QTest::mouseClick(map, Qt::LeftButton, {}, atCell(2, 2));
  ASSERT_TRUE(settleUntil([&] { return cell(2, 2) == 1; }));
  const auto savedIn = [&](const std::string& file) {
    return files::testing::TempDir::read(file) == encodeProject(editor.project(), false);
  };
  {
    gui::testing::NextDialog unexpected([](QWidget* dialog) { QMetaObject::invokeMethod(dialog, "reject"); });
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(settleUntil([&] { return unexpected.answered() || savedIn(path); }));
    EXPECT_FALSE(unexpected.answered()) << "Ctrl+S opened a dialog";
  }

  // Ctrl+Shift+S asks for a file again.
  const std::string other = dir.path("other.msk");
  gui::testing::NextDialog saveAsOther([&](QWidget* dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) files->selectFile(QString::fromStdString(other));
    else ADD_FAILURE() << "not a file dialog";
    QMetaObject::invokeMethod(dialog, "accept");
  });
  QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(settleUntil([&] { return saveAsOther.answered() && savedIn(other); }));
}

}  // namespace
}  // namespace editor
