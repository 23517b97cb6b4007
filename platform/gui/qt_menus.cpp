// The menu bar, its check marks, the window's keyboard shortcuts and the clipboard on Qt.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QShortcut>

#include "platform/gui/mnemonics.h"
#include "platform/gui/qt_toolkit.h"
#include "platform/gui/qt_widgets.h"

namespace gui {
namespace {

// QMenu shows the text after a tab as the item's shortcut, without binding it.
QString menuText(const std::string& text, char mnemonic, const QString& keys) {
  const QString shown = qs(withMnemonic(text, mnemonic));
  return keys.isEmpty() ? shown : shown + '\t' + keys;
}

// F10 opens the menu bar's first menu, from where the arrow keys reach the others.
void addMenuBarKey(QtWindow& w) {
  if (w.findChild<QShortcut*>("suiteMenuBarKey")) return;
  auto* key = new QShortcut(QKeySequence(Qt::Key_F10), &w);
  key->setObjectName("suiteMenuBarKey");
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, &w, [&w] {
    QMenuBar* bar = w.menuBar();
    if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
  });
}

}  // namespace

void QtToolkit::setMenuBar(WindowId window, const std::vector<Menu>& menus) {
  QtWindow& w = win(window);
  QMenuBar* bar = w.menuBar();
  bar->clear();
  std::vector<std::string> titles;
  for (const auto& menu : menus) titles.push_back(menu.title);
  const std::vector<char> titleLetters = chooseMnemonics(titles);
  for (size_t i = 0; i < menus.size(); ++i) {
    const Menu& menu = menus[i];
    QMenu* m = bar->addMenu(qs(withMnemonic(menu.title, titleLetters[i])));
    std::vector<std::string> texts;
    for (const auto& item : menu.items)
      if (item.id != 0) texts.push_back(item.text);
    const std::vector<char> letters = chooseMnemonics(texts);
    size_t next = 0;
    for (const auto& item : menu.items) {
      if (item.id == 0) {
        m->addSeparator();
        continue;
      }
      const char letter = letters[next++];
      QAction* action = m->addAction(menuText(item.text, letter, qs(item.keys)));
      action->setProperty("suiteKeys", qs(item.keys));
      action->setProperty("suiteMnemonic", QChar(letter));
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
  addMenuBarKey(w);
  w.fitToClient();
}

void QtToolkit::setMenuEnabled(WindowId window, int id, bool enabled) {
  // An identifier without an action is ignored here, and the queries below answer false for it.
  if (QAction* a = menuAction(window, id)) a->setEnabled(enabled);
}

void QtToolkit::setMenuText(WindowId window, int id, const std::string& text) {
  // The item keeps its letter, where the new text has it.
  if (QAction* a = menuAction(window, id))
    a->setText(menuText(text, a->property("suiteMnemonic").toChar().toLatin1(), a->property("suiteKeys").toString()));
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
  // The program's own shortcut wins over the panel's key: two would leave Qt choosing neither.
  for (QShortcut* pageKey : w.findChildren<QShortcut*>("suitePageKey"))
    if (pageKey->key() == sequence) pageKey->setEnabled(false);
  auto* shortcut = new QShortcut(sequence, &w);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, [this, window, menuId] {
    post({EventKind::Menu, window, menuId, Click::Change, false, true});
  });
}

void QtToolkit::setClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(qs(text)); }

std::string QtToolkit::clipboardText() const { return QGuiApplication::clipboard()->text().toStdString(); }

}  // namespace gui
