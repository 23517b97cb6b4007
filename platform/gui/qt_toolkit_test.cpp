// The Qt toolkit driven through real widgets, headless: what a user does arrives as the
// toolkit's events.
#include "platform/gui/qt_toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/gui/testing/qt_waiting.h"

namespace gui {
namespace {

// Gadget ids of the fixture's window. They must differ from each other, since QtWindow keeps its
// gadgets in one map by id.
constexpr int kPanel = 1, kImage = 2, kOptionA = 3, kOptionB = 4, kCheck = 5, kSpin = 6;
// The window's shortcuts; key k sends menu event 200 + k.
constexpr const char* kKeys[] = {"Left",   "Right",  "Up", "Down", "F1",     "F2",       "Ctrl+Z",
                                 "Ctrl+Shift+Z", "Ctrl+Y", "Ctrl+S", "F", "Delete", "Backspace", "Ctrl+Delete"};
// Positions in kKeys, to be kept in step with it: "F" is entry 10, so its shortcut sends menu
// event 210. Inserting a key in the middle of the list shifts the later ones.
constexpr int kLeft = 0, kUp = 2, kF1 = 4, kF2 = 5, kCtrlZ = 6, kCtrlShiftZ = 7, kCtrlY = 8,
              kCtrlS = 9, kF = 10, kCtrlDelete = 13;

// Gives each test a fresh toolkit and one window with a panel, an image, two options, a check box,
// a spin, a menu and all the shortcuts. Tests act on the real widgets through QTest and then
// compare what events() returns with events built by gadget() and shortcut().
class QtToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The client area is 300 by 200 and the window cannot be resized; the status line and size
    // tests depend on both.
    window = qt.openWindow({"test", 300, 200, std::nullopt, false, false});
    qt.addPanel(window, kPanel, {0, 0, 300, 200}, {"One", "Two"});
    qt.addImage(window, kImage, 0, {10, 10}, 40, 30);
    // Both options are in group 1, so choosing one clears the other.
    qt.addOption(window, kOptionA, 0, {100, 10, 80, 20}, "A", 1);
    qt.addOption(window, kOptionB, 0, {100, 30, 80, 20}, "B", 1);
    qt.addCheckBox(window, kCheck, 0, {100, 50, 80, 20}, "Check");
    // The range 0 to 99 limits stepping but not typing; later tests type 123 and "$fF" into this
    // spin.
    qt.addSpin(window, kSpin, 0, {100, 80, 60, 20}, 0, 99);
    qt.setMenuBar(window, {{"Menu", {{100, "Item", false, true, ""}}}});
    for (int key = 0; key < static_cast<int>(std::size(kKeys)); ++key) qt.addShortcut(window, kKeys[key], 200 + key);
    QWidget* top = qt.windowWidget(window);
    top->activateWindow();
    // Key presses and window shortcuts need an active window. A fatal failure here makes gtest
    // skip the test body, rather than let it fail on missing events.
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  }

  QWidget* widget(int id) { return qt.gadgetWidget(window, id); }

  // The menu event a shortcut sends.
  Event shortcut(int id) const { return {EventKind::Menu, window, id, Click::Change, false, true}; }
  // Every event that is waiting now.
  std::vector<Event> events() {
    // With a timeout of 0 the loop ends at the first nullopt. It also empties the queue, so each
    // check sees just what happened since the previous call.
    std::vector<Event> all;
    while (auto e = qt.waitEvent(0)) all.push_back(*e);
    return all;
  }

  // Click::Change is what gadgets with a state report; the image tests pass the mouse click they
  // expect instead.
  Event gadget(int id, Click click = Click::Change) { return {EventKind::Gadget, window, id, click}; }

  // These three members stand before qt because members are initialised in order and destroyed in
  // reverse, so the arguments exist for the whole life of the QApplication.
  int argc = 1;
  char name[5] = "test";
  char* argv[2] = {name, nullptr};
  QtToolkit qt{argc, argv};
  WindowId window = 0;
};

