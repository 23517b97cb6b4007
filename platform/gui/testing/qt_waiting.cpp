/*
 * Lets a test wait with a time limit, either by stepping until a condition holds or by polling for
 * a modal dialog and answering it from a timer while the test is blocked inside it.
 */
#include "platform/gui/testing/qt_waiting.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace gui::testing {

bool passUntil(const std::function<bool()>& done, const std::function<void()>& step) {
  const QDeadlineTimer deadline(kWaitBoundMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    step();
  }
  return true;
}

NextDialog::NextDialog(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
  // Timers fire inside the dialog's own event loop, where the test is blocked.
  QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
  timer_.start(5);
}

void NextDialog::poll() {
  QWidget* dialog = QApplication::activeModalWidget();
  if (dialog && dialog->isVisible()) {
    // Stopped before answering, since the answer may run events and fire the timer again.
    timer_.stop();
    answered_ = true;
    answer_(dialog);
  } else if (deadline_.hasExpired()) {
    timer_.stop();
    ADD_FAILURE() << "no dialog showed within " << kWaitBoundMs << " ms";
  }
}

}  // namespace gui::testing
