// The keyboard in a real Qt window, headless: menus by their letters and F10, the page keys, and
// arrow keys in a focused spin.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <set>

#include <gtest/gtest.h>

#include "editor/commands/command_ids.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/testing/qt_editor.h"

namespace editor {
namespace {

// Null both when no popup is open and when the active popup is not a QMenu, so waiting for nullptr
// below means that no menu is left open.
QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// The letter Qt takes from a text marked with "&", as the key that chooses it.
int mnemonicKey(const QString& text) {
  // QKeySequence::mnemonic gives Alt plus the marked letter, or an empty sequence when the text
  // marks none. "&File" gives Alt+F, and key() drops the Alt, leaving Qt::Key_F. The result 0
  // stands for "no letter", so callers check for it before sending a key.
  const QKeySequence alt = QKeySequence::mnemonic(text);
  return alt.isEmpty() ? 0 : alt[0].key();
}

TEST(EditorOnQt, EveryMenuOpensByItsLetterAndItsItemsByTheirs) {
  testing::QtEditor app;
  ASSERT_TRUE(app.startActive());
  QWidget* window = app.mainWindow();
  QMenuBar* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  // insert().second is false for a letter already taken, which is how a clash between two titles
  // shows up. Item letters need to differ only within their own menu, so their set starts empty
  // for each title.
  std::set<int> titleKeys;
  for (QAction* title : bar->actions()) {
    const int key = mnemonicKey(title->text());
    ASSERT_NE(key, 0) << title->text().toStdString();
    EXPECT_TRUE(titleKeys.insert(key).second) << title->text().toStdString();
    std::set<int> itemKeys;
    for (QAction* item : title->menu()->actions())
      if (!item->isSeparator()) {
        // A long menu may run out of letters: the items after that have none.
        const int itemKey = mnemonicKey(item->text());
        if (itemKey) {
          EXPECT_TRUE(itemKeys.insert(itemKey).second) << item->text().toStdString();
        }
      }

    QTest::keyClick(window, static_cast<Qt::Key>(key), Qt::AltModifier);
    // This has to be an assertion that stops the test: the next line sends a key to openMenu(),
    // which must not be null.
    ASSERT_TRUE(app.settleUntil([&] { return openMenu() == title->menu(); })) << title->text().toStdString();
    // Two Escapes are needed: the first closes the popup but leaves the menu bar in keyboard mode
    // with the title highlighted, the second takes the bar out of that mode.
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    ASSERT_TRUE(app.settleUntil([] { return openMenu() == nullptr; }));
  }

  QTest::keyClick(window, Qt::Key_F10);
  ASSERT_TRUE(app.settleUntil([&] { return openMenu() == bar->actions().first()->menu(); })) << "F10: the first menu";
  QTest::keyClick(openMenu(), Qt::Key_Escape);
  QTest::keyClick(bar, Qt::Key_Escape);
  ASSERT_TRUE(app.settleUntil([] { return openMenu() == nullptr; }));

  // Tools, then Select Area, by their letters.
  QMenu* tools = nullptr;
  // The menu is found by the item it holds, not by its title, so renaming the menu does not break
  // the test.
  for (QAction* title : bar->actions())
    if (title->menu()->actions().contains(app.qt.menuAction(app.editor.window(), id::kSelectArea))) tools = title->menu();
  ASSERT_NE(tools, nullptr);
  QTest::keyClick(window, static_cast<Qt::Key>(mnemonicKey(tools->menuAction()->text())), Qt::AltModifier);
  ASSERT_TRUE(app.settleUntil([&] { return openMenu() == tools; }));
  // Inside an open menu the bare letter chooses the item, without Alt.
  QTest::keyClick(tools, static_cast<Qt::Key>(mnemonicKey(app.qt.menuAction(app.editor.window(), id::kSelectArea)->text())));
  EXPECT_TRUE(app.settleUntil([&] { return app.editor.state().tool == Tool::Select; }));
}

TEST(EditorOnQt, PageKeysTurnThePanelAndAFocusedSpinKeepsTheArrows) {
  testing::QtEditor app;
  ASSERT_TRUE(app.startActive());
  Editor& editor = app.editor;
  QWidget* window = app.mainWindow();
  auto* panel = static_cast<QTabWidget*>(app.gadget(id::kPanel));
  // Waiting after each key ties each page change to the key that caused it.
  QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_TRUE(app.settleUntil([&] { return panel->currentIndex() == kTilePage; })) << "Ctrl+Tab";
  QTest::keyClick(window, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_TRUE(app.settleUntil([&] { return panel->currentIndex() == kMapPage; })) << "Ctrl+PgUp";
  QTest::keyClick(window, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_TRUE(app.settleUntil([&] { return panel->currentIndex() == kTilePage; })) << "Ctrl+PgDn";
  QTest::keyClick(window, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_TRUE(app.settleUntil([&] { return panel->currentIndex() == kMapPage; })) << "round to the first";

  // The project is changed directly, so the view is reset and redrawn and one loop pass run before
  // keys are sent. A map 100 cells wide leaves Right room to scroll.
  editor.project().mapWidth = 100;
  editor.project().tileCount = 10;
  editor.mapEditing().resetMapView();
  editor.views().redrawAll();
  editor.loopPass();
  auto* spin = static_cast<QSpinBox*>(app.gadget(id::kSelectedTileSpin));
  // The click goes to the line edit inside the spin, whose focus proxy is the spin itself; that is
  // why the spin reports the focus.
  QTest::mouseClick(spin->findChild<QLineEdit*>(), Qt::LeftButton);
  ASSERT_TRUE(spin->hasFocus());
  // Two Ups take the value from 0 to 2, while Right only moves the text cursor.
  QTest::keyClick(spin, Qt::Key_Up);
  QTest::keyClick(spin, Qt::Key_Up);
  QTest::keyClick(spin, Qt::Key_Right);
  EXPECT_TRUE(app.settleUntil([&] { return spin->value() == 2; }));
  EXPECT_EQ(editor.state().scrollX, 0) << "the map did not take the arrows";
  // With the focus gone from the spin, the same Right key moves scrollX from 0 to 1.
  spin->clearFocus();
  QTest::keyClick(window, Qt::Key_Right);
  EXPECT_TRUE(app.settleUntil([&] { return editor.state().scrollX == 1; })) << "outside the spin, Right scrolls";
}

}  // namespace
}  // namespace editor
