/*
 * Exercises FakeToolkit through the calls a GUI program makes, with the events, typed answers and
 * list choices scripted in advance. Each test starts from one fresh window that the fixture fills
 * with options, a button, a menu and a shortcut. Events are queued first and then collected with
 * waitEvent, while dialog answers are scripted before the dialog call that uses them.
 */
#include "platform/gui/fake_toolkit.h"

#include <gtest/gtest.h>

namespace gui {
namespace {

class FakeToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handle must be stored first, since every later call and both event helpers use it.
    window = ui.openWindow({"test", 100, 100, std::nullopt, false, false});
    ui.addOption(window, kA, kNoPage, {}, "A", 1);
    ui.addOption(window, kB, kNoPage, {}, "B", 1);
    ui.addOption(window, kOther, kNoPage, {}, "Other group", 2);
    ui.addButton(window, kButton, kNoPage, {}, "Button");
    ui.setMenuBar(window, {{"Menu", {{kItem, "Item", false, true, ""}}}});
    // This id belongs to no menu item, so disabling kItem cannot affect it.
    ui.addShortcut(window, "F1", kShortcut);
  }

  Event gadget(int id) { return {EventKind::Gadget, window, id, Click::Change}; }
  Event menu(int id) { return {EventKind::Menu, window, id}; }

  static constexpr int kA = 1, kB = 2, kOther = 3, kButton = 4, kItem = 10, kShortcut = 11;
  FakeToolkit ui;
  WindowId window = 0;
};

TEST_F(FakeToolkitTest, DisabledGadgetsMenuItemsAndClosedWindowsSendNothing) {
  ui.setEnabled(window, kButton, false);
  ui.setMenuEnabled(window, kItem, false);
  ui.queueEvent(gadget(kButton));
  ui.queueEvent(menu(kItem));
  ui.queueEvent(menu(kShortcut));  // a shortcut is no menu item
  // One wait passes over both refused events queued ahead of the shortcut's.
  EXPECT_EQ(ui.waitEvent(0), menu(kShortcut));
  EXPECT_EQ(ui.waitEvent(0), std::nullopt);

  ui.setEnabled(window, kButton, true);
  const WindowId other = ui.openWindow({"other", 10, 10, std::nullopt, false, false});
  // Queued while the window is still open, so the test covers closing with an event pending.
  ui.queueEvent({EventKind::Close, other});
  ui.closeWindow(other);
  ui.queueEvent(gadget(kButton));
  EXPECT_EQ(ui.waitEvent(0), gadget(kButton)) << "the closed window's event is gone";
}

TEST_F(FakeToolkitTest, OneOptionOfAGroupIsSelected) {
  ui.setValue(window, kA, 1);
  ui.setValue(window, kOther, 1);
  ui.queueEvent(gadget(kB));  // a click on B selects it
  EXPECT_EQ(ui.waitEvent(0), gadget(kB));
  EXPECT_EQ(ui.value(window, kB), 1);
  EXPECT_EQ(ui.value(window, kA), 0);
  EXPECT_EQ(ui.value(window, kOther), 1) << "another group keeps its option";
  ui.userSets(window, kA, 1);
  EXPECT_EQ(ui.value(window, kB), 0);
}

TEST_F(FakeToolkitTest, InputBoxesKeepTheirProposedText) {
  ui.acceptProposedInput();
  ui.answerInput("12");
  // Answers are used in order: the first box keeps its proposed 40, the second gets 12.
  EXPECT_EQ(ui.inputBox(window, "Title", "Width?", "40"), "40");
  EXPECT_EQ(ui.inputBox(window, "Title", "Height?", "24"), "12");
  EXPECT_EQ(ui.dialogs()[0].initial, "40");
  EXPECT_EQ(ui.dialogs()[1].initial, "24");
}

TEST_F(FakeToolkitTest, ListsGiveTheChosenIndexAndAreRecorded) {
  const std::vector<std::string> items{"one", "two", "three"};
  ui.answerChoice(2);
  ui.answerChoice(std::nullopt);
  ui.cancelChoice();
  ui.answerChoice(3);
  EXPECT_EQ(ui.chooseFromList(window, "Title", "Which?", items, 1), 2);
  EXPECT_EQ(ui.chooseFromList(window, "Title", "Which?", items, 1), 1) << "the proposed item";
  EXPECT_EQ(ui.chooseFromList(window, "Title", "Which?", items, 0), std::nullopt) << "cancelled";
  EXPECT_THROW(ui.chooseFromList(window, "Title", "Which?", items, 0), FakeToolkit::ScriptExhausted)
      << "no fourth item to choose";
  // The refused 3 has used up its script entry, so this call finds none.
  EXPECT_THROW(ui.chooseFromList(window, "Title", "Which?", items, 0), FakeToolkit::ScriptExhausted)
      << "nothing scripted";
  // The two calls that threw are recorded as well.
  ASSERT_EQ(ui.dialogs().size(), 5u);
  EXPECT_EQ(ui.dialogs()[0].type, FakeToolkit::Dialog::Type::Choice);
  EXPECT_EQ(ui.dialogs()[0].text, "Which?");
  EXPECT_EQ(ui.dialogs()[0].items, items);
  // The proposed index 1 is recorded as the item's text.
  EXPECT_EQ(ui.dialogs()[0].initial, "two");
}

TEST_F(FakeToolkitTest, ALoopWaitingForAnEventNoTestQueuedFails) {
  auto waitForClose = [&] {
    for (;;)
      if (auto e = ui.waitEvent(20); e && e->kind == EventKind::Close) return;
  };
  // The loop ignores time-outs, so only the exception can end it here.
  EXPECT_THROW(waitForClose(), FakeToolkit::ScriptExhausted);
  ui.queueEvent({EventKind::Close, window});
  EXPECT_NO_THROW(waitForClose());
}

}  // namespace
}  // namespace gui