// QtWindow makes the bar on the first setStatus and then fits the window again, so this test
// compares the window before and after that first call.
TEST_F(QtToolkitTest, TheStatusLineIsABarBelowTheClientArea) {
  auto* top = qobject_cast<QMainWindow*>(qt.windowWidget(window));
  ASSERT_NE(top, nullptr);
  const int heightBefore = top->height();
  EXPECT_EQ(top->findChild<QStatusBar*>(), nullptr) << "no bar before a line is set";
  qt.setStatusText(window, "Map 12,3  tile 5");
  auto* bar = top->findChild<QStatusBar*>();
  ASSERT_NE(bar, nullptr);
  auto* label = bar->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QString("Map 12,3  tile 5"));
  EXPECT_EQ(qt.statusText(window), "Map 12,3  tile 5");
  // The window grew by the bar; the client area kept its size and lies above the bar.
  QWidget* client = top->centralWidget();
  EXPECT_EQ(client->size(), QSize(300, 200));
  // fitToClient adds the bar's size hint to the height, so the same hint gives the exact growth.
  EXPECT_EQ(top->height(), heightBefore + bar->sizeHint().height());
  // The new label is shown once Qt has processed its events, hence a bounded wait instead of an
  // immediate check.
  EXPECT_TRUE(QTest::qWaitFor([&] { return label->isVisible(); }, testing::kWaitBoundMs));
  // Both points are mapped into the window's coordinates to be comparable; the bar may start right
  // at the client's lower edge or further down.
  EXPECT_GE(bar->mapTo(top, QPoint(0, 0)).y(), client->mapTo(top, QPoint(0, client->height())).y());
  // A menu item's tip would replace the bar's message; the line is a label of its own and stays.
  bar->showMessage("a tip");
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(qt.statusText(window), "Map 12,3  tile 5");
  qt.setStatusText(window, "");
  EXPECT_EQ(label->text(), QString());
  // An empty text clears the label but keeps the bar, so the window does not shrink back.
  EXPECT_EQ(top->height(), heightBefore + bar->sizeHint().height());
}

TEST_F(QtToolkitTest, ImageClicksArriveWithTheirKindAndPicturePosition) {
  QWidget* image = widget(kImage);
  // The picture starts inside the 2-pixel border.
  QCursor::setPos(image->mapToGlobal(QPoint(2 + 17, 2 + 9)));
  const std::optional<Point> at = qt.pointerIn(window, kImage);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(*at, (Point{17, 9}));

  // The same spot as the cursor position above, in widget coordinates: 2 + 17 and 2 + 9.
  const QPoint inside(19, 11);
  QTest::mouseClick(image, Qt::LeftButton, {}, inside);
  QTest::mouseClick(image, Qt::RightButton, {}, inside);
  // ImageGadget reports on the press and not on the release, so each click gives exactly one
  // event.
  EXPECT_EQ(events(), (std::vector<Event>{gadget(kImage, Click::Left), gadget(kImage, Click::Right)}));

  // A double click is a press, a release, and a second press that Qt reports as a double click.
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    QTest::mouseClick(image, button, {}, inside);
    QTest::mouseDClick(image, button, {}, inside);
  }
  // The list is searched rather than compared whole, so the test does not depend on how many
  // single clicks accompany each double click.
  const std::vector<Event> got = events();
  const Event left = gadget(kImage, Click::Left), right = gadget(kImage, Click::Right);
  EXPECT_NE(std::find(got.begin(), got.end(), gadget(kImage, Click::LeftDouble)), got.end());
  EXPECT_NE(std::find(got.begin(), got.end(), gadget(kImage, Click::RightDouble)), got.end());
  EXPECT_EQ(got.front(), left) << "the first click of a double click is also a click";
  EXPECT_NE(std::find(got.begin(), got.end(), right), got.end());
}

