// The editor on the real Qt toolkit, headless: every gadget and menu item exists.
#include <QAction>
#include <QScrollBar>
#include <QSpinBox>
#include <QWidget>

#include <gtest/gtest.h>

#include "editor/ui/editor.h"
#include "editor/ui/ids.h"
#include "editor/ui/main_layout.h"
#include "editor/ui/testing/qt_editor.h"
#include "platform/gui/fake_toolkit.h"
#include "platform/gui/qt_toolkit.h"

namespace editor {
namespace {

TEST(EditorOnQt, MainWindowHasEveryGadgetAndMenuItem) {
  testing::QtEditor app;
  gui::QtToolkit& qt = app.qt;
  Editor& editor = app.editor;
  ASSERT_TRUE(editor.start());

  // The fake toolkit records the same layout; the Qt window must hold all of it.
  gui::FakeToolkit fake;
  Editor reference(fake);
  ASSERT_TRUE(reference.start());
  for (int id : fake.window(reference.window()).creationOrder) {
    QWidget* widget = qt.gadgetWidget(editor.window(), id);
    ASSERT_NE(widget, nullptr) << "gadget " << id;
    // Hidden where the fake hides it: the map page's colour strip while colours belong to characters.
    EXPECT_EQ(widget->isHidden(), !fake.isShown(reference.window(), id)) << id;
  }
  for (const auto& menu : mainMenus())
    for (const auto& item : menu.items)
      if (item.id != 0) {
        QAction* action = qt.menuAction(editor.window(), item.id);
        ASSERT_NE(action, nullptr) << item.id;
        // The keys show after a tab, where menus put them; the text is the table's, its letter marked.
        QString shown = action->text();
        if (const qsizetype at = shown.indexOf('&'); at >= 0) shown.remove(at, 1);
        EXPECT_EQ(shown.toStdString(), item.keys.empty() ? item.text : item.text + "\t" + item.keys);
        EXPECT_EQ(action->isEnabled(), fake.isMenuEnabled(reference.window(), item.id)) << item.id;
      }

  // The state round-trips through real widgets.
  EXPECT_EQ(qt.value(editor.window(), id::kShowGrid), 1);
  EXPECT_EQ(qt.value(editor.window(), id::kCopyTileTarget), 1);
  EXPECT_EQ(qt.text(editor.window(), id::kCharCount), "Char Count:1");
  qt.setMaximum(editor.window(), id::kMapScrollX, 299);
  // Dragged as far as it goes: the bar tells the editor where it stands.
  static_cast<QScrollBar*>(qt.gadgetWidget(editor.window(), id::kMapScrollX))->setValue(1000);
  EXPECT_EQ(qt.value(editor.window(), id::kMapScrollX), 290);
  EXPECT_TRUE(editor.loopPass());
  EXPECT_EQ(editor.state().scrollX, 290);

  // A spin keeps typed text as typed while its value and arrows keep to the range.
  auto* spin = static_cast<QSpinBox*>(qt.gadgetWidget(editor.window(), id::kCopyTileTarget));
  spin->setValue(300);
  EXPECT_EQ(qt.text(editor.window(), id::kCopyTileTarget), "300");
  EXPECT_EQ(qt.value(editor.window(), id::kCopyTileTarget), 255);
  qt.setValue(editor.window(), id::kCopyTileTarget, 255);
  spin->stepBy(1);
  EXPECT_EQ(spin->value(), 255);
  qt.setMaximum(editor.window(), id::kSelectedTileSpin, -1);
  EXPECT_EQ(qt.value(editor.window(), id::kSelectedTileSpin), 0) << "never below the minimum";
}

}  // namespace
}  // namespace editor
