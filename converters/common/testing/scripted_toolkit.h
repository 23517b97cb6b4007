#pragma once

#include <deque>
#include <functional>

#include "platform/gui/fake_toolkit.h"

namespace converters::testing {

// The fake toolkit with a script of user actions, played one by one whenever the program waits
// for an event, so that they reach gadgets the program creates only once it runs. Actions
// refer to the window opened last.
class ScriptedToolkit : public gui::FakeToolkit {
 public:
  // The user sets a check box or picks a chooser entry.
  void userChanges(int id, int value);
  void userPresses(int id);
  void userCloses();
  // Runs `check` at this point of the script; it sends no event.
  void check(std::function<void()> check);

  std::optional<gui::Event> waitEvent(std::optional<int> timeoutMs) override;

 private:
  std::deque<std::function<void()>> steps_;
};

}  // namespace converters::testing