TEST_F(QtToolkitTest, OptionsCheckBoxesSpinsAndPagesSendEvents) {
  QTest::mouseClick(static_cast<QAbstractButton*>(widget(kOptionB)), Qt::LeftButton);
  EXPECT_EQ(qt.value(window, kOptionB), 1);
  EXPECT_EQ(qt.value(window, kOptionA), 0) << "one option of a group";
  QTest::mouseClick(static_cast<QAbstractButton*>(widget(kCheck)), Qt::LeftButton);
  EXPECT_EQ(qt.value(window, kCheck), 1);
  auto* spin = static_cast<QSpinBox*>(widget(kSpin));
  // Steps from the starting value 0 to 3, within the arrow range, and counts as a user action.
  spin->stepBy(3);
  EXPECT_EQ(qt.value(window, kSpin), 3);
  auto* panel = static_cast<QTabWidget*>(widget(kPanel));
  QTest::mouseClick(panel->tabBar(), Qt::LeftButton, {}, panel->tabBar()->tabRect(1).center());
  EXPECT_EQ(qt.value(window, kPanel), 1);
  // Four actions give four events in order. Option A, cleared by the click on B, sends none, and
  // turning the page has an event kind of its own.
  EXPECT_EQ(events(), (std::vector<Event>{gadget(kOptionB), gadget(kCheck), gadget(kSpin),
                                          {EventKind::PageChange, window, kPanel}}));

  // A disabled gadget sends nothing, and states set by the program are no user actions.
  qt.setEnabled(window, kCheck, false);
  // Back to the first page, which holds the check box; the click on the second tab had hidden it.
  qt.setValue(window, kPanel, 0);
  QTest::mouseClick(static_cast<QAbstractButton*>(widget(kCheck)), Qt::LeftButton);
  qt.setValue(window, kOptionA, 1);
  qt.setValue(window, kSpin, 50);
  EXPECT_EQ(events(), std::vector<Event>{});
  // Setting option A from the program still clears B through the group, although no event is sent.
  EXPECT_EQ(qt.value(window, kOptionB), 0);
}

TEST_F(QtToolkitTest, AFocusedSpinKeepsTheArrowKeysAndOtherShortcutsStillWork) {
  auto* spin = static_cast<QSpinBox*>(widget(kSpin));
  // The click goes to the line edit inside the spin, as a user's would. ShortcutGuard climbs from
  // there to the spin and marks it as entered by the user.
  QTest::mouseClick(spin->findChild<QLineEdit*>(), Qt::LeftButton);
  ASSERT_TRUE(spin->hasFocus());
  for (const auto& [qtKey, key] : {std::pair{Qt::Key_F1, kF1}, std::pair{Qt::Key_F2, kF2}}) {
    QTest::keyClick(spin, qtKey);
    EXPECT_EQ(events(), (std::vector<Event>{shortcut(200 + key)})) << qtKey;
  }
  QTest::keyClick(spin, Qt::Key_Up);
  QTest::keyClick(spin, Qt::Key_Up);
  QTest::keyClick(spin, Qt::Key_Down);
  // From 0, two steps up and one down leave 1.
  EXPECT_EQ(spin->value(), 1) << "Up and Down step the spin";
  QTest::keyClick(spin, Qt::Key_Left);
  QTest::keyClicks(spin, "7");
  QTest::keyClick(spin, Qt::Key_Right);
  // Left puts the cursor before the 1, so the 7 lands in front of it. Had Left gone to the window,
  // the text would not read 71.
  EXPECT_EQ(qt.text(window, kSpin), "71") << "Left moved in the spin's text";
  for (const Event& e : events()) EXPECT_NE(e.kind, EventKind::Menu) << "no arrow reached the window's shortcuts";
  // Without the focus, no spin is found above the widget that gets the key, so ShortcutGuard lets
  // the shortcut have it.
  spin->clearFocus();
  QTest::keyClick(qt.windowWidget(window), Qt::Key_Left);
  EXPECT_EQ(events(), (std::vector<Event>{shortcut(200 + kLeft)})) << "without the spin's focus: the shortcut";

  // Given the focus by the program, the spin leaves the arrows to the window until the user goes in.
  qt.setFocus(window, kSpin);
  ASSERT_TRUE(spin->hasFocus());
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(events(), (std::vector<Event>{shortcut(200 + kUp)}));
  QTest::mouseClick(spin->findChild<QLineEdit*>(), Qt::LeftButton);
  QTest::keyClick(spin, Qt::Key_Up);
  // 71 became 72, which also shows that the Up sent to the window before the click did not step
  // the spin.
  EXPECT_EQ(spin->value(), 72) << "clicked into: the spin's again";
}

