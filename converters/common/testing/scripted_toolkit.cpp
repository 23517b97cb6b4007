/*
 * Stores user actions as closures and runs them inside waitEvent, where they put events into the
 * fake toolkit's queue.
 */
#include "converters/common/testing/scripted_toolkit.h"

namespace converters::testing {

void ScriptedToolkit::userChanges(int id, int value) {
  // The window is looked up when the step runs, because it may not exist yet while the script is
  // being written.
  steps_.push_back([this, id, value] {
    userSets(lastWindow(), id, value);
    queueEvent({gui::EventKind::Gadget, lastWindow(), id, gui::Click::Change});
  });
}

void ScriptedToolkit::userPresses(int id) {
  steps_.push_back([this, id] { queueEvent({gui::EventKind::Gadget, lastWindow(), id, gui::Click::Left}); });
}

void ScriptedToolkit::userCloses() {
  steps_.push_back([this] { queueEvent({gui::EventKind::Close, lastWindow(), 0}); });
}

void ScriptedToolkit::check(std::function<void()> check) { steps_.push_back(std::move(check)); }

std::optional<gui::Event> ScriptedToolkit::waitEvent(std::optional<int> timeoutMs) {
  // A check queues no event, so the loop goes on until a step has queued one or the script is used
  // up.
  while (pendingEvents() == 0 && !steps_.empty()) {
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
  }
  return FakeToolkit::waitEvent(timeoutMs);
}

}  // namespace converters::testing
