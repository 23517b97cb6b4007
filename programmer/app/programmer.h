#pragma once

#include <string>

#include "programmer/app/chip_session.h"
#include "programmer/screenstuff/screen.h"

namespace winkelvor {

// The menu loop and its operations. One key selects an operation, which asks for its answers on
// the screen and runs to its end.
class Programmer {
 public:
  Programmer(PortLink& link, Screen& screen, FlashChip& flash);

  // Start-up after the port is set up: empty state, then the framed screen and the menu.
  void Start();
  void RunMenu();
  // The port set up, Start, then the menu until E, or until a termination signal stops it, after
  // which the program leaves as at E. Returns the line that says where a write was stopped, or an
  // empty one: the screen it was shown on is gone once the terminal is given back.
  std::string Run();
  // Carries out the operation of one key; false when the loop is to end.
  bool RunKey(int key);

  ChipSession& session() { return session_; }
  ProgrammerState& state() { return session_.state(); }

  void IdentifyAndPowerOn();
  void HexDumpChip();
  void WriteFileToChip();
  void SaveChipToFile();
  void CompareChipWithFile();
  void BlankCheck();
  void BulkEraseChip();
  void StatusRegister();
  void PowerOff();
  void Exit();
  void FpgaBootstrap();
  void TestInputs();

 private:
  // The shared steps; each shows its message and returns false when the operation is to stop.
  bool askAddress(int& address);
  int askSize(int address);
  bool askFileName();

  Screen& screen_;
  ChipSession session_;
};

}  // namespace winkelvor
