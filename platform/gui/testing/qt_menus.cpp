/*
 * Finds the menu that holds an item through the item's action, and opens it by clicking its title
 * in the window's menu bar, then running the event loop until it shows.
 */
#include "platform/gui/testing/qt_menus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/gui/testing/qt_waiting.h"

namespace gui::testing {

QMenu* menuHolding(const QtToolkit& qt, WindowId window, int menuId) {
  // An action can be attached to objects of other kinds, so the first QMenu among them counts.
  for (QObject* holder : qt.menuAction(window, menuId)->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
  return nullptr;
}

QMenu* openMenuHolding(const QtToolkit& qt, WindowId window, int menuId) {
  QMenu* menu = menuHolding(qt, window, menuId);
  QMenuBar* bar = qt.windowWidget(window)->findChild<QMenuBar*>();
  if (!menu || !bar) return nullptr;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  const bool shown = passUntil([menu] { return menu->isVisible(); }, [] { QApplication::processEvents(); });
  return shown ? menu : nullptr;
}

}  // namespace gui::testing
