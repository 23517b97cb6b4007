// One set of behaviour tests for both toolkits: the in-memory one the program tests run on, and
// Qt (headless) driven through real widgets. What a user does must arrive as the same events and
// leave the same states on both, so that tests on the fake prove something about the real window.
#include <QAbstractButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/gui/testing/toolkit_users.h"

namespace gui {
namespace {

using namespace gui::testing;

// Runs each test below once per type in Users. The fixture is a base class that depends on the
// type parameter, so its members are found only through this->; several tests bind ui and window
// to local names for that reason.
TYPED_TEST_SUITE(ToolkitBehaviour, Users, BackendNames);

TYPED_TEST(ToolkitBehaviour, ImageGadgetsReportEveryKindOfClick) {
  // The queue is read only after both clicks, so the comparison also checks that events keep the
  // order of the clicks.
  for (Click click : {Click::Left, Click::Right}) this->user.click(this->window, kImage, click);
  EXPECT_EQ(this->events(), (std::vector<Event>{this->gadget(kImage, Click::Left), this->gadget(kImage, Click::Right)}));
  this->user.click(this->window, kImage, Click::LeftDouble);
  this->user.click(this->window, kImage, Click::RightDouble);
  // Each double click gives two events: the plain click comes first, then the double one. A
  // program that acts on the first must expect the second to follow.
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
  // Works out to (26, 23). Across: 40 less the image's 10, 2 for the page and 2 for the border.
  // Down: 60 less 10, 25 for the tabs and 2 for the border.
  EXPECT_EQ(*at, (Point{40 - 10 - 2 - 2, 60 - 10 - 25 - 2}));
}

TYPED_TEST(ToolkitBehaviour, ClicksOnButtonsCheckBoxesOptionsAndLinks) {
  auto& ui = this->ui;
  const WindowId window = this->window;
  for (int id : {kCheck, kOptionB, kButton, kLink}) this->user.click(window, id, Click::Left);
  // A link reports Click::Left, whereas check box, option and button report Click::Change, the
  // default of gadget().
  EXPECT_EQ(this->events(), (std::vector<Event>{this->gadget(kCheck), this->gadget(kOptionB), this->gadget(kButton),
                                                this->gadget(kLink, Click::Left)}));
  EXPECT_EQ(ui.value(window, kCheck), 1);
  EXPECT_EQ(ui.value(window, kOptionB), 1);
  this->user.click(window, kOptionA, Click::Left);
  this->user.click(window, kCheck, Click::Left);
  // Choosing option A also clears option B, but only the option that was clicked sends an event.
  EXPECT_EQ(this->events(), (std::vector<Event>{this->gadget(kOptionA), this->gadget(kCheck)}));
  EXPECT_EQ(ui.value(window, kOptionB), 0) << "one option of a group";
  EXPECT_EQ(ui.value(window, kCheck), 0) << "a second click clears the check box";

  // The right button clicks no button, and a disabled gadget takes no click.
  for (int id : {kCheck, kButton, kLink}) this->user.click(window, id, Click::Right);
  ui.setEnabled(window, kCheck, false);
  this->user.click(window, kCheck, Click::Left);
  // Covers both the right clicks and the click on the disabled box, since the queue was not read
  // in between.
  EXPECT_EQ(this->events(), std::vector<Event>{});
  EXPECT_EQ(ui.value(window, kCheck), 0);
}

TYPED_TEST(ToolkitBehaviour, StatesSetByTheProgramSendNothingAndKeepToWhatTheGadgetShows) {
  auto& ui = this->ui;
  const WindowId window = this->window;
  // A check box has only two states, so 5 reads back as 1.
  ui.setValue(window, kCheck, 5);
  EXPECT_EQ(ui.value(window, kCheck), 1);
  ui.setValue(window, kOptionA, 1);
  // Clearing the selected option is ignored, which keeps one option of the group selected; setting
  // B below is what clears A.
  ui.setValue(window, kOptionA, 0);
  EXPECT_EQ(ui.value(window, kOptionA), 1) << "the selected option is only replaced";
  ui.setValue(window, kOptionB, 1);
  EXPECT_EQ(ui.value(window, kOptionA), 0);
  ui.setValue(window, kText, 3);
  EXPECT_EQ(ui.value(window, kText), 0) << "a text has no state";
  // The panel has pages 0 and 1, so 7 is refused and the page shown stays 0.
  ui.setValue(window, kPanel, 7);
  EXPECT_EQ(ui.value(window, kPanel), 0) << "no such page";
  ui.setValue(window, kList, 1);
  EXPECT_EQ(ui.text(window, kList), "y");
  // The entries are 0 and 1. An index beyond them removes the selection instead of keeping the
  // earlier "y".
  ui.setValue(window, kList, 5);
  EXPECT_EQ(ui.value(window, kList), -1) << "no entry";
  EXPECT_EQ(ui.text(window, kList), "");
  ui.setValue(window, kSpin, 42);
  ui.setText(window, kSpin, "abc");
  EXPECT_EQ(ui.text(window, kSpin), "42") << "a spin shows its number";
  ui.setText(window, kText, "New");
  EXPECT_EQ(ui.text(window, kText), "New");
  // The queue is read here for the first time, so this one check covers every setter call above.
  EXPECT_EQ(this->events(), std::vector<Event>{});
}

TYPED_TEST(ToolkitBehaviour, SpinArrowsKeepToTheRange) {
  auto& ui = this->ui;
  const WindowId window = this->window;
  this->user.moveTo(window, kSpin, 97);
  EXPECT_EQ(ui.value(window, kSpin), 97);
  // The range set up for the spin is 0 to 99, so the user gets as far as 99.
  this->user.moveTo(window, kSpin, 120);
  EXPECT_EQ(ui.value(window, kSpin), 99);
  EXPECT_EQ(ui.text(window, kSpin), "99");
  this->user.moveTo(window, kSpin, 150);  // already at the top: nothing changes
  this->user.moveTo(window, kSpin, -4);
  EXPECT_EQ(ui.value(window, kSpin), 0);
  // Four moves, three events: to 97, to 99 and to 0. The move to 150 finds the spin at 99 already
  // and reports nothing.
  EXPECT_EQ(this->events(), (std::vector<Event>(3, this->gadget(kSpin))));

  ui.setValue(window, kSpin, 80);
  // Lowering the maximum pulls the value along, from 80 to 50, and as a change made by the program
  // it sends no event.
  ui.setMaximum(window, kSpin, 50);
  EXPECT_EQ(ui.value(window, kSpin), 50);
  // A maximum below the minimum of 0 leaves 0 as the only value.
  ui.setMaximum(window, kSpin, -1);
  EXPECT_EQ(ui.value(window, kSpin), 0) << "never below the minimum";
  EXPECT_EQ(this->events(), std::vector<Event>{});
}

TYPED_TEST(ToolkitBehaviour, AScrollBarWithMaximumMAndPagePReachesZeroToMMinusPPlusOne) {
  auto& ui = this->ui;
  const WindowId window = this->window;
  // 50 - 10 + 1 = 41: a page of 10 starting at 41 covers 41 to 50, so its last unit lies exactly
  // on the maximum.
  const int last = kScrollMaximum - kScrollPage + 1;
  this->user.moveTo(window, kScroll, 1000);
  EXPECT_EQ(ui.value(window, kScroll), last);
  this->user.moveTo(window, kScroll, -5);
  EXPECT_EQ(ui.value(window, kScroll), 0);
  this->user.moveTo(window, kScroll, 0);
  // Three moves, two events: 0 to 41 and 41 to 0. The last one asks for the position the bar
  // already has.
  EXPECT_EQ(this->events(), (std::vector<Event>(2, this->gadget(kScroll)))) << "only moves report";

  ui.setValue(window, kScroll, 1000);
  EXPECT_EQ(ui.value(window, kScroll), last);
  // The bar stands at 41 and is pulled back to the new last position, 20 - 10 + 1 = 11.
  ui.setMaximum(window, kScroll, 20);
  EXPECT_EQ(ui.value(window, kScroll), 20 - kScrollPage + 1);
  // The maximum becomes 7 with a page of 10, and 7 - 10 + 1 = -2 is held at 0. The bar then cannot
  // move, so setting 4 below also leaves 0.
  ui.setMaximum(window, kScroll, kScrollPage - 3);
  EXPECT_EQ(ui.value(window, kScroll), 0) << "a page larger than the range";
  ui.setValue(window, kScroll, 4);
  EXPECT_EQ(ui.value(window, kScroll), 0);
  EXPECT_EQ(this->events(), std::vector<Event>{});
}

TYPED_TEST(ToolkitBehaviour, TabsChangeThePageShown) {
  this->user.showPage(this->window, kPanel, 1);
  // Clicking the tab that is already shown must not report a second page change.
  this->user.showPage(this->window, kPanel, 1);
  EXPECT_EQ(this->ui.value(this->window, kPanel), 1);
  // The event names the panel, not the page; a program reads the new page with value().
  EXPECT_EQ(this->events(), (std::vector<Event>{{EventKind::PageChange, this->window, kPanel}}));
  // This button sits on the second page, so its event proves that the page's gadgets really are
  // within reach.
  this->user.click(this->window, kOther, Click::Left);
  EXPECT_EQ(this->events(), (std::vector<Event>{this->gadget(kOther)}));
}

TYPED_TEST(ToolkitBehaviour, MenuItemsAndShortcuts) {
  auto& ui = this->ui;
  const WindowId window = this->window;
  this->user.choose(window, kItem);
  this->user.choose(window, kCheckItem);
  EXPECT_EQ(this->events(), (std::vector<Event>{this->menu(kItem), this->menu(kCheckItem)}));
  // Choosing the item only sends its event. The mark stays as it was until setMenuChecked()
  // changes it.
  EXPECT_FALSE(ui.isMenuChecked(window, kCheckItem)) << "the program sets the check mark";
  ui.setMenuChecked(window, kCheckItem, true);
  EXPECT_TRUE(ui.isMenuChecked(window, kCheckItem));

  ui.setMenuEnabled(window, kItem, false);
  this->user.choose(window, kItem);
  EXPECT_EQ(this->events(), std::vector<Event>{}) << "a disabled item";
  // Disabling the item blocks the menu, not its shortcut, so the program has to check for itself
  // whether the command is allowed when the key arrives.
  this->user.press(window, "Ctrl+Z");
  this->user.press(window, "F2");  // no shortcut
  EXPECT_EQ(this->events(), (std::vector<Event>{this->key(kItem)})) << "the key still works";
}

// A program can tell an item chosen from its menu from the item's key, and knows while a menu is
// open over its window; while one is, the window's keys do nothing.
TYPED_TEST(ToolkitBehaviour, AnOpenMenuIsKnownAndItsItemsAreToldFromTheirKeys) {
  auto& ui = this->ui;
  const WindowId window = this->window;
  EXPECT_FALSE(ui.menuOpen());
  this->user.openMenuOf(window, kItem);
  EXPECT_TRUE(ui.menuOpen());
  EXPECT_EQ(this->events(), std::vector<Event>{}) << "opening a menu sends nothing";
  // Sent while the menu is open: the key must neither reach the window's shortcut nor close the
  // menu.
  this->user.press(window, "Ctrl+Z");
  EXPECT_EQ(this->events(), std::vector<Event>{}) << "the open menu takes the key, not the window";
  EXPECT_TRUE(ui.menuOpen());
  ui.setMenuEnabled(window, kItem, false);
  // Clicks the item in the open menu instead of using choose(), because the test is also about the
  // menu staying open.
  this->user.chooseInOpenMenu(window, kItem);
  EXPECT_EQ(this->events(), std::vector<Event>{}) << "a disabled item";
  EXPECT_TRUE(ui.menuOpen()) << "a disabled item leaves the menu open";
  ui.setMenuEnabled(window, kItem, true);
  this->user.chooseInOpenMenu(window, kItem);
  EXPECT_EQ(this->events(), (std::vector<Event>{this->menu(kItem)}));
  EXPECT_FALSE(ui.menuOpen());
  this->user.press(window, "Ctrl+Z");
  const auto events = this->events();
  // Ends the test unless there is exactly one event, so that events[0] is not read from an empty
  // list.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].fromKey);
}

TYPED_TEST(ToolkitBehaviour, ClosingIsAskedForAndAClosedWindowSendsNothing) {
  auto& ui = this->ui;
  // A second window is closed here, so that the fixture's own window can show the other half: a
  // close request alone leaves it in place.
  const WindowId other = ui.openWindow({"other", 100, 100, std::nullopt, false, false});
  // kNoPage puts the button directly in the window, which has no panel.
  ui.addButton(other, kButton, kNoPage, {10, 10, 80, 24}, "Button");
  this->user.close(this->window);
  EXPECT_EQ(this->events(), (std::vector<Event>{{EventKind::Close, this->window}}));
  EXPECT_EQ(ui.value(this->window, kCheck), 0) << "the window stays until the program closes it";
  // The events are not read between this click and closeWindow(), so an event still waiting for
  // the window must be dropped with it.
  this->user.click(other, kButton, Click::Left);
  ui.closeWindow(other);
  EXPECT_EQ(this->events(), std::vector<Event>{});
}

TYPED_TEST(ToolkitBehaviour, DialogsReturnTheUsersAnswer) {
  auto& ui = this->ui;
  const WindowId window = this->window;
  // The answer is prepared first: messageBox() does not return until the question is answered, so
  // nothing after it could supply one.
  this->user.answerQuestion(Answer::No);
  EXPECT_EQ(ui.messageBox(window, "Caption", "Sure?\r", Buttons::YesNo), Answer::No);
  this->user.answerQuestion(Answer::Yes);
  EXPECT_EQ(ui.messageBox(window, "Caption", "Sure?\r", Buttons::YesNo), Answer::Yes);
  for (const Answer answer : {Answer::Save, Answer::Discard, Answer::Cancel}) {
    this->user.answerQuestion(answer);
    EXPECT_EQ(ui.messageBox(window, "Caption", "Save changes?", Buttons::SaveDiscardCancel), answer);
  }
  this->user.answerQuestion(Answer::Ok);
  EXPECT_EQ(ui.messageBox(window, "Caption", "Done.\r", Buttons::Ok), Answer::Ok);
  // The text comes back as typed, with "$" and not read as a number, and replaces the suggested
  // "40".
  this->user.answerInput("$2A");
  EXPECT_EQ(ui.inputBox(window, "Title", "Width?", "40"), "$2A");
  this->user.answerInput("");
  EXPECT_EQ(ui.inputBox(window, "Title", "Width?", "40"), "") << "an empty text confirmed";
  // Cancelling gives no text at all, which a caller must keep apart from the empty text confirmed
  // above.
  this->user.answerInput(std::nullopt);
  EXPECT_EQ(ui.inputBox(window, "Title", "Width?", "40"), std::nullopt) << "cancelled";
}

}  // namespace
}  // namespace gui
