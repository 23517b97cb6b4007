#pragma once

#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

class QWidget;

namespace gui::testing {

// Tests on the real Qt toolkit wait for a condition, polled, never for a fixed time: a loaded
// machine may take any time to get there. The bound only ends a wait that would never end.
constexpr int kWaitBoundMs = 60'000;

// Runs `step` (one pass of the program's loop) until `done` holds; false when the bound ran out.
bool passUntil(const std::function<bool()>& done, const std::function<void()>& step);

// Answers the next modal dialog once it shows, whenever that is. A dialog that has not shown
// within the bound fails the test.
class NextDialog {
 public:
  explicit NextDialog(std::function<void(QWidget*)> answer);
  bool answered() const { return answered_; }

 private:
  void poll();

  std::function<void(QWidget*)> answer_;
  QDeadlineTimer deadline_{kWaitBoundMs};
  QTimer timer_;
  bool answered_ = false;
};

}  // namespace gui::testing
