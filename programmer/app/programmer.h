#pragma once

#include "programmer/app/programmer_state.h"
#include "programmer/port/port_link.h"
#include "programmer/screenstuff/screen.h"

namespace winkelvor {

// The menu loop and its operations. One key selects an operation, which runs to its end.
class Programmer {
 public:
  Programmer(PortLink& link, Screen& screen);

  // Start-up after the port is set up: empty state, then the framed screen and the menu.
  void Start();
  void RunMenu();
  // Carries out the operation of one key; false when the loop is to end.
  bool RunKey(int key);

  ProgrammerState& state() { return state_; }

  void PowerOff();
  void Exit();

 private:
  PortLink& link_;
  Screen& screen_;
  ProgrammerState state_;
};

}  // namespace winkelvor