TEST_F(QtToolkitTest, CtrlShortcutsWinOverTheSpinsOwnEditingKeys) {
  auto* spin = static_cast<QSpinBox*>(widget(kSpin));
  spin->setFocus();
  ASSERT_TRUE(spin->hasFocus());
  QTest::keyClicks(spin, "7");  // gives the spin's line edit something of its own to undo
  // Throws away whatever the typing reported, so the loop below sees the shortcuts alone.
  events();
  // Ctrl+Z and the like are keys a line edit would claim for itself. ShortcutGuard stops the
  // override event before the line edit sees it, so the window's shortcut fires.
  const std::tuple<Qt::Key, Qt::KeyboardModifiers, int> keys[] = {
      {Qt::Key_Z, Qt::ControlModifier, kCtrlZ},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, kCtrlShiftZ},
      {Qt::Key_Y, Qt::ControlModifier, kCtrlY},
      {Qt::Key_S, Qt::ControlModifier, kCtrlS}};
  for (const auto& [qtKey, modifiers, key] : keys) {
    QTest::keyClick(spin, qtKey, modifiers);
    EXPECT_EQ(events(), (std::vector<Event>{shortcut(200 + key)})) << qtKey;
  }
  // An undo inside the line edit would have removed the 7.
  EXPECT_NE(qt.text(window, kSpin).find('7'), std::string::npos) << "the spin did not undo its own text";
  QTest::keyClick(spin, Qt::Key_Z);
  for (const Event& e : events()) EXPECT_NE(e.kind, EventKind::Menu) << "Z without Ctrl is no shortcut";
}

TEST_F(QtToolkitTest, ALetterKeyIsTheSpinsOnlyAsAHexadecimalDigitAfterADollar) {
  auto* spin = static_cast<QSpinBox*>(widget(kSpin));
  spin->setFocus();
  ASSERT_TRUE(spin->hasFocus());
  QTest::keyClick(spin, Qt::Key_F);
  // The text is still a plain 0 without "$", so F is not taken as a digit.
  EXPECT_EQ(events(), (std::vector<Event>{shortcut(200 + kF)})) << "a plain number: the shortcut";
  // Selects the whole text so that the typing replaces it; Ctrl+A is not among the window's
  // shortcuts and therefore reaches the spin.
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, "$fF");
  // The text stays as typed, in its mixed case, because the spin's validator accepts any input.
  EXPECT_EQ(qt.text(window, kSpin), "$fF");
  for (const Event& e : events()) EXPECT_NE(e.kind, EventKind::Menu) << "F after $ is a digit";
}

TEST_F(QtToolkitTest, DeleteAndBackspaceEditAFocusedSpinsTextThoughTheyAreShortcuts) {
  auto* spin = static_cast<QSpinBox*>(widget(kSpin));
  spin->setFocus();
  ASSERT_TRUE(spin->hasFocus());
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, "123");
  QTest::keyClick(spin, Qt::Key_Backspace);
  QTest::keyClick(spin, Qt::Key_Home);
  QTest::keyClick(spin, Qt::Key_Delete);
  // 123 loses its last digit to Backspace, and then its first to Delete with the cursor at Home,
  // which leaves 2.
  EXPECT_EQ(qt.text(window, kSpin), "2");
  for (const Event& e : events()) EXPECT_NE(e.kind, EventKind::Menu) << "the spin's own editing keys";
  QTest::keyClick(spin, Qt::Key_Delete, Qt::ControlModifier);
  // ShortcutGuard never counts a key held with Ctrl as text editing, so Ctrl+Delete goes to the
  // window even while the spin has the focus.
  EXPECT_EQ(events(), (std::vector<Event>{shortcut(200 + kCtrlDelete)})) << "with Ctrl: the shortcut";
}

