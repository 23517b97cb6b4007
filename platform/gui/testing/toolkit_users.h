/*
 * Gives the typed tests two interchangeable users with the same method names: one calls the
 * in-memory toolkit's simulation methods, the other sends input to Qt widgets. ToolkitBehaviour
 * owns a user, takes the toolkit from its ui() and builds the window in SetUp. A test acts through
 * user, plays the program through ui, and compares what events() takes out of the queue. Dialog
 * answers are queued before the dialog is opened, because the call that opens it returns the
 * answer.
 */
#pragma once

// What a user does, on the in-memory toolkit and on Qt (headless, through real widgets), and a
// window with one gadget of each kind to do it on: the shared toolkit behaviour tests run the
// same cases on both, so that tests on the fake prove something about the real window.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QInputDialog>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gui/fake_toolkit.h"
#include "platform/gui/qt_toolkit.h"
#include "platform/gui/testing/qt_menus.h"
#include "platform/gui/testing/qt_waiting.h"

namespace gui::testing {

constexpr int kPanel = 1, kImage = 2, kOptionA = 3, kOptionB = 4, kCheck = 5, kSpin = 6, kButton = 7, kLink = 8,
              kScroll = 9, kText = 10, kList = 11, kOther = 12;
// Menu items and shortcuts report as the same kind of event, so ids given to further shortcuts
// should avoid these two.
constexpr int kItem = 100, kCheckItem = 101;
constexpr int kScrollMaximum = 50, kScrollPage = 10;

// What a user does, on the in-memory toolkit.
class MemoryUser {
 public:
  Toolkit& ui() { return fake_; }
  void click(WindowId window, int id, Click click, bool shift = false, bool alt = false) {
    fake_.click(window, id, click, shift, alt);
  }
  void moveTo(WindowId window, int id, int value) { fake_.userMoves(window, id, value); }
  void showPage(WindowId window, int panel, int page) { fake_.switchPage(window, panel, page); }
  void choose(WindowId window, int menuId) { fake_.queueEvent({EventKind::Menu, window, menuId}); }
  void press(WindowId window, const std::string& keys) { fake_.pressKey(window, keys); }
  // The fake's openMenu() takes neither a window nor an item, so both arguments go unused.
  void openMenuOf(WindowId, int) { fake_.openMenu(); }
  void chooseInOpenMenu(WindowId window, int menuId) { fake_.chooseMenuItem(window, menuId); }
  void copy(const std::string& text) { fake_.setClipboardText(text); }
  void point(WindowId window, Point client) { fake_.movePointer(window, client); }
  void close(WindowId window) { fake_.queueEvent({EventKind::Close, window}); }
  void answerQuestion(Answer answer) { fake_.answerMessage(answer); }
  // No text means cancel; an empty text is still a confirmed answer.
  void answerInput(std::optional<std::string> text) { text ? fake_.answerInput(*text) : fake_.cancelInput(); }
  // Nothing to prepare: press() hands the window to the fake directly, so no window has to be
  // active.
  void ready(WindowId) {}

 private:
  FakeToolkit fake_;
};

// What a user does, on Qt: mouse clicks, keys and dialog buttons.
class QtUser {
 public:
  Toolkit& ui() { return qt_; }
  void click(WindowId window, int id, Click click, bool shift = false, bool alt = false) {
    QWidget* gadget = qt_.gadgetWidget(window, id);
    // Close to the top left corner, so that the spot lies inside even the lowest gadget of the
    // window, the 16-pixel scroll bar.
    const QPoint inside(4, 4);
    const bool left = click == Click::Left || click == Click::LeftDouble;
    const Qt::MouseButton button = left ? Qt::LeftButton : Qt::RightButton;
    Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    if (alt) modifiers |= Qt::AltModifier;
    // The click lands on whatever shows at that spot: nothing of a hidden gadget.
    QWidget* top = gadget->window();
    const QPoint spot = gadget->mapTo(top, inside);
    // childAt() finds the innermost visible child, which may be a widget inside the gadget or one
    // covering it, and null where there is none.
    QWidget* hit = top->childAt(spot);
    if (!hit) return;
    const QPoint at = hit->mapFrom(top, spot);
    QTest::mouseClick(hit, button, modifiers, at);
    // A double click is sent after a plain one, and the tests expect both events, for example Left
    // and then LeftDouble.
    if (click == Click::LeftDouble || click == Click::RightDouble) QTest::mouseDClick(hit, button, modifiers, at);
  }
  void moveTo(WindowId window, int id, int value) {
    QWidget* gadget = qt_.gadgetWidget(window, id);
    // The calls below would move a disabled widget too, which a user cannot do.
    if (!gadget->isEnabled()) return;
    if (auto* bar = qobject_cast<QScrollBar*>(gadget)) bar->setSliderPosition(value);
    // stepBy() takes a difference, not a target: going from 97 to 120 asks for 23 steps, and the
    // spin stops at its maximum of 99.
    if (auto* spin = qobject_cast<QSpinBox*>(gadget)) spin->stepBy(value - spin->value());  // the arrows
  }
  void showPage(WindowId window, int panel, int page) {
    // The cast is unchecked, so the id must be that of a panel with tabs.
    QTabBar* tabs = static_cast<QTabWidget*>(qt_.gadgetWidget(window, panel))->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
  }
  // trigger() needs no open menu and does nothing for a disabled action.
  void choose(WindowId window, int menuId) { qt_.menuAction(window, menuId)->trigger(); }
  // The keys go where the system sends them: to an open menu, else to the window.
  void press(WindowId window, const std::string& keys) {
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keySequence(popup ? popup : qt_.windowWidget(window), QKeySequence::fromString(QString::fromStdString(keys)));
  }
  // Opens the menu that holds an item with a click on its title in the menu bar.
  void openMenuOf(WindowId window, int menuId) { ASSERT_NE(openMenuHolding(qt_, window, menuId), nullptr); }
  // The menu must already be open, since the click goes to the item's rectangle inside it. Unlike
  // choose(), this also shows whether the menu closes afterwards.
  void chooseInOpenMenu(WindowId window, int menuId) {
    QMenu* menu = menuHolding(qt_, window, menuId);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(qt_.menuAction(window, menuId)).center());
  }
  // Another program puts text on the clipboard.
  void copy(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }
  void close(WindowId window) { qt_.windowWidget(window)->close(); }
  void point(WindowId window, Point client) {
    QWidget* panel = qt_.gadgetWidget(window, kPanel);  // fills the client area
    QCursor::setPos(panel->mapToGlobal(QPoint(client.x, client.y)));
  }
  // Keys go to the active window.
  void ready(WindowId window) {
    QWidget* top = qt_.windowWidget(window);
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  }
  // Call this before messageBox(). The answer must be one of the buttons the box offers, because
  // button() gives null for any other and the result is clicked at once.
  void answerQuestion(Answer answer) {
    const auto button = answer == Answer::No        ? QMessageBox::No
                        : answer == Answer::Yes     ? QMessageBox::Yes
                        : answer == Answer::Save    ? QMessageBox::Save
                        : answer == Answer::Discard ? QMessageBox::Discard
                        : answer == Answer::Cancel  ? QMessageBox::Cancel
                                                    : QMessageBox::Ok;
    // Held by pointer because NextDialog contains a QTimer, which can be neither copied nor moved
    // when the vector grows.
    dialogs_.push_back(std::make_unique<NextDialog>(
        [button](QWidget* box) { static_cast<QMessageBox*>(box)->button(button)->click(); }));
  }
  void answerInput(std::optional<std::string> text) {
    dialogs_.push_back(std::make_unique<NextDialog>([text](QWidget* box) {
      auto* input = static_cast<QInputDialog*>(box);
      if (!text) return input->reject();
      input->setTextValue(QString::fromStdString(*text));
      input->accept();
    }));
  }

