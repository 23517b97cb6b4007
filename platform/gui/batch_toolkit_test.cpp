/*
 * Checks that an empty queue makes BatchToolkit throw, both with a time-out and without one, while
 * a queued event is still delivered first.
 */
#include "platform/gui/batch_toolkit.h"

#include <sstream>

#include <gtest/gtest.h>

namespace gui {
namespace {

TEST(BatchToolkitTest, WaitingWithNothingQueuedEndsTheStepInsteadOfBlocking) {
  std::ostringstream messages;
  BatchToolkit ui(messages);
  const WindowId window = ui.openWindow({"test", 100, 100, std::nullopt});
  ui.addButton(window, 1, kNoPage, {}, "Button");
  const Event press{EventKind::Gadget, window, 1, Click::Change};

  ui.queueEvent(press);
  EXPECT_EQ(ui.waitEvent(20), press);
  EXPECT_THROW(ui.waitEvent(20), BatchToolkit::Unanswered);
  EXPECT_THROW(ui.waitEvent(std::nullopt), BatchToolkit::Unanswered);

  // An event Qt would not deliver leaves nothing to wait for either.
  ui.setEnabled(window, 1, false);
  // The same event was delivered above; only the disabled button makes the difference now.
  ui.queueEvent(press);
  EXPECT_THROW(ui.waitEvent(20), BatchToolkit::Unanswered);
}

}  // namespace
}  // namespace gui