TEST_F(QtToolkitTest, TheWindowKeepsItsSize) {
  QWidget* top = qt.windowWidget(window);
  const QSize size = top->size();
  // Equal limits are how Qt expresses a fixed size, and they hold against the program's own resize
  // below as well.
  EXPECT_EQ(top->minimumSize(), top->maximumSize());
  top->resize(size + QSize(200, 100));
  QApplication::processEvents();
  EXPECT_EQ(top->size(), size);
  EXPECT_EQ(widget(kPanel)->parentWidget()->size(), QSize(300, 200)) << "the client area";
}

TEST_F(QtToolkitTest, MessageAndInputBoxesAnswer) {
  // Builds a handler that presses the given button. Each NextDialog must exist before its call,
  // because messageBox does not return until the box has been answered.
  const auto click = [](QMessageBox::StandardButton button) {
    return [button](QWidget* box) { static_cast<QMessageBox*>(box)->button(button)->click(); };
  };
  {
    testing::NextDialog no(click(QMessageBox::No));
    EXPECT_EQ(qt.messageBox(window, "Caption", "Sure?\r", Buttons::YesNo), Answer::No);
    testing::NextDialog yes(click(QMessageBox::Yes));
    EXPECT_EQ(qt.messageBox(window, "Caption", "Sure?\r", Buttons::YesNo), Answer::Yes);
    testing::NextDialog escaped([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    // Escape picks the Cancel button, so a dismissed box is never mistaken for Discard.
    EXPECT_EQ(qt.messageBox(window, "Caption", "Save changes?", Buttons::SaveDiscardCancel), Answer::Cancel)
        << "closing the box keeps the changes";
  }

  std::string proposed;
  testing::NextDialog typed([&](QWidget* box) {
    auto* input = static_cast<QInputDialog*>(box);
    // Read inside the handler, while the box still exists.
    proposed = input->textValue().toStdString();
    input->setTextValue("$2A");
    input->accept();
  });
  // The answer comes back as the text typed, "$2A", and not as a number.
  EXPECT_EQ(qt.inputBox(window, "Title", "Width?", "40"), "$2A");
  EXPECT_EQ(proposed, "40");
  testing::NextDialog cancelled([](QWidget* box) { static_cast<QInputDialog*>(box)->reject(); });
  EXPECT_EQ(qt.inputBox(window, "Title", "Width?", "40"), std::nullopt) << "cancelled";
}

TEST_F(QtToolkitTest, ListsGiveTheChosenIndex) {
  const std::vector<std::string> items{"Pepto PAL: #626262 -> 12", "Colodore: #626262 -> 11", "cjam: #626262 -> 12"};
  std::string proposed;
  // Starts as true so that the check below fails if the handler did not run.
  bool editable = true;
  testing::NextDialog chosen([&](QWidget* box) {
    auto* list = static_cast<QInputDialog*>(box);
    proposed = list->textValue().toStdString();
    editable = list->isComboBoxEditable();
    list->setTextValue(QString::fromStdString(items[2]));
    list->accept();
  });
  // Index 1 is proposed and the handler picks the third item, so the answer is 2.
  EXPECT_EQ(qt.chooseFromList(window, "Palette", "Which palette?", items, 1), 2);
  EXPECT_EQ(proposed, items[1]);
  EXPECT_FALSE(editable) << "only a listed item can be chosen";
  testing::NextDialog cancelled([](QWidget* box) { static_cast<QInputDialog*>(box)->reject(); });
  EXPECT_EQ(qt.chooseFromList(window, "Palette", "Which palette?", items, 0), std::nullopt) << "cancelled";
}

}  // namespace
}  // namespace gui
