// The menu bar, its check marks, the window's keyboard shortcuts and the clipboard on Qt.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QShortcut>

#include "platform/gui/qt_toolkit.h"
#include "platform/gui/qt_widgets.h"

namespace gui {
namespace {

// QMenu shows the text after a tab as the item's shortcut, without binding it.
QString menuText(const std::string& text, const QString& keys) {
  return keys.isEmpty() ? qs(text) : qs(text) + '\t' + keys;
}

}  // namespace

void QtToolkit::setMenuBar(WindowId window, const std::vector<Menu>& menus) {
  QtWindow& w = win(window);
  QMenuBar* bar = w.menuBar();
  bar->clear();
  for (const auto& menu : menus) {
    QMenu* m = bar->addMenu(qs(menu.title));
    for (const auto& item : menu.items) {
      if (item.id == 0) {
        m->addSeparator();
        continue;
      }
      QAction* action = m->addAction(menuText(item.text, qs(item.keys)));
      action->setProperty("suiteKeys", qs(item.keys));
      action->setCheckable(item.checkable);
      action->setEnabled(item.enabled);
      int id = item.id;
      QObject::connect(action, &QAction::triggered, [this, window, id, action](bool) {
        // The program owns the check mark: undo Qt's own toggle.
        if (action->isCheckable()) {
          QSignalBlocker quiet(action);
          action->setChecked(!action->isChecked());
        }
        post({EventKind::Menu, window, id});
      });
      w.menuActions[id] = action;
    }
  }
  w.fitToClient();
}

void QtToolkit::setMenuEnabled(WindowId window, int id, bool enabled) {
  if (QAction* a = menuAction(window, id)) a->setEnabled(enabled);
}

void QtToolkit::setMenuText(WindowId window, int id, const std::string& text) {
  if (QAction* a = menuAction(window, id)) a->setText(menuText(text, a->property("suiteKeys").toString()));
}

bool QtToolkit::isMenuEnabled(WindowId window, int id) const {
  QAction* a = menuAction(window, id);
  return a && a->isEnabled();
}

void QtToolkit::setMenuChecked(WindowId window, int id, bool checked) {
  if (QAction* a = menuAction(window, id)) {
    QSignalBlocker quiet(a);
    a->setChecked(checked);
  }
}

bool QtToolkit::isMenuChecked(WindowId window, int id) const {
  QAction* a = menuAction(window, id);
  return a && a->isChecked();
}

void QtToolkit::addShortcut(WindowId window, const std::string& keys, int menuId) {
  QtWindow& w = win(window);
  const QKeySequence sequence = QKeySequence::fromString(qs(keys), QKeySequence::PortableText);
  w.shortcutKeys.insert(sequence[0].toCombined());
  auto* shortcut = new QShortcut(sequence, &w);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, [this, window, menuId] {
    post({EventKind::Menu, window, menuId, Click::Change, false, true});
  });
}

void QtToolkit::setClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(qs(text)); }

std::string QtToolkit::clipboardText() const { return QGuiApplication::clipboard()->text().toStdString(); }

}  // namespace gui
