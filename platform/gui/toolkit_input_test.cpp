// Keys written as menus show them, Shift held on a click, and the clipboard, on both toolkits.
#include <gtest/gtest.h>

#include "platform/gui/testing/toolkit_users.h"

namespace gui {
namespace {

using namespace gui::testing;

// Takes over the window and helpers of ToolkitBehaviour under a suite name of its own, so these
// tests are listed and filtered separately.
template <class User>
class ToolkitInput : public ToolkitBehaviour<User> {};
TYPED_TEST_SUITE(ToolkitInput, Users, BackendNames);

TYPED_TEST(ToolkitInput, ShortcutsAreAddedByTheTextTheMenuShows) {
  const char* keys[] = {"Ctrl+C", "Ctrl+X", "Ctrl+V", "Delete", "Esc", "Shift+H", "Ctrl+Shift+Left", "F"};
  // The ids run from 200 to 207, clear of the menu items at 100 and 101. All keys are added before
  // the first is pressed, so a key that also set off another's shortcut would show as an extra or
  // wrong event.
  for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) this->ui.addShortcut(this->window, keys[i], 200 + i);
  for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
    this->user.press(this->window, keys[i]);
    EXPECT_EQ(this->events(), (std::vector<Event>{this->key(200 + i)})) << keys[i];
  }
}

TYPED_TEST(ToolkitInput, PageKeysTurnThePanelRoundUnlessTheProgramTookTheKey) {
  const Event turned{EventKind::PageChange, this->window, kPanel};
  // With two pages, a turn in either direction lands on the other page, so 1 - before holds for
  // all three keys: 0 to 1, back to 0, then to 1 again.
  for (const char* keys : {"Ctrl+Tab", "Ctrl+PgDown", "Ctrl+PgUp"}) {
    const int before = this->ui.value(this->window, kPanel);
    this->user.press(this->window, keys);
    EXPECT_EQ(this->events(), std::vector<Event>{turned}) << keys;
    EXPECT_EQ(this->ui.value(this->window, kPanel), 1 - before) << keys << ": two pages, round";
  }
  // Once the program takes the key, its own event is the only one: the panel must not turn as
  // well.
  this->ui.addShortcut(this->window, "Ctrl+PgUp", 200);
  this->user.press(this->window, "Ctrl+PgUp");
  EXPECT_EQ(this->events(), std::vector<Event>{this->key(200)});
}

TYPED_TEST(ToolkitInput, AnImageClickSaysWhetherShiftOrAltWasHeld) {
  this->user.click(this->window, kImage, Click::Left, true);
  // The plain click between two shifted ones shows that the modifier is not carried over from one
  // click to the next.
  this->user.click(this->window, kImage, Click::Left, false);
  this->user.click(this->window, kImage, Click::Right, true);
  Event shifted = this->gadget(kImage, Click::Left), rightShifted = this->gadget(kImage, Click::Right);
  shifted.shift = rightShifted.shift = true;
  EXPECT_EQ(this->events(), (std::vector<Event>{shifted, this->gadget(kImage, Click::Left), rightShifted}));
  this->user.click(this->window, kImage, Click::Left, false, true);
  // Shift and Alt are reported independently, so holding both sets both marks.
  this->user.click(this->window, kImage, Click::Right, true, true);
  Event alt = this->gadget(kImage, Click::Left), both = this->gadget(kImage, Click::Right);
  alt.alt = both.alt = both.shift = true;
  EXPECT_EQ(this->events(), (std::vector<Event>{alt, both}));
}

TYPED_TEST(ToolkitInput, AHiddenGadgetTakesNoClickUntilShownAgain) {
  EXPECT_TRUE(this->ui.isShown(this->window, kImage));
  this->ui.setShown(this->window, kImage, false);
  EXPECT_FALSE(this->ui.isShown(this->window, kImage));
  // The image keeps its place while hidden, but the click on that spot must send nothing.
  this->user.click(this->window, kImage, Click::Left);
  EXPECT_EQ(this->events(), std::vector<Event>{});
  this->ui.setShown(this->window, kImage, true);
  this->user.click(this->window, kImage, Click::Left);
  EXPECT_EQ(this->events(), std::vector<Event>{this->gadget(kImage, Click::Left)});
}

TYPED_TEST(ToolkitInput, TheStatusLineKeepsTheTextLastSet) {
  EXPECT_EQ(this->ui.statusText(this->window), "");
  this->ui.setStatusText(this->window, "Map 12,3  tile 5");
  this->ui.setStatusText(this->window, "Char 17");
  EXPECT_EQ(this->ui.statusText(this->window), "Char 17");
  EXPECT_EQ(this->events(), std::vector<Event>{}) << "setting it is no user action";
}

TYPED_TEST(ToolkitInput, TheClipboardCarriesTextBothWays) {
  this->user.copy("from another program");
  EXPECT_EQ(this->ui.clipboardText(), "from another program");
  // Commas and line breaks must come back unchanged, including the final one.
  this->ui.setClipboardText("1,2\n3,4\n");
  EXPECT_EQ(this->ui.clipboardText(), "1,2\n3,4\n");
}

}  // namespace
}  // namespace gui
