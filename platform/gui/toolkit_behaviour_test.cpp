// One set of behaviour tests for both toolkits: the in-memory one the program tests run on, and
// Qt (headless) driven through real widgets. What a user does must arrive as the same events and
// leave the same states on both, so that tests on the fake prove something about the real window.
#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QMessageBox>
#include <QInputDialog>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gui/fake_toolkit.h"
#include "platform/gui/qt_toolkit.h"
#include "platform/gui/testing/qt_waiting.h"

namespace gui {
namespace {

constexpr int kPanel = 1, kImage = 2, kOptionA = 3, kOptionB = 4, kCheck = 5, kSpin = 6, kButton = 7, kLink = 8,
              kScroll = 9, kText = 10, kList = 11, kOther = 12;
constexpr int kItem = 100, kCheckItem = 101;
constexpr int kScrollMaximum = 50, kScrollPage = 10;

// What a user does, on the in-memory toolkit.
class MemoryUser {
 public:
  Toolkit& ui() { return fake_; }
  void click(WindowId window, int id, Click click) { fake_.click(window, id, click); }
  void moveTo(WindowId window, int id, int value) { fake_.userMoves(window, id, value); }
  void showPage(WindowId window, int panel, int page) { fake_.switchPage(window, panel, page); }
  void choose(WindowId window, int menuId) { fake_.queueEvent({EventKind::Menu, window, menuId}); }
  void press(WindowId window, Key key) { fake_.pressKey(window, key); }
  void point(WindowId window, Point client) { fake_.movePointer(window, client); }
  void close(WindowId window) { fake_.queueEvent({EventKind::Close, window}); }
  void answerQuestion(Answer answer) { fake_.answerMessage(answer); }
  void answerInput(std::optional<std::string> text) { text ? fake_.answerInput(*text) : fake_.cancelInput(); }
  void ready(WindowId) {}

 private:
  FakeToolkit fake_;
};

// What a user does, on Qt: mouse clicks, keys and dialog buttons.
class QtUser {
 public:
  Toolkit& ui() { return qt_; }
  void click(WindowId window, int id, Click click) {
    QWidget* gadget = qt_.gadgetWidget(window, id);
    const QPoint inside(4, 4);
    const bool left = click == Click::Left || click == Click::LeftDouble;
    const Qt::MouseButton button = left ? Qt::LeftButton : Qt::RightButton;
    QTest::mouseClick(gadget, button, {}, inside);
    if (click == Click::LeftDouble || click == Click::RightDouble) QTest::mouseDClick(gadget, button, {}, inside);
  }
  void moveTo(WindowId window, int id, int value) {
    QWidget* gadget = qt_.gadgetWidget(window, id);
    if (!gadget->isEnabled()) return;
    if (auto* bar = qobject_cast<QScrollBar*>(gadget)) bar->setSliderPosition(value);
    if (auto* spin = qobject_cast<QSpinBox*>(gadget)) spin->stepBy(value - spin->value());  // the arrows
  }
  void showPage(WindowId window, int panel, int page) {
    QTabBar* tabs = static_cast<QTabWidget*>(qt_.gadgetWidget(window, panel))->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
  }
  void choose(WindowId window, int menuId) { qt_.menuAction(window, menuId)->trigger(); }
  void press(WindowId window, Key key) {
    QWidget* top = qt_.windowWidget(window);
    if (key == Key::CtrlZ) QTest::keyClick(top, Qt::Key_Z, Qt::ControlModifier);
    if (key == Key::F2) QTest::keyClick(top, Qt::Key_F2);
  }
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
  void answerQuestion(Answer answer) {
    const auto button = answer == Answer::No ? QMessageBox::No : answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::Ok;
    dialogs_.push_back(std::make_unique<testing::NextDialog>(
        [button](QWidget* box) { static_cast<QMessageBox*>(box)->button(button)->click(); }));
  }
  void answerInput(std::optional<std::string> text) {
    dialogs_.push_back(std::make_unique<testing::NextDialog>([text](QWidget* box) {
      auto* input = static_cast<QInputDialog*>(box);
      if (!text) return input->reject();
      input->setTextValue(QString::fromStdString(*text));
      input->accept();
    }));
  }

