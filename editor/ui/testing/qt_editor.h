#pragma once

#include <QPoint>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>

#include "editor/ui/editor.h"
#include "editor/ui/map_editing.h"
#include "editor/ui/stroke_painter.h"
#include "platform/gui/qt_toolkit.h"
#include "platform/gui/testing/qt_waiting.h"

namespace editor::testing {

// The editor on the real Qt toolkit; the tests run it headless (QT_QPA_PLATFORM=offscreen).
struct QtEditor {
  // Starts the editor and waits until its window is the active one, so that keys reach it.
  bool startActive() {
    if (!editor.start()) return false;
    mainWindow()->activateWindow();
    return QTest::qWaitForWindowActive(mainWindow());
  }
  QWidget* mainWindow() { return qt.windowWidget(editor.window()); }
  QWidget* gadget(int id) { return qt.gadgetWidget(editor.window(), id); }
  // A point inside view cell (column, row) of the map view, in the map gadget's own coordinates
  // (inside its 2-pixel border).
  static QPoint inMapCell(int column, int row) { return QPoint(2 + 64 * column + 20, 2 + 64 * row + 20); }

  // Runs loop passes until the window has done what the user asked.
  bool settleUntil(const std::function<bool()>& done) {
    return gui::testing::passUntil(done, [this] { editor.loopPass(); });
  }

  // The window's settings go to a folder of the test's own, so that no run sees another's.
  QTemporaryDir settings;
  bool settingsIsolated = (QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path()), true);
  int argc = 1;
  char name[9] = "mosaiker";
  char* argv[2] = {name, nullptr};
  gui::QtToolkit qt{argc, argv};
  Editor editor{qt};
};

}  // namespace editor::testing