 private:
  // These three are declared before qt_, so they exist when the toolkit is built from them and are
  // destroyed after it. The list ends with a null pointer, as main's does.
  int argc_ = 1;
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  QtToolkit qt_{argc_, argv_};
  // Declared last and so destroyed first: the pending answers and their timers go while the
  // toolkit still exists.
  std::vector<std::unique_ptr<NextDialog>> dialogs_;
};

template <class User>
class ToolkitBehaviour : public ::testing::Test {
 protected:
  void SetUp() override {
    window = ui.openWindow({"test", 400, 300, std::nullopt, false, false});
    // The panel covers the whole 400 by 300 client area; QtUser::point() relies on this to turn
    // client coordinates into screen ones.
    ui.addPanel(window, kPanel, {0, 0, 400, 300}, {"One", "Two"});
    ui.addImage(window, kImage, 0, {10, 10}, 40, 30);
    ui.addOption(window, kOptionA, 0, {100, 10, 80, 20}, "A", 1);
    ui.addOption(window, kOptionB, 0, {100, 30, 80, 20}, "B", 1);
    ui.addCheckBox(window, kCheck, 0, {100, 50, 80, 20}, "Check");
    ui.addSpin(window, kSpin, 0, {100, 80, 60, 20}, 0, 99);
    ui.addButton(window, kButton, 0, {200, 10, 80, 24}, "Button");
    ui.addLink(window, kLink, 0, {200, 40, 80, 20}, "Link", false);
    ui.addScrollBar(window, kScroll, 0, {10, 200, 200, 16}, Orientation::Horizontal, kScrollMaximum, kScrollPage);
    ui.addText(window, kText, 0, {200, 70, 80, 20}, "Text");
    ui.addDropDown(window, kList, 0, {200, 100, 80, 20}, {"x", "y"});
    // The only gadget on the second page, so a click reaches it only after the page was turned.
    ui.addButton(window, kOther, 1, {10, 10, 80, 24}, "Other");
    ui.setMenuBar(window, {{"Menu", {{kItem, "Item", false, true, ""}, {kCheckItem, "Checked", true, true, ""}}}});
    // The shortcut shares the id of the menu item, so only the event's key mark tells the two
    // apart.
    ui.addShortcut(window, "Ctrl+Z", kItem);
    // Comes last because the window must exist before it can be made active for keys.
    user.ready(window);
  }

  // Every event that is waiting now.
  std::vector<Event> events() {
    // The events are taken out of the queue, so the next call returns only what arrived since.
    // Zero asks for no waiting, and an empty result ends the loop.
    std::vector<Event> all;
    while (auto e = ui.waitEvent(0)) all.push_back(*e);
    return all;
  }
  Event gadget(int id, Click click = Click::Change) { return {EventKind::Gadget, window, id, click}; }
  Event menu(int id) { return {EventKind::Menu, window, id}; }
  // A key arrives as a menu event with the same id as menu(id) gives, but marked as coming from a
  // key.
  Event key(int id) { return {EventKind::Menu, window, id, Click::Change, false, true}; }

  // Must stay above ui, which is bound to this object's toolkit while the fixture is constructed.
  User user;
  Toolkit& ui = user.ui();
  WindowId window = 0;
};

// Names the two runs of each typed test in the test output. A type other than MemoryUser is called
// Qt, so a third user needs a case of its own.
struct BackendNames {
  template <class User>
  static std::string GetName(int) {
    return std::is_same_v<User, MemoryUser> ? "Memory" : "Qt";
  }
};
using Users = ::testing::Types<MemoryUser, QtUser>;
}  // namespace gui::testing