 private:
  int argc_ = 1;
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  QtToolkit qt_{argc_, argv_};
  std::vector<std::unique_ptr<testing::NextDialog>> dialogs_;
};

template <class User>
class ToolkitBehaviour : public ::testing::Test {
 protected:
  void SetUp() override {
    window = ui.openWindow({"test", 400, 300, std::nullopt, false, false});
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
    ui.addButton(window, kOther, 1, {10, 10, 80, 24}, "Other");
    ui.setMenuBar(window, {{"Menu", {{kItem, "Item", false, true, ""}, {kCheckItem, "Checked", true, true, ""}}}});
    ui.addShortcut(window, Key::CtrlZ, kItem);
    user.ready(window);
  }

  // Every event that is waiting now.
  std::vector<Event> events() {
    std::vector<Event> all;
    while (auto e = ui.waitEvent(0)) all.push_back(*e);
    return all;
  }
  Event gadget(int id, Click click = Click::Change) { return {EventKind::Gadget, window, id, click}; }
  Event menu(int id) { return {EventKind::Menu, window, id}; }

  User user;
  Toolkit& ui = user.ui();
  WindowId window = 0;
};

struct BackendNames {
  template <class User>
  static std::string GetName(int) {
    return std::is_same_v<User, MemoryUser> ? "Memory" : "Qt";
  }
};
using Users = ::testing::Types<MemoryUser, QtUser>;
TYPED_TEST_SUITE(ToolkitBehaviour, Users, BackendNames);

TYPED_TEST(ToolkitBehaviour, ImageGadgetsReportEveryKindOfClick) {
  for (Click click : {Click::Left, Click::Right}) this->user.click(this->window, kImage, click);
  EXPECT_EQ(this->events(), (std::vector<Event>{this->gadget(kImage, Click::Left), this->gadget(kImage, Click::Right)}));
  this->user.click(this->window, kImage, Click::LeftDouble);
  this->user.click(this->window, kImage, Click::RightDouble);
  EXPECT_EQ(this->events(), (std::vector<Event>{this->gadget(kImage, Click::Left), this->gadget(kImage, Click::LeftDouble),
                                                this->gadget(kImage, Click::Right), this->gadget(kImage, Click::RightDouble)}));
  this->ui.setEnabled(this->window, kImage, false);
  this->user.click(this->window, kImage, Click::Left);
  EXPECT_EQ(this->events(), std::vector<Event>{});
}

TYPED_TEST(ToolkitBehaviour, ThePointerIsFoundInTheImageOnAPanelPage) {
  // The picture starts inside the image's border, on the page: 2 pixels in, below the 25-pixel tabs.
  this->user.point(this->window, {40, 60});
  const std::optional<Point> at = this->ui.pointerIn(this->window, kImage);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(*at, (Point{40 - 10 - 2 - 2, 60 - 10 - 25 - 2}));
}

TYPED_TEST(ToolkitBehaviour, ClicksOnButtonsCheckBoxesOptionsAndLinks) {
  auto& ui = this->ui;
  const WindowId window = this->window;
  for (int id : {kCheck, kOptionB, kButton, kLink}) this->user.click(window, id, Click::Left);
  EXPECT_EQ(this->events(), (std::vector<Event>{this->gadget(kCheck), this->gadget(kOptionB), this->gadget(kButton),
                                                this->gadget(kLink, Click::Left)}));
  EXPECT_EQ(ui.value(window, kCheck), 1);
  EXPECT_EQ(ui.value(window, kOptionB), 1);
  this->user.click(window, kOptionA, Click::Left);
  this->user.click(window, kCheck, Click::Left);
  EXPECT_EQ(this->events(), (std::vector<Event>{this->gadget(kOptionA), this->gadget(kCheck)}));
  EXPECT_EQ(ui.value(window, kOptionB), 0) << "one option of a group";
  EXPECT_EQ(ui.value(window, kCheck), 0) << "a second click clears the check box";

  // The right button clicks no button, and a disabled gadget takes no click.
  for (int id : {kCheck, kButton, kLink}) this->user.click(window, id, Click::Right);
  ui.setEnabled(window, kCheck, false);
  this->user.click(window, kCheck, Click::Left);
  EXPECT_EQ(this->events(), std::vector<Event>{});
  EXPECT_EQ(ui.value(window, kCheck), 0);
}

TYPED_TEST(ToolkitBehaviour, StatesSetByTheProgramSendNothingAndKeepToWhatTheGadgetShows) {
  auto& ui = this->ui;
  const WindowId window = this->window;
  ui.setValue(window, kCheck, 5);
  EXPECT_EQ(ui.value(window, kCheck), 1);
  ui.setValue(window, kOptionA, 1);
  ui.setValue(window, kOptionA, 0);
  EXPECT_EQ(ui.value(window, kOptionA), 1) << "the selected option is only replaced";
  ui.setValue(window, kOptionB, 1);
  EXPECT_EQ(ui.value(window, kOptionA), 0);
  ui.setValue(window, kText, 3);
  EXPECT_EQ(ui.value(window, kText), 0) << "a text has no state";
  ui.setValue(window, kPanel, 7);
  EXPECT_EQ(ui.value(window, kPanel), 0) << "no such page";
  ui.setValue(window, kList, 1);
  EXPECT_EQ(ui.text(window, kList), "y");
  ui.setValue(window, kList, 5);
  EXPECT_EQ(ui.value(window, kList), -1) << "no entry";
  EXPECT_EQ(ui.text(window, kList), "");
  ui.setValue(window, kSpin, 42);
  ui.setText(window, kSpin, "abc");
  EXPECT_EQ(ui.text(window, kSpin), "42") << "a spin shows its number";
  ui.setText(window, kText, "New");
  EXPECT_EQ(ui.text(window, kText), "New");
  EXPECT_EQ(this->events(), std::vector<Event>{});
}

TYPED_TEST(ToolkitBehaviour, SpinArrowsKeepToTheRange) {
  auto& ui = this->ui;
  const WindowId window = this->window;
  this->user.moveTo(window, kSpin, 97);
  EXPECT_EQ(ui.value(window, kSpin), 97);
  this->user.moveTo(window, kSpin, 120);
  EXPECT_EQ(ui.value(window, kSpin), 99);
  EXPECT_EQ(ui.text(window, kSpin), "99");
  this->user.moveTo(window, kSpin, 150);  // already at the top: nothing changes
  this->user.moveTo(window, kSpin, -4);
  EXPECT_EQ(ui.value(window, kSpin), 0);
  EXPECT_EQ(this->events(), (std::vector<Event>(3, this->gadget(kSpin))));

  ui.setValue(window, kSpin, 80);
  ui.setMaximum(window, kSpin, 50);
  EXPECT_EQ(ui.value(window, kSpin), 50);
  ui.setMaximum(window, kSpin, -1);
  EXPECT_EQ(ui.value(window, kSpin), 0) << "never below the minimum";
  EXPECT_EQ(this->events(), std::vector<Event>{});
}

TYPED_TEST(ToolkitBehaviour, AScrollBarWithMaximumMAndPagePReachesZeroToMMinusPPlusOne) {
  auto& ui = this->ui;
  const WindowId window = this->window;
  const int last = kScrollMaximum - kScrollPage + 1;
  this->user.moveTo(window, kScroll, 1000);
  EXPECT_EQ(ui.value(window, kScroll), last);
  this->user.moveTo(window, kScroll, -5);
  EXPECT_EQ(ui.value(window, kScroll), 0);
  this->user.moveTo(window, kScroll, 0);
  EXPECT_EQ(this->events(), (std::vector<Event>(2, this->gadget(kScroll)))) << "only moves report";

  ui.setValue(window, kScroll, 1000);
  EXPECT_EQ(ui.value(window, kScroll), last);
  ui.setMaximum(window, kScroll, 20);
  EXPECT_EQ(ui.value(window, kScroll), 20 - kScrollPage + 1);
  ui.setMaximum(window, kScroll, kScrollPage - 3);
  EXPECT_EQ(ui.value(window, kScroll), 0) << "a page larger than the range";
  ui.setValue(window, kScroll, 4);
  EXPECT_EQ(ui.value(window, kScroll), 0);
  EXPECT_EQ(this->events(), std::vector<Event>{});
}

TYPED_TEST(ToolkitBehaviour, TabsChangeThePageShown) {
  this->user.showPage(this->window, kPanel, 1);
  this->user.showPage(this->window, kPanel, 1);
  EXPECT_EQ(this->ui.value(this->window, kPanel), 1);
  EXPECT_EQ(this->events(), (std::vector<Event>{{EventKind::PageChange, this->window, kPanel}}));
  this->user.click(this->window, kOther, Click::Left);
  EXPECT_EQ(this->events(), (std::vector<Event>{this->gadget(kOther)}));
}

TYPED_TEST(ToolkitBehaviour, MenuItemsAndShortcuts) {
  auto& ui = this->ui;
  const WindowId window = this->window;
  this->user.choose(window, kItem);
  this->user.choose(window, kCheckItem);
  EXPECT_EQ(this->events(), (std::vector<Event>{this->menu(kItem), this->menu(kCheckItem)}));
  EXPECT_FALSE(ui.isMenuChecked(window, kCheckItem)) << "the program sets the check mark";
  ui.setMenuChecked(window, kCheckItem, true);
  EXPECT_TRUE(ui.isMenuChecked(window, kCheckItem));

  ui.setMenuEnabled(window, kItem, false);
  this->user.choose(window, kItem);
  EXPECT_EQ(this->events(), std::vector<Event>{}) << "a disabled item";
  this->user.press(window, Key::CtrlZ);
  this->user.press(window, Key::F2);  // no shortcut
  EXPECT_EQ(this->events(), (std::vector<Event>{this->menu(kItem)})) << "the key still works";
}

TYPED_TEST(ToolkitBehaviour, ClosingIsAskedForAndAClosedWindowSendsNothing) {
  auto& ui = this->ui;
  const WindowId other = ui.openWindow({"other", 100, 100, std::nullopt, false, false});
  ui.addButton(other, kButton, kNoPage, {10, 10, 80, 24}, "Button");
  this->user.close(this->window);
  EXPECT_EQ(this->events(), (std::vector<Event>{{EventKind::Close, this->window}}));
  EXPECT_EQ(ui.value(this->window, kCheck), 0) << "the window stays until the program closes it";
  this->user.click(other, kButton, Click::Left);
  ui.closeWindow(other);
  EXPECT_EQ(this->events(), std::vector<Event>{});
}

TYPED_TEST(ToolkitBehaviour, DialogsReturnTheUsersAnswer) {
  auto& ui = this->ui;
  const WindowId window = this->window;
  this->user.answerQuestion(Answer::No);
  EXPECT_EQ(ui.messageBox(window, "Caption", "Sure?\r", Buttons::YesNo), Answer::No);
  this->user.answerQuestion(Answer::Yes);
  EXPECT_EQ(ui.messageBox(window, "Caption", "Sure?\r", Buttons::YesNo), Answer::Yes);
  this->user.answerQuestion(Answer::Ok);
  EXPECT_EQ(ui.messageBox(window, "Caption", "Done.\r", Buttons::Ok), Answer::Ok);
  this->user.answerInput("$2A");
  EXPECT_EQ(ui.inputBox(window, "Title", "Width?", "40"), "$2A");
  this->user.answerInput("");
  EXPECT_EQ(ui.inputBox(window, "Title", "Width?", "40"), "") << "an empty text confirmed";
  this->user.answerInput(std::nullopt);
  EXPECT_EQ(ui.inputBox(window, "Title", "Width?", "40"), std::nullopt) << "cancelled";
}

}  // namespace
}  // namespace gui
